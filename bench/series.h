// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of repeated start-ups, and the rows the start-up benchmarks print of them.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace bench {

// One run's figures by name: "ms", "rss", "pss", "private"...
using Figures = QHash<QString, double>;

// Reads "key=value key=value ..." words into figures.
Figures parseFigures(const QString& text);

// Every run's figures, kept in order.
struct Series {
    QHash<QString, QList<double>> values;
    void add(const Figures& f);
    double median(const QString& key) const;
    QString spread(const QString& key) const; // "p25-p75"
};

// "  what   median ms (p25-p75)   VmRSS   Pss   private", or "-" for the time when it is not wanted.
void printRow(const char* what, const Series& s, bool withTime);
// The same columns as ratios of the medians to the yardstick's.
void printRatio(const char* what, const Series& s, const Series& yardstick, bool withTime);

} // namespace bench
