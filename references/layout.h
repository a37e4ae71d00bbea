// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where every control of an entry window stands, computed from its kind:
// the common scheme once, and each kind's stated departures from it.
#pragma once

#include "references/kind.h"

#include <QRect>

#include <functional>

namespace references {

// The common scheme, in twips within the client area.
namespace scheme {
inline constexpr int margin = 360;
inline constexpr int contentWidth = 6255;
inline constexpr int labelWidth = 1815;
inline constexpr int labelHeight = 255;
inline constexpr int labelDrop = 120;     // a label stands this much lower than its box
inline constexpr int fieldOffset = 1920;  // field column, from the margin
inline constexpr int firstBoxHeight = 360;
inline constexpr int boxHeight = 375;
inline constexpr int headingTop = 360;
inline constexpr int headingHeight = 405; // one line of Arial 18, descenders included (27 px)
inline constexpr int firstFieldTop = 1080;
inline constexpr int rowGap = 600;
inline constexpr int resultGap = 840;
inline constexpr int resultOffset = 1440; // result box, from the margin
inline constexpr int resultWidth = 4815;
inline constexpr int resultHeight = 855;
inline constexpr int resultButtonWidth = 1215;
inline constexpr int noteGap = 960;       // first note, below the result row's top
inline constexpr int noteStep = 360;
inline constexpr int noteHeight = 255;
inline constexpr int buttonGap = 1320;    // button row, below the result row's top
inline constexpr int buttonClearance = 105; // between the last note and the buttons
inline constexpr int buttonHeight = 495;
inline constexpr int buttonWidth = 1215;
inline constexpr int copyOffset = 1320;
inline constexpr int copyWidth = 3615;
inline constexpr int exitOffset = 5040;
inline constexpr int sectionRise = 300;   // a section caption's top, above its first box
inline constexpr int aboveGap = 45;       // between a label set above its box and the box

// Windows that grow to hold their texts (the 7th edition's) keep the scheme and add:
inline constexpr int rowClearance = 105;  // between a row's lowest text and the next row
inline constexpr int grownResultHeight = 1215; // five lines: a reference with its DOI
inline constexpr int headingPoints = 18;  // Arial of the heading
inline constexpr qreal notePoints = 8.25; // Arial of the notes
} // namespace scheme

// How tall a text in Arial of `points` stands when wrapped at `width`, both in twips.
using TextHeight = std::function<int(const QString& text, int width, qreal points)>;

// A control's name and its box.
struct Place {
    QString name;
    QRect rect;
};

struct KindLayout {
    struct FieldPlaces {
        QRect label;
        QRect box;
    };
    QRect heading;
    QList<FieldPlaces> fields; // parallel to Kind::fields
    QList<QRect> sections;     // parallel to Kind::sections
    QRect resultButton;
    QRect resultBox;
    QList<QRect> notes;        // parallel to Kind::notes
    QRect clearButton;
    QRect copyButton;
    QRect exitButton;
    QSize client;              // the window's client area

    // Every control of the window by its objectName, in tab order where it takes focus.
    QList<Place> places(const Kind& kind) const;
};

// A 5th-edition window stands where its design puts it. A 7th-edition window follows
// the common scheme, and its rows grow to hold their texts as `textHeight` measures
// them: a label of two lines stands level with its box, a longer one above it across
// the content, and the window is as tall as its rows. Without a measure, texts are
// estimated from their lengths.
KindLayout layoutOf(const Kind& kind, const TextHeight& textHeight = {});

// A text's height from its length, for layouts computed with no fonts at hand.
int estimatedHeight(const QString& text, int width, qreal points);

// The objectName of the label that names a field: txtAutor -> lblAutor.
QString labelName(const QString& fieldName);
// The objectName of a section caption, counted from 1.
QString sectionName(qsizetype index);

} // namespace references
