// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/resultbox.h"

#include "toolkit/keyboard.h"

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

// The break that opens `block` as it keeps it: none for a line feed (and the first block).
QVariant openingOf(const QTextBlock& block)
{
    return block.blockFormat().property(breakProperty);
}

QString breakOpening(const QTextBlock& block)
{
    const QVariant written = openingOf(block);
    return written.isValid() ? written.toString() : u"\n"_s;
}

// Part of the edit under way, if one is (one undo step).
void setOpening(const QTextBlock& block, const QVariant& opening)
{
    if (openingOf(block) == opening)
        return;
    QTextBlockFormat format = block.blockFormat();
    if (opening.isValid())
        format.setProperty(breakProperty, opening);
    else
        format.clearProperty(breakProperty);
    QTextCursor(block).setBlockFormat(format);
}

// Gives the blocks after `block` the breaks that open them.
void markBreaks(QTextBlock block, const QStringList& breaks)
{
    for (const QString& lineBreak : breaks) {
        block = block.next();
        setOpening(block, lineBreak == u"\n" ? QVariant() : QVariant(lineBreak));
    }
}

// Text cut or copied in a result box, as it was, so that pasted back it keeps its breaks:
// its UTF-16 units as they are, even half a surrogate pair, which UTF-8 cannot carry.
constexpr auto exactFormat = "application/x-citandro-result"_L1;

// The text as HTML's characters: "&", "<" and ">" escaped, everything else as it is.
QString escaped(const QString& text)
{
    QString html;
    html.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': html += u"&amp;"_s; break;
        case u'<': html += u"&lt;"_s; break;
        case u'>': html += u"&gt;"_s; break;
        default: html += c;
        }
    }
    return html;
}

// The document position of `text`'s character at `at`: a break of two characters, CR
// LF, is one in the document.
int documentPosition(QStringView text, qsizetype at)
{
    qsizetype position = at;
    for (qsizetype i = 0; i + 1 < at; ++i)
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            --position;
    return int(position);
}

QString fromExact(const QByteArray& data)
{
    return QString(reinterpret_cast<const QChar*>(data.constData()), data.size() / 2);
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
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] { ++m_edit.steps; });
}

void ResultBox::setReference(const QString& text, const QList<Span>& italics)
{
    // Emptied first: a new wrap mode would otherwise lay out the old text again, and a
    // long run laid out at words or anywhere takes minutes. The new text chooses afresh,
    // before it goes in: changed while the text goes in, the mode would lay it out twice.
    clear();
    setWordWrapMode(hasLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text); // leaves the document unmodified, with no undo step
    const QStringList breaks = breaksOf(text, Breaks::AsWritten);
    const bool plainBreaks = breaks.count(u"\n"_s) == breaks.size();
    if (plainBreaks && italics.isEmpty())
        return;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock(); // one change to lay out and guard, not one for each break
    if (!plainBreaks)
        markBreaks(document()->firstBlock(), breaks);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    for (const Span& span : italics) {
        cursor.setPosition(documentPosition(text, span.start));
        cursor.setPosition(documentPosition(text, span.start + span.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(italic);
    }
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
}

QString ResultBox::html() const
{
    QString html = u"<meta charset=\"utf-8\">"_s;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document()->firstBlock())
            html += escaped(breakOpening(block));
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QString text = escaped(part.text());
            html += part.charFormat().fontItalic() ? u"<i>"_s + text + u"</i>"_s : text;
        }
    }
    return html;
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

namespace {

// Qt drops an empty block, with the break that opens it, when the break at its end is
// deleted, and keeps the next block's: of two breaks in a row the wrong one would go.
// The block where a deletion begins keeps its own.
void removeSelection(QTextCursor& cursor)
{
    const QVariant opening = openingOf(cursor.document()->findBlock(cursor.selectionStart()));
    cursor.removeSelectedText();
    setOpening(cursor.block(), opening);
}

// Puts `text` in place of the cursor's selection, one undo step.
void replaceSelection(QTextCursor& cursor, const QString& text, Breaks kind)
{
    cursor.beginEditBlock();
    removeSelection(cursor);
    const QTextBlock first = cursor.block();
    cursor.insertText(text); // new blocks take the format, so the break, of the block typed in
    markBreaks(first, breaksOf(text, kind));
    cursor.endEditBlock();
}

// Types, pastes or commits `text` over the selection: typed, its CR LF, CR and LF become line
// feeds, and whatever else a document would take for a line break comes back as it was.
void insertOverSelection(QPlainTextEdit& box, const QString& text, Breaks kind)
{
    QTextCursor cursor = box.textCursor();
    replaceSelection(cursor, text, kind);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

} // namespace

// Runs one of Qt's own edits (keys, the context menu, an input method's preedit) so that
// the block where it begins keeps its break. Such an edit begins in the block of the
// selection's start or, deleting backwards, in the one before. Where that block lost its
// break, the edit is taken back and made again as one undo step, as Qt made it; undo and
// redo, which add no step, are left as they are.
template <typename Edit>
void ResultBox::keepingBreaks(Edit edit)
{
    const QTextBlock at = document()->findBlock(textCursor().selectionStart());
    QList<std::pair<int, QVariant>> kept;
    for (const QTextBlock& block : {at.previous(), at})
        if (block.isValid())
            kept.append({block.position(), openingOf(block)});
    m_edit = {};
    edit();
    const auto [from, removed, added, changes, steps] = std::exchange(m_edit, {});
    if (changes != 1 || !removed || !steps)
        return;
    const QTextBlock changed = document()->findBlock(from);
    const auto lost = std::find_if(kept.cbegin(), kept.cend(), [&](const auto& block) {
        return block.first == changed.position() && block.second != openingOf(changed);
    });
    if (lost == kept.cend())
        return;
    const QString inserted = textBetween(from, from + added);
    for (int i = 0; i < steps; ++i)
        document()->undo();
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(from + removed, QTextCursor::KeepAnchor);
    replaceSelection(cursor, inserted, Breaks::AsWritten);
    setTextCursor(cursor);
}

void ResultBox::keyPressEvent(QKeyEvent* event)
{
    // Enter and Shift+Enter make the user's line break, a line feed. A typed character
    // that a document takes for a line break stays that character.
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::InsertParagraphSeparator) ||
            event->matches(QKeySequence::InsertLineSeparator)) {
            insertOverSelection(*this, u"\n"_s, Breaks::Typed);
            return;
        }
        if (toolkit::typesText(event) && holdsBreak(event->text())) {
            insertOverSelection(*this, event->text(), Breaks::Typed);
            return;
        }
    }
    keepingBreaks([&] { QPlainTextEdit::keyPressEvent(event); });
}

// What an input method commits is typing; what it is still composing, Qt shows.
void ResultBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || (event->commitString().isEmpty() && !event->replacementLength())) {
        keepingBreaks([&] { QPlainTextEdit::inputMethodEvent(event); });
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    removeSelection(cursor);
    // The commit replaces the characters around the cursor that the input method names.
    cursor.setPosition(cursor.position() + event->replacementStart());
    cursor.setPosition(cursor.position() + event->replacementLength(), QTextCursor::KeepAnchor);
    replaceSelection(cursor, event->commitString(), Breaks::Typed);
    cursor.endEditBlock();
    setTextCursor(cursor);
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
    event->accept();
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event)
{
    keepingBreaks([&] { QPlainTextEdit::contextMenuEvent(event); });
}

void ResultBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    if (source->hasFormat(exactFormat))
        insertOverSelection(*this, fromExact(source->data(exactFormat)), Breaks::AsWritten);
    else if (source->hasText())
        insertOverSelection(*this, source->text(), Breaks::Typed);
}

// Ctrl+C and dragging give the selection's characters exactly, as the copy button does.
QMimeData* ResultBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QString text = textBetween(cursor.selectionStart(), cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(exactFormat, QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    return data;
}

// Keeps the box quick whatever reaches it. Runs before the document lays the change out,
// and reads only the change and a long run's length on either side of it, so typing into
// a long text costs no scan of the whole. Once a long run has been seen the box wraps
// anywhere until it gets a new reference.
void ResultBox::guardChange(int position, int removed, int added)
{
    m_edit = {position, removed, added, m_edit.changes + 1, m_edit.steps};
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
