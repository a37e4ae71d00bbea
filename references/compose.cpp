// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/compose.h"

namespace references {

QString compose(const Template& composition, const QHash<QString, QString>& values)
{
    // A field segment is looked up by its name, and a missing name yields an empty string; any
    // other segment gives its own text.
    auto textOf = [&](const Segment& s) -> QString {
        return s.type == Segment::Type::Field ? values.value(s.text) : s.text;
    };

    // Sums every segment's length first, so the single reserve allocates once; textOf therefore
    // runs twice per segment.
    qsizetype length = 0;
    for (const Segment& s : composition)
        length += textOf(s).size();

    QString result;
    result.reserve(length);
    for (const Segment& s : composition)
        result += textOf(s);
    return result;
}

} // namespace references
