// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/measure.h"

#include <QFile>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace bench {

qint64 monotonicNs()
{
    // steady_clock is CLOCK_MONOTONIC on Linux: the same clock in every process.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double milliseconds(qint64 fromNs, qint64 toNs)
{
    // For example, 1,500,000 ns gives 1.5 ms; a later fromNs gives a negative figure.
    return double(toNs - fromNs) / 1e6;
}

double quantile(QList<double> values, double q)
{
    // An empty sample reads as 0 for every q, and so does a figure that no run reported.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // Linear interpolation between the two ranks around q·(n−1): for [1,2,3,4] with q=0.25 the
    // position is 0.75, so 1 + (2−1)·0.75 = 1.75; the median is position 1.5, so 2.5. With one
    // value, above is clamped to index 0.
    const double position = q * double(values.size() - 1);
    const auto below = qsizetype(position);
    const auto above = std::min(below + 1, values.size() - 1);
    const double fraction = position - double(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

namespace {

// The number of KiB on the first line that starts with `key` ("VmRSS:     1234 kB").
qint64 kibFrom(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    // A missing key returns 0, as does an unreadable file, because its empty text has no matching
    // line.
    return 0;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Memory memoryNow()
{
    return memoryOf(u"self"_s);
}

Memory memoryOf(const QString& process)
{
    const QByteArray status = readAll(u"/proc/%1/status"_s.arg(process));
    const QByteArray rollup = readAll(u"/proc/%1/smaps_rollup"_s.arg(process));
    Memory m;
    m.rssKiB = kibFrom(status, "VmRSS:");
    m.peakRssKiB = kibFrom(status, "VmHWM:");
    m.pssKiB = kibFrom(rollup, "Pss:");
    // Private is the sum of clean and dirty pages that this process alone maps.
    m.privateKiB = kibFrom(rollup, "Private_Clean:") + kibFrom(rollup, "Private_Dirty:");
    return m;
}

QString memoryFields(const Memory& m)
{
    return u"rss=%1 pss=%2 private=%3"_s.arg(m.rssKiB).arg(m.pssKiB).arg(m.privateKiB);
}

} // namespace bench
