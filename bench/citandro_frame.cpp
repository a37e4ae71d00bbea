// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro's own start-up, measured from inside: the very sequence main() runs
// (shell::startUp), then the figures once the cover page is painted and the event loop
// idle, as bench_bare_frame reports them.
//   bench_citandro_frame START_NS [--every-window]
// With --every-window it then opens every window the menus can open, lets them paint,
// and prints a second line "windows=<count> rss=... pss=... private=...".
#include "bench/frameprobe.h"
#include "bench/measure.h"
#include "bench/screen.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Every Show entry of the menu tree whose window exists, chosen once, as a user would.
int openEveryWindow(shell::MainWindow& frame)
{
    int count = 0;
    for (const shell::MenuEntry& entry : shell::menuTable()) {
        if (entry.action == shell::MenuAction::Show && frame.registry().knows(entry.target)) {
            frame.dispatch(entry);
            ++count;
        }
    }
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::StartUpMarks marks;
    marks.start = bench::startArgument(argc, argv);
    const bool everyWindow = argc > 2 && std::strcmp(argv[2], "--every-window") == 0;
    QApplication app(argc, argv);
    marks.application = bench::monotonicNs();

    shell::MainWindow* frame = shell::startUp(app);
    marks.built = bench::monotonicNs();
    if (!bench::reportStartUp(frame->registry().find(u"frmSplash"_s), marks))
        return 1;

    if (everyWindow) {
        const int count = openEveryWindow(*frame);
        bench::settle(500);
        std::printf("windows=%d %s\n", count, qUtf8Printable(bench::memoryFields(bench::memoryNow())));
    }
    return 0;
}
