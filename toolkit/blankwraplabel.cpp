// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/blankwraplabel.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace toolkit {

namespace {
// U+2060 WORD JOINER forbids a line break where it stands and takes no width; shownLines removes
// it again.
constexpr QChar wordJoiner(0x2060);
} // namespace

QString joinedBetweenBlanks(const QString& text)
{
    QString out;
    // The room reserved guesses at one joiner per eight characters; the string still grows if more
    // are needed.
    out.reserve(text.size() + text.size() / 8);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // The loop stops at the boundary at the text's end, or at -1 when none is left, so no joiner
    // ever follows the last character.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        out += QStringView(text).mid(from, at - from);
        // A break after a blank stays; for a break after any other character, such as a "/", a
        // joiner goes in before the next character.
        if (!text[at - 1].isSpace())
            out += wordJoiner;
        from = at;
    }
    // The rest after the last inner boundary, or the whole text when there is none.
    out += QStringView(text).mid(from);
    return out;
}

BlankWrapLabel::BlankWrapLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // addresses stay text, never links or markup
    setWordWrap(true);
}

// Joined between blanks, a word that still does not fit its line breaks anywhere.
std::unique_ptr<QTextLayout> BlankWrapLabel::laidOut(int width) const
{
    // The layout is built anew on every call from the current text, font and alignment, so
    // heightForWidth, shownLines and paintEvent agree at the same width.
    auto layout = std::make_unique<QTextLayout>(joinedBetweenBlanks(text()), font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        // Leading goes only between lines, so n lines stand n heights plus n-1 leadings tall.
        if (line.lineNumber() > 0)
            y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

int BlankWrapLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    // Rounded up, so a fractional last line is never cut off.
    return int(std::ceil(laidOut(inner)->boundingRect().height())) + m.top() + m.bottom();
}

QStringList BlankWrapLabel::shownLines(int width) const
{
    const auto layout = laidOut(width);
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QString shown = layout->text().mid(line.textStart(), line.textLength());
        // Without the joiners, each line reads as a piece of the text as it was set.
        shown.remove(wordJoiner);
        lines << shown;
    }
    return lines;
}

void BlankWrapLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect box = contentsRect();
    // Drawn inside contentsRect, so the frame and margins stay clear.
    laidOut(box.width())->draw(&painter, box.topLeft());
}

} // namespace toolkit
