// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/resultbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace references {

namespace {

// A blank at which Qt's line breaking may end a line. No-break spaces (U+00A0, U+2007,
// U+202F) look blank but hold their neighbours together.
bool breakingBlank(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Qt's line breaking slows down sharply on very long runs without a breaking blank when
// it may break both at words and anywhere (a 1 MB run takes most of a minute); such a
// text is wrapped anywhere instead.
constexpr qsizetype longestRun = 400;

bool hasLongRun(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = breakingBlank(c) ? 0 : run + 1;
        if (run > longestRun)
            return true;
    }
    return false;
}

// A text document keeps no line break as it was written: it starts a new block at CR LF,
// CR, LF, U+2029 and at the frame marks U+FDD0 and U+FDD1 alike. The characters of a
// break that is not a line feed go with the block it opens, as this property of the
// block's format, which undo and redo keep with the block.
constexpr int breakProperty = QTextFormat::UserProperty;

// The length of the line break at text[i] as a document reads it, 0 if there is none.
qsizetype breakLength(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c == u'\r')
        return i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
    return c == u'\n' || c == u'\u2029' || c == 0xFDD0 || c == 0xFDD1 ? 1 : 0;
}

enum class Breaks {
    AsWritten, // a composed reference: every break comes back as it was
    Typed,     // typed or pasted: CR LF, CR and LF are the user's line breaks, a line feed
};

// The line breaks of `text`, in order, as the blocks they open keep them.
QStringList breaksOf(QStringView text, Breaks kind)
{
    QStringList breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = breakLength(text, i);
        if (!length)
            continue;
        const bool lineEnd = text[i] == u'\r' || text[i] == u'\n';
        breaks.append(kind == Breaks::Typed && lineEnd ? u"\n"_s : text.mid(i, length).toString());
        i += length - 1;
    }
    return breaks;
}

bool holdsBreak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (breakLength(text, i))
            return true;
    return false;
}

// Gives the blocks after `block` the breaks that open them; `cursor` is the edit they
// belong to (one undo step).
void markBreaks(QTextCursor& cursor, QTextBlock block, const QStringList& breaks)
{
    for (const QString& lineBreak : breaks) {
        block = block.next();
        QTextBlockFormat format = block.blockFormat();
        if (lineBreak == u"\n")
            format.clearProperty(breakProperty);
        else
            format.setProperty(breakProperty, lineBreak);
        if (format != block.blockFormat()) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }
}

QString breakOpening(const QTextBlock& block)
{
    const QVariant written = block.blockFormat().property(breakProperty);
    return written.isValid() ? written.toString() : u"\n"_s;
}

} // namespace

ResultBox::ResultBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true); // Tab runs on to the buttons; Enter breaks the line
    // Whatever reaches the box, composed, typed, pasted or brought back by undo, passes
    // here before the box lays it out.
    connect(document(), &QTextDocument::contentsChange, this, &ResultBox::guardChange);
}

void ResultBox::setReference(const QString& text)
{
    // Emptied first: a new wrap mode would otherwise lay out the old text again, and a
    // long run laid out at words or anywhere takes minutes. The new text chooses afresh,
    // before it goes in: changed while the text goes in, the mode would lay it out twice.
    clear();
    setWordWrapMode(hasLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text); // leaves the document unmodified, with no undo step
    const QStringList breaks = breaksOf(text, Breaks::AsWritten);
    if (breaks.count(u"\n"_s) == breaks.size())
        return;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    markBreaks(cursor, document()->firstBlock(), breaks);
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
}

QString ResultBox::text() const
{
    return textBetween(0, document()->characterCount() - 1);
}

// The characters from document position `from` to `to`, each line break as it was written.
QString ResultBox::textBetween(int from, int to) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from)
            text += breakOpening(block);
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        text += QStringView(block.text()).mid(start, end - start);
    }
    return text;
}

// Types or pastes `text` over the selection: its CR LF, CR and LF become line feeds, and
// whatever else a document would take for a line break comes back as it was.
void ResultBox::insertTyped(const QString& text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextBlock first = cursor.block();
    cursor.insertText(text); // new blocks take the format, so the break, of the block typed in
    const int end = cursor.position();
    markBreaks(cursor, first, breaksOf(text, Breaks::Typed));
    cursor.setPosition(end);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ResultBox::keyPressEvent(QKeyEvent* event)
{
    // Enter and Shift+Enter make the user's line break, a line feed. A typed character
    // that a document takes for a line break stays that character.
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::InsertParagraphSeparator) ||
            event->matches(QKeySequence::InsertLineSeparator)) {
            insertTyped(u"\n"_s);
            return;
        }
        const QString typed = event->text();
        if (holdsBreak(typed) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            insertTyped(typed);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ResultBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    insertTyped(source->text());
}

// Ctrl+C and dragging give the selection's characters exactly, as the copy button does.
QMimeData* ResultBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

// Keeps the box quick whatever reaches it. Runs before the document lays the change out,
// and reads only the change and a long run's length on either side of it, so typing into
// a long text costs no scan of the whole. Once a long run has been seen the box wraps
// anywhere until it gets a new reference.
void ResultBox::guardChange(int position, int /*removed*/, int added)
{
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    QTextCursor around(document());
    around.setPosition(std::max(0, position - int(longestRun) - 1));
    around.setPosition(std::min(document()->characterCount() - 1, position + added + int(longestRun) + 1),
                       QTextCursor::KeepAnchor);
    if (hasLongRun(around.selectedText())) // its own line breaks are U+2029, a breaking blank
        setWordWrapMode(QTextOption::WrapAnywhere);
}

} // namespace references
