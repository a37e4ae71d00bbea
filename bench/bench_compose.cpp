// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of every kind in the catalogue, in both norms, with no window: typical
// input, every field holding 1 MB, and the throughput at 1, 2, 4 and 8 MB in all (or the
// sizes given). The 7th edition's rules read each field's text once or twice more.
// Composing is linear when the time per MB stays flat as the size grows.
//   bench_compose [MB ...]
// A MB here is 2^20 characters (2 MiB as UTF-16 in memory).
#include "bench/measure.h"
#include "references/catalogue.h"
#include "references/apa7.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using references::Kind;

namespace {

constexpr qsizetype megabyte = qsizetype(1) << 20;
constexpr int repeats = 9;

// Every field of the kind holding `text`.
QHash<QString, QString> valuesOf(const Kind& kind, const QString& text)
{
    QHash<QString, QString> values;
    for (const references::Field& f : kind.fields)
        values.insert(f.name, text);
    return values;
}

qsizetype sink = 0; // keeps the compiler from dropping the work

// Median ns of one composition; short ones are timed in batches that last 20 ms or more.
double nsPerCompose(const Kind& kind, const QHash<QString, QString>& values)
{
    QList<double> samples;
    for (int r = 0; r < repeats; ++r) {
        qint64 count = 0;
        const qint64 start = bench::monotonicNs();
        qint64 now = start;
        do {
            sink += references::composeReference(kind, values).text.size();
            ++count;
            now = bench::monotonicNs();
        } while (now - start < 20'000'000 && count < 1'000'000);
        samples.append(double(now - start) / double(count));
    }
    return bench::median(samples);
}

double mbPerSecond(qsizetype characters, double ns)
{
    return (double(characters) / double(megabyte)) / (ns / 1e9);
}

} // namespace

int main(int argc, char* argv[])
{
    const QString typical = u"Texto de un campo"_s; // 17 characters, about a name or a title
    QList<qsizetype> totals;
    for (int i = 1; i < argc; ++i)
        totals.append(std::max(1, std::atoi(argv[i])));
    if (totals.size() < 2)
        totals = {1, 2, 4, 8};

    QStringList sizes;
    for (qsizetype total : totals)
        sizes.append(QString::number(total));
    const QString sizesText = sizes.join(u", "_s);

    std::printf("Composing each kind (no window; median of %d; MB = 2^20 characters)\n", repeats);
    std::printf("  %-20s %6s %11s %23s   %s\n", "kind", "fields", "typical us", "1 MB in every field",
                qUtf8Printable(u"MB/s with %1 MB in all"_s.arg(sizesText)));
    QList<double> worstGrowth(totals.size() - 1, 0.0); // time per MB against the size before
    for (const references::Norm norm : {references::Norm::Apa5, references::Norm::Apa7})
    for (const Kind& kind : references::catalogue(norm)) {
        const qsizetype fields = kind.fields.size();
        const double typicalNs = nsPerCompose(kind, valuesOf(kind, typical));

        const QHash<QString, QString> full = valuesOf(kind, QString(megabyte, u'a'));
        const qsizetype fullSize = references::composeReference(kind, full).text.size();
        const double fullNs = nsPerCompose(kind, full);

        QString rates;
        QList<double> perMb;
        for (qsizetype total : totals) {
            const QHash<QString, QString> values = valuesOf(kind, QString(total * megabyte / fields, u'a'));
            const qsizetype size = references::composeReference(kind, values).text.size();
            const double ns = nsPerCompose(kind, values);
            rates += u"%1 "_s.arg(mbPerSecond(size, ns), 7, 'f', 0);
            perMb.append(ns / double(total));
        }
        for (qsizetype i = 1; i < perMb.size(); ++i)
            worstGrowth[i - 1] = std::max(worstGrowth[i - 1], perMb[i] / perMb[i - 1]);

        std::printf("  %-20s %6lld %11.2f %9.2f ms %7.0f MB/s   %s\n",
                    qUtf8Printable(kind.window + (norm == references::Norm::Apa7 ? u" 7.ª"_s : u""_s)),
                    static_cast<long long>(fields), typicalNs / 1000, fullNs / 1e6, mbPerSecond(fullSize, fullNs),
                    qUtf8Printable(rates));
    }
    QString growth;
    for (qsizetype i = 1; i < totals.size(); ++i)
        growth += u"  %1->%2 MB: %3"_s.arg(totals[i - 1]).arg(totals[i]).arg(worstGrowth[i - 1], 0, 'f', 2);
    std::printf("  time per MB against the size before, worst kind:%s\n", qUtf8Printable(growth));
    std::printf("  (1.00 is linear; a quadratic composition would grow with the size ratio)\n");
    return sink == 0; // never true; reads the sink
}
