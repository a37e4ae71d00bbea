// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clocks, medians and the memory figures of /proc that every benchmark prints.
#pragma once

#include <QList>
#include <QString>

namespace bench {

// Nanoseconds on the monotonic clock; comparable between processes of one machine,
// so a parent can hand its reading to a child it starts.
qint64 monotonicNs();
double milliseconds(qint64 fromNs, qint64 toNs);

// Order statistics of a sample; q in [0, 1], interpolating between neighbours.
double quantile(QList<double> values, double q);
inline double median(const QList<double>& values) { return quantile(values, 0.5); }

// This process's memory, in KiB.
struct Memory {
    qint64 rssKiB = 0;     // VmRSS: every resident page, shared libraries counted in full
    qint64 pssKiB = 0;     // Pss: each shared page divided by the processes that map it
    qint64 privateKiB = 0; // pages no other process maps (Private_Clean + Private_Dirty)
    qint64 peakRssKiB = 0; // VmHWM: the highest VmRSS since the process started
};
Memory memoryNow(); // from /proc/self/status and /proc/self/smaps_rollup
Memory memoryOf(const QString& process); // another process, by its id: the same from /proc/<id>/

// "key=value key=value ..." lines are how the benchmark programs report to their driver.
QString memoryFields(const Memory& m);

} // namespace bench
