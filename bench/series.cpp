// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/series.h"

#include "bench/measure.h"

#include <QRegularExpression>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace bench {

Figures parseFigures(const QString& text)
{
    Figures figures;
    // Each blank-separated word is split at its first "=". A word without one keeps the whole word
    // as its key with value 0, a value that is not a number reads as 0, and a repeated key keeps
    // its last value.
    for (const QString& word : text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
        figures[word.section(u'=', 0, 0)] = word.section(u'=', 1).toDouble();
    return figures;
}

void Series::add(const Figures& f)
{
    // Appends in run order; a key missing from some runs leaves its list shorter than the others.
    for (auto it = f.cbegin(); it != f.cend(); ++it)
        values[it.key()].append(it.value());
}

double Series::median(const QString& key) const
{
    // An unknown key gives an empty list, which reads as 0.
    return bench::median(values.value(key));
}

QString Series::spread(const QString& key) const
{
    const QList<double> v = values.value(key);
    // For example, ms values 10, 12, 14, 16 and 18 give "12.0-16.0".
    return u"%1-%2"_s.arg(quantile(v, 0.25), 0, 'f', 1).arg(quantile(v, 0.75), 0, 'f', 1);
}

void printRow(const char* what, const Series& s, bool withTime)
{
    // The median time is printed in six places with one decimal, followed by the interquartile
    // range in brackets.
    const QString time = withTime ? u"%1 (%2)"_s.arg(s.median(u"ms"_s), 6, 'f', 1).arg(s.spread(u"ms"_s)) : u"-"_s;
    std::printf("  %-28s %-22s %10.0f %10.0f %10.0f\n", what, qUtf8Printable(time), s.median(u"rss"_s),
                s.median(u"pss"_s), s.median(u"private"_s));
}

void printRatio(const char* what, const Series& s, const Series& yardstick, bool withTime)
{
    // These are ratios of the two medians, not medians of per-run ratios; for example, 300 ms
    // against a yardstick of 120 ms prints 2.50.
    const QString time = withTime ? QString::number(s.median(u"ms"_s) / yardstick.median(u"ms"_s), 'f', 2) : u"-"_s;
    std::printf("  %-28s %-22s %10.2f %10.2f %10.2f\n", what, qUtf8Printable(time),
                s.median(u"rss"_s) / yardstick.median(u"rss"_s), s.median(u"pss"_s) / yardstick.median(u"pss"_s),
                s.median(u"private"_s) / yardstick.median(u"private"_s));
}

} // namespace bench
