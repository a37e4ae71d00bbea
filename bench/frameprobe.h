// What the two start-up programs (Citandro's frame and the bare Qt frame) report to
// the driver, bench_startup, in the same way so that their figures compare.
#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// The start time the driver passes as the first argument: its monotonic clock in ns
// just before it started this process. Without one, now.
qint64 startArgument(int argc, char* argv[]);

// Waits until `shown` is painted and the event loop idle, then prints one line
// "ms=<since startNs> rss=<KiB> pss=<KiB> private=<KiB>". False on a timeout.
bool reportStartUp(QWidget* shown, qint64 startNs);

} // namespace bench
