// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening each window the menus can open, in the frame as the program starts it: from
// the menu entry's action to the window painted and the event loop idle, on the
// platform in DISPLAY. Each window is opened, closed, and opened again.
//   bench_windows [REPEATS]     REPEATS openings of each window, 10 if not given
#include "bench/measure.h"
#include "bench/program.h"
#include "bench/screen.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "toolkit/registry.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    const int repeats = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    QApplication app(argc, argv);
    shell::MainWindow* frame = bench::startProgram(app);
    toolkit::WindowRegistry& registry = frame->registry();

    std::printf("Opening each window of the menus: menu entry -> window painted, event loop idle\n");
    std::printf("  %s; the cover page open behind; %d openings each; ms\n", qgetenv("DISPLAY").constData(), repeats);
    std::printf("  %-16s %12s %18s %18s\n", "window", "first total", "again: build+show", "again: total");
    for (const shell::MenuEntry* shown : bench::windowEntries(frame)) {
        const shell::MenuEntry& entry = *shown;
        double first = 0;
        QList<double> build, total;
        for (int r = 0; r < repeats; ++r) {
            const qint64 start = bench::monotonicNs();
            frame->dispatch(entry); // what choosing the menu entry does
            const qint64 shown = bench::monotonicNs();
            QWidget* window = registry.find(entry.target);
            if (!window || !bench::waitPaintedAndIdle(window)) {
                std::fprintf(stderr, "%s was never painted\n", qUtf8Printable(entry.target));
                return 1;
            }
            const qint64 idle = bench::monotonicNs();
            if (r == 0) {
                first = bench::milliseconds(start, idle);
            } else {
                build.append(bench::milliseconds(start, shown));
                total.append(bench::milliseconds(start, idle));
            }
            toolkit::unload(window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            bench::waitIdle();
        }
        std::printf("  %-16s %12.1f %18.1f %18.1f\n", qUtf8Printable(entry.target), first, bench::median(build),
                    bench::median(total));
    }
    return 0;
}
