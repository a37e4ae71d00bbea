// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the 7th edition of APA adds to composition, each a small pure function of
// one field's text, and the composition of a 7th-edition template with them
// (docs/apa7.md says what each rule does and why).
#pragma once

#include "references/kind.h"

#include <QHash>

namespace references {

// A run of characters of a composed reference, set in italics.
struct Span {
    qsizetype start;
    qsizetype length;
    bool operator==(const Span&) const = default;
};

// A composed reference: its characters, and which of them are in italics.
struct Reference {
    QString text;
    QList<Span> italics; // in order, none empty, none overlapping
};

namespace apa7 {

// Rule 1: a field's text without the blanks at its two ends.
QString blanksTrimmed(const QString& text);

// Rule 3: the text already closes with a full stop, "?" or "!", so a full stop the
// template writes after it is left out.
bool closesSentence(QStringView text);

// Rule 2: the author element ends with a full stop ("Mena, B." stays, "Centro" gives
// "Centro."). An empty author gives nothing.
QString author(const QString& text);

// Rule 4: " Editorial Andina." (no second full stop after "S.A."), or nothing when the
// publisher is empty or names the author (the same text once blanks and a final full
// stop are set aside).
QString publisher(const QString& text, const QString& author);

// Rule 5: "(Eds.)" when the text lists more than one editor, else "(Ed.)"; nothing for
// an empty text.
QString editors(const QString& text);

// Rule 7: a DOI typed bare or after "doi:" as https://doi.org/...; anything else as typed.
QString doi(const QString& text);

// Rule 8: "3" gives "3.ª ed."; anything else is followed by " ed."; nothing for an
// empty text.
QString edition(const QString& text);

// Rule 9: "p. 45" for one page, "pp. 45-67" for a range or a list; nothing for an
// empty text.
QString pages(const QString& text);

// A field's text as `rule` writes it; `values` gives Publisher its author.
QString written(const Segment& segment, const QHash<QString, QString>& values);

// Composes a 7th-edition template: fields lose their outer blanks (rule 1), optional
// parts show only when every field directly inside them is not empty, a full stop
// right after a field that already closes a sentence is left out (rule 3), and the
// italic fields' texts are marked. Linear in the size of the result.
Reference compose(const Template& composition, const QHash<QString, QString>& values);

} // namespace apa7

// The reference a kind composes from its fields' texts, in the kind's own norm: the 5th
// edition joins its template exactly (references/compose.h), with no italics.
Reference composeReference(const Kind& kind, const QHash<QString, QString>& values);

} // namespace references
