// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/designlabel.h"

#include "toolkit/blankwraplabel.h"
#include "toolkit/markedtext.h"
#include "toolkit/units.h"

#include <QFontMetrics>

#include <algorithm>

namespace toolkit {

QLabel* makeLabel(QWidget* parent, const LabelDesign& design)
{
    // Only AtBlanks makes a BlankWrapLabel; Grow::Down below then measures with its
    // heightForWidth.
    QLabel* label = design.wrap == Wrap::AtBlanks ? new BlankWrapLabel(parent) : new QLabel(parent);
    label->setObjectName(design.name);
    if (design.font)
        label->setFont(*design.font);
    if (design.marked) {
        setMarkedText(label, design.text);
    } else {
        label->setTextFormat(Qt::PlainText); // never read as markup
        label->setText(design.text);
    }
    label->setAlignment(design.alignment);
    switch (design.wrap) {
    case Wrap::None: break;
    case Wrap::Words:
    case Wrap::AtBlanks: label->setWordWrap(true); break;
    case Wrap::IfTwoLinesFit:
        // Wraps only when the box holds two lines of the label's own font: a 30-pixel box with
        // 15-pixel lines wraps, a 29-pixel one does not.
        label->setWordWrap(pixels(design.twips.height()) >= 2 * label->fontMetrics().height());
        break;
    }

    // Measured after the font and text are set, because the growth below reads the label's
    // metrics.
    QRect box = pixels(design.twips);
    switch (design.grow) {
    case Grow::None: break;
    // The box keeps its width and only ever grows in height, never shrinks.
    case Grow::Down: box.setHeight(std::max(box.height(), label->heightForWidth(box.width()))); break;
    case Grow::RightAndDown: {
        const QFontMetrics metrics = label->fontMetrics();
        // The width of the text as one line, in the label's font.
        box.setWidth(std::max(box.width(), metrics.horizontalAdvance(label->text())));
        box.setHeight(std::max(box.height(), metrics.height()));
        break;
    }
    }
    label->setGeometry(box);
    return label;
}

} // namespace toolkit
