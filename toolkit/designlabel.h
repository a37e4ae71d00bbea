// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label of the design, made from its row: name, text, place in twips, face,
// alignment, how it wraps and whether it grows to hold its text. The entry windows,
// the cover page, the guide and the help dialogs make every label of fixed text here.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

namespace toolkit {

enum class Wrap {
    None,          // one line, cut at the box's edge
    Words,         // at word boundaries, as Qt breaks lines
    AtBlanks,      // at blanks only: a web address is never broken at its "/" (BlankWrapLabel)
    IfTwoLinesFit, // at words, where the box is tall enough for two lines of its face
};

// The boxes were sized for the platform's own face. Where the substitute needs more
// room, a box that grows takes it, so no line is ever cut off.
enum class Grow {
    None,
    Down,         // as tall as its text wraps at the box's width
    RightAndDown, // as wide as its one line, as tall as its face
};

struct LabelDesign {
    QString name;
    QString text; // plain text, never read as markup; with `marked`, italics marked *like this*
    QRect twips;  // within its parent
    std::optional<QFont> font = {}; // none: the parent's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Wrap wrap = Wrap::None;
    Grow grow = Grow::None;
    bool marked = false;
};

QLabel* makeLabel(QWidget* parent, const LabelDesign& design);

} // namespace toolkit
