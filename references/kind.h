// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference kind: everything one entry window is built from, written as data.
#pragma once

#include "toolkit/design.h"

#include <QList>
#include <QString>

namespace references {

// One piece of a composition template: a field's current text, or literal characters.
struct Segment {
    enum class Type { Field, Literal };
    Type type;
    QString text; // the field's name, or the literal characters
    bool operator==(const Segment&) const = default;
};
using Template = QList<Segment>;

inline Segment field(const QString& name) { return {Segment::Type::Field, name}; }
inline Segment literal(const QString& text) { return {Segment::Type::Literal, text}; }

// Where a field's label stands relative to its box.
enum class LabelPlace {
    Beside,      // in the label column, 120 twips lower than the box
    BesideLevel, // in the label column, level with the box's top
    Above,       // over the box, across the content width
};

// Sizes and places are in twips (1/1440 inch); 0 means "as the common scheme".
struct Field {
    QString name;  // the text box, e.g. txtAutor
    QString label; // the label's text, exactly as shown
    bool italic = false;
    LabelPlace labelPlace = LabelPlace::Beside;
    int labelWidth = 0;
    int labelHeight = 0;     // 495 for a label of two lines
    qreal labelPoints = 0;   // a label font other than Arial 9.75
    int boxWidth = 0;        // a narrower box keeps its right edge in line with the others
    int boxHeight = 0;       // the first box is 360 high, the others 375
};

// A red line of advice under the result box.
struct Note {
    QString name; // lblObservacion, lblObs, Label1
    QString text;
    int height = 0;
    bool centred = true;
    int width = 0; // a note wider than the content; it keeps its left edge
};

// A blue caption heading a group of fields (two-section kinds).
struct Section {
    QString text;
    QString firstField; // the caption stands directly above this field
};

struct Kind {
    QString window;  // frmTipica: names the window and the kind
    QString caption;
    QString heading;
    bool maximized = false;
    int width = toolkit::design::entryWindowSize.width(); // client area
    int height = toolkit::design::entryWindowSize.height();
    QList<Field> fields; // in tab order, which is also top-to-bottom order
    QList<Note> notes;
    QList<Section> sections;
    Template composition;

    // Departures from the common layout, all in twips; 0 means "as the common scheme".
    int shift = 0;            // the whole content moves right by this much
    int headingTop = 0;
    int headingHeight = 0;
    QList<int> fieldTops;     // every box's top, when the rows are not evenly spaced
    int firstFieldTop = 0;
    int rowGap = 0;
    int resultGap = 0;        // from the last box's top to the result row's
    QList<int> noteTops;      // absolute, when the notes do not follow the result row's rule
    int buttonTop = 0;        // absolute, when the button row does not follow the rule
    int copyWidth = 0;        // "Copiar ..." narrower, same right edge
    bool notesInSystemFont = false; // MS Sans Serif 8.25 instead of Arial 8.25
    bool buttonsInArial = false;    // the window's own font, Arial 9.75, reaches the buttons
};

} // namespace references
