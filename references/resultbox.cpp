// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/resultbox.h"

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
bool hasLongRun(const QString& text)
{
    constexpr qsizetype longestRun = 400;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = breakingBlank(c) ? 0 : run + 1;
        if (run > longestRun)
            return true;
    }
    return false;
}

} // namespace

ResultBox::ResultBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true); // Tab runs on to the buttons; Enter breaks the line
}

void ResultBox::setReference(const QString& text)
{
    // Emptied first: a new wrap mode would otherwise lay out the old text again, and a
    // long run laid out at words or anywhere takes minutes.
    clear();
    setWordWrapMode(hasLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(text); // leaves the document unmodified
    m_reference = text;
}

QString ResultBox::text() const
{
    return document()->isModified() ? toPlainText() : m_reference;
}

} // namespace references
