// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

QFont face(const char16_t* family, qreal points, bool bold)
{
    // With no size given, fromUtf16 reads the family name up to its terminating zero.
    QFont f(QString::fromUtf16(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

QFont arial(qreal points, bool bold, bool italic)
{
    QFont f = face(design::arialFace, points, bold);
    // Only arial() can be italic; systemFont() takes no such flag.
    f.setItalic(italic);
    return f;
}

QFont systemFont(qreal points, bool bold)
{
    return face(design::systemFace, points, bold);
}

void installFontSubstitutes()
{
    // Both faces fall back to the same three families, in this order, when the named face is
    // missing.
    const QStringList substitutes{u"Liberation Sans"_s, u"Arimo"_s, u"Helvetica"_s};
    for (const char16_t* family : {design::arialFace, design::systemFace})
        QFont::insertSubstitutions(QString::fromUtf16(family), substitutes);
}

} // namespace toolkit
