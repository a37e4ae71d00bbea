// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the two start-up programs (Citandro's frame and the bare Qt frame) report to
// the driver, bench_startup, in the same way so that their figures compare.
#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// The start time the driver passes as the first argument: its monotonic clock in ns
// just before it started this process. Without one, now.
qint64 startArgument(int argc, char* argv[]);

// Monotonic clock readings along a start-up, in ns.
struct StartUpMarks {
    qint64 start = 0;       // the driver's reading before it started the process
    qint64 application = 0; // the QApplication constructed: libraries loaded, display connected
    qint64 built = 0;       // every window built and shown, the event loop not yet run
};

// Waits until `shown` is painted and the event loop idle, then prints one line
// "ms=<start to idle> app=<start to application> built=<application to built>
// paint=<built to idle> rss=<KiB> pss=<KiB> private=<KiB>". False on a timeout.
bool reportStartUp(QWidget* shown, const StartUpMarks& marks);

} // namespace bench
