#include "bench/frameprobe.h"

#include "bench/measure.h"
#include "bench/screen.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace bench {

qint64 startArgument(int argc, char* argv[])
{
    return argc > 1 ? std::atoll(argv[1]) : monotonicNs();
}

bool reportStartUp(QWidget* shown, qint64 startNs)
{
    if (!shown || !waitPaintedAndIdle(shown)) {
        std::fputs("the window was never painted\n", stderr);
        return false;
    }
    const qint64 idleNs = monotonicNs();
    const QString line = u"ms=%1 "_s.arg(milliseconds(startNs, idleNs), 0, 'f', 3) + memoryFields(memoryNow());
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
    return true;
}

} // namespace bench
