// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for the controls of an entry window, derived from the
// kind's own texts (labels, section captions, note lines): no kind needs words of its
// own for it.
#pragma once

#include "references/kind.h"

namespace references {

// The section a field stands in (an index into Kind::sections), or -1 outside any.
qsizetype sectionOf(const Kind& kind, qsizetype field);

// The field's accessible name: its label, and for a field under a section caption the
// section's words in parentheses, so that the two "Título:" of a two-section kind
// differ: "Título: (del libro o capítulo original)".
QString spokenName(const Kind& kind, qsizetype field);

// The accessible description of the kind's italic fields: the note line that tells
// what goes in italics ("cursiva"), without its "Observación:" lead. Empty for a kind
// without such a note.
QString italicsDescription(const Kind& kind);

} // namespace references
