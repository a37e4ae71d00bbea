// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "references/spoken.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace references {

namespace {

// "Datos del libro o capítulo original:" -> "del libro o capítulo original": every
// caption opens with "Datos", which a listener would hear before each field.
QString sectionWords(const Section& section)
{
    QString words = section.text.trimmed();
    if (words.endsWith(u':'))
        words.chop(1);
    if (words.startsWith(u"Datos "_s))
        words = words.mid(6);
    return words;
}

} // namespace

qsizetype sectionOf(const Kind& kind, qsizetype field)
{
    qsizetype section = -1;
    for (qsizetype i = 0; i <= field && i < kind.fields.size(); ++i)
        for (qsizetype s = 0; s < kind.sections.size(); ++s)
            if (kind.sections[s].firstField == kind.fields[i].name)
                section = s;
    return section;
}

QString spokenName(const Kind& kind, qsizetype field)
{
    const QString& label = kind.fields[field].label;
    const qsizetype section = sectionOf(kind, field);
    return section < 0 ? label : label + u" ("_s + sectionWords(kind.sections[section]) + u')';
}

QString italicsDescription(const Kind& kind)
{
    static const QRegularExpression lead(u"^Observación( \\d+)?: *"_s);
    for (const Note& note : kind.notes) {
        if (!note.text.contains(u"cursiva"_s))
            continue;
        QString text = note.text;
        text.remove(lead);
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }
    return {};
}

} // namespace references
