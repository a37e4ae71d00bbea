// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the three help dialogs (About, Warnings, Credits) share: a fixed, modeless
// top-level window that stays open when the frame closes, an icon picture at the top
// left, labels of fixed text, horizontal lines drawn on the dialog, and "OK", which is
// both the default and the cancel button, so Enter and Esc close the dialog wherever
// the focus is.
#pragma once

#include "toolkit/colours.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QRect>

namespace shell {

// Every help dialog's "OK", in twips.
inline constexpr QSize okButtonSize{1260, 345};

struct DialogText {
    QString name;
    QString text;
    QRect twips; // left, top, width, height within the client area
    bool italicsMarked = false; // the text marks its italic words *like this*
};

// The dialogs' lines are all horizontal. A line `width` pixels wide covers the rows
// from `top` downwards; lines are drawn in the order given, a later one over an
// earlier one.
struct DialogLine {
    QString name;
    int left;  // twips
    int right; // twips, not included
    int top;   // twips
    toolkit::DesignColour colour;
    int width = 1;  // pixels
};

// A line's extent across the dialog, in twips: from `left` up to `right`, not included.
struct Span {
    int left;
    int right;
};

// The etched rule of a help dialog, Line1(0) and Line1(1): a white line two pixels high
// at `top`, and a grey line over its upper row. The two need not start and end together.
QList<DialogLine> etchedLine(int top, Span white, Span grey);

struct DialogDesign {
    QString caption;
    int clientHeight; // twips; every help dialog is 5730 twips wide
    QString picture;  // the image of picIcon
    QIcon windowIcon; // none for a dialog without a window icon
    QList<DialogText> texts;
    QList<DialogLine> lines;
    QPoint okButton; // twips: where "OK" stands, okButtonSize large
    // The texts stand one under the other, each as tall as it wraps, with `gap` twips
    // between them; the rule, OK and the dialog's height move down by what they grew.
    bool stacked = false;
    int gap = 0;
};

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(const DialogDesign& design);

public Q_SLOTS:
    void cmdOK_Click(); // unloads the dialog

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<DialogLine> m_lines;
    int m_grown = 0; // pixels the stacked texts added to the design's height
};

} // namespace shell
