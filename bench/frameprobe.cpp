// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/frameprobe.h"

#include "bench/measure.h"
#include "bench/screen.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace bench {

qint64 startArgument(int argc, char* argv[])
{
    // Without a driver's reading the start is this process's own clock reading, so ms and app then
    // count from this call rather than from the process launch.
    return argc > 1 ? std::atoll(argv[1]) : monotonicNs();
}

bool reportStartUp(QWidget* shown, const StartUpMarks& marks)
{
    // A null widget fails the same way as a timeout, and it is checked first so the wait never
    // receives it.
    if (!shown || !waitPaintedAndIdle(shown)) {
        std::fputs("the window was never painted\n", stderr);
        return false;
    }
    // Read once after the wait, so ms and paint end at the same instant and ms equals app + built
    // + paint; for example, app=40, built=100 and paint=60 give ms=200.
    const qint64 idle = monotonicNs();
    const QString line = u"ms=%1 app=%2 built=%3 paint=%4 "_s.arg(milliseconds(marks.start, idle), 0, 'f', 3)
                             .arg(milliseconds(marks.start, marks.application), 0, 'f', 3)
                             .arg(milliseconds(marks.application, marks.built), 0, 'f', 3)
                             .arg(milliseconds(marks.built, idle), 0, 'f', 3)
        + memoryFields(memoryNow());
    std::printf("%s\n", qUtf8Printable(line));
    // Flushed so that a reader of this process's output gets the line now, even when stdout is a
    // pipe and therefore buffered.
    std::fflush(stdout);
    return true;
}

} // namespace bench
