// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference kind: everything one entry window is built from, written as data.
#pragma once

#include "toolkit/design.h"

#include <QList>
#include <QStringList>
#include <QString>

namespace references {

// The norm a kind's window composes in: the APA adaptation of 2001 (5th edition), or
// the 7th edition of 2019.
enum class Norm { Apa5, Apa7 };

// How the 7th edition writes a field's text (references/apa7.h has each rule). The 5th
// edition writes every field as typed.
enum class Rule {
    AsTyped,
    Author,    // ends with a full stop
    Editors,   // "(Ed.)" or "(Eds.)", said of the field's list of editors
    Doi,       // a DOI as https://doi.org/..., any other address as typed
    Edition,   // "3" as "3.ª ed."
    Pages,     // "p. 45" or "pp. 45-67"
    Publisher, // " Editorial." unless empty or the same as the author in `other`
};

// One piece of a composition template: a field's current text, or literal characters.
// The 7th edition adds optional parts: the segments between OptionalBegin and its
// OptionalEnd show only when every field directly inside is not empty.
struct Segment {
    enum class Type { Field, Literal, OptionalBegin, OptionalEnd };
    Type type;
    QString text; // the field's name, or the literal characters
    Rule rule = Rule::AsTyped;
    bool italic = false; // the field's text is set in italics
    QString other = {};  // Publisher: the author field it is compared with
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

// A template composed instead of the kind's own when every field it names is empty.
struct Variant {
    QStringList whenEmpty;
    Template composition;
};

struct Kind {
    Norm norm = Norm::Apa5;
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
    QList<Variant> variants; // tried in order before `composition`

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

// A window's caption in a norm: the 7th edition's end in " (APA 7)", so that the window
// and the Ventanas list say which norm it composes in.
inline QString captionIn(Norm norm, const QString& caption)
{
    return norm == Norm::Apa7 ? caption + QStringLiteral(" (APA 7)") : caption;
}

} // namespace references
