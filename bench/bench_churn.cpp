// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long use: every window the menus open is opened by its menu entry, painted, and
// closed, round after round. Prints the resident memory along the way, as it is and
// after the C library hands its free memory back (malloc_trim), so that a leak shows as
// a curve that keeps rising after the first rounds.
//   bench_churn [ROUNDS]     400 if not given
#include "bench/measure.h"
#include "bench/program.h"
#include "bench/screen.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "toolkit/registry.h"

#include <QApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    QApplication app(argc, argv);
    shell::MainWindow* frame = bench::startProgram(app);
    toolkit::WindowRegistry& registry = frame->registry();

    const QList<const shell::MenuEntry*> shows = bench::windowEntries(frame);

    std::printf("Opening and closing every window of the menus (%lld windows a round), resident memory\n",
                static_cast<long long>(shows.size()));
    std::printf("  %s; KiB; \"trimmed\" after malloc_trim(0)\n", qgetenv("DISPLAY").constData());
    std::printf("  %8s %10s %10s %12s %14s\n", "round", "openings", "VmRSS", "trimmed", "trimmed - r20");
    qint64 reference = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const shell::MenuEntry* entry : shows) {
            frame->dispatch(*entry); // what choosing the menu entry does
            bench::waitPaintedAndIdle(registry.find(entry->target));
        }
        for (const shell::MenuEntry* entry : shows)
            if (QWidget* window = registry.find(entry->target))
                toolkit::unload(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::waitIdle();
        if (round % 20 && round != 1 && round != 5)
            continue;
        const qint64 rss = bench::memoryNow().rssKiB;
        malloc_trim(0);
        const qint64 trimmed = bench::memoryNow().rssKiB;
        if (round == 20)
            reference = trimmed;
        std::printf("  %8d %10lld %10lld %12lld %14s\n", round, static_cast<long long>(round * shows.size()),
                    static_cast<long long>(rss), static_cast<long long>(trimmed),
                    reference ? qPrintable(QString::number(trimmed - reference)) : "");
        std::fflush(stdout);
    }
    return 0;
}
