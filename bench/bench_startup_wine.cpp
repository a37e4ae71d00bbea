// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and resident memory of the Windows citandro.exe under Wine against a
// bare Qt frame built for Windows with the same toolchain, static Qt and options, both
// measured in this run, alternately, on the display in DISPLAY and the Wine prefix in
// WINEPREFIX (scripts/windows.sh --bench provides both).
//   bench_startup_wine BARE_FRAME_EXE CITANDRO_EXE [RUNS]     RUNS of each, 30 if not given
// A Windows program cannot hand back what it sees from inside, so both are measured
// alike from outside: from the start of `wine PROGRAM` to its first window visible on
// the X display (polled every 2 ms), then, a second later, the memory of
// that process as /proc gives it (Wine runs the program in the process it starts).
#include "bench/measure.h"
#include "bench/series.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The display, asked directly: a poll costs a few round trips, not a process.
class Display {
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        m_pidAtom = atom ? atom->atom : XCB_ATOM_NONE;
        std::free(atom);
    }
    ~Display() { xcb_disconnect(m_connection); }
    bool usable() const { return !xcb_connection_has_error(m_connection) && m_pidAtom != XCB_ATOM_NONE; }

    // True once the process shows a top-level window that is mapped (Wine sets _NET_WM_PID).
    bool showsWindow(qint64 pid) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        bool found = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, children[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr);
            found = property && xcb_get_property_value_length(property) == 4
                && *static_cast<const quint32*>(xcb_get_property_value(property)) == quint32(pid);
            std::free(property);
        }
        std::free(tree);
        return found;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

bench::Figures runOnce(const Display& display, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const qint64 start = bench::monotonicNs();
    process.start(u"wine"_s, QStringList{program} + arguments);
    if (!process.waitForStarted()) {
        std::fprintf(stderr, "wine did not start %s\n", qUtf8Printable(program));
        std::exit(1);
    }
    const QDeadlineTimer deadline(60000);
    while (!display.showsWindow(process.processId())) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "%s never showed a window\n", qUtf8Printable(program));
            std::exit(1);
        }
        QThread::msleep(2);
    }
    const qint64 shown = bench::monotonicNs();
    QThread::msleep(1000); // painted, and idle again
    const bench::Memory memory = bench::memoryOf(QString::number(process.processId()));
    process.kill();
    process.waitForFinished();
    QThread::msleep(500); // Wine's server done with the ended process before the next start
    bench::Figures figures = bench::parseFigures(bench::memoryFields(memory));
    figures[u"ms"_s] = bench::milliseconds(start, shown);
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("WINEPREFIX")) {
        std::fputs("usage: bench_startup_wine BARE_FRAME_EXE CITANDRO_EXE [RUNS], with DISPLAY and WINEPREFIX set;"
                   " scripts/windows.sh --bench runs it\n", stderr);
        return 2;
    }
    const QString bare = QString::fromLocal8Bit(argv[1]);
    const QString citandro = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 30;
    const int warmUp = 2;
    const Display display;
    if (!display.usable()) {
        std::fputs("bench_startup_wine: cannot reach the display\n", stderr);
        return 2;
    }
    // The bare frame reports and ends once painted unless told to stay; its first
    // argument is the start time it would report from, unused here.
    const QStringList bareArguments{u"0"_s, u"--stay"_s};

    // Alternated, the order swapped every round, so that the load falls on both alike.
    bench::Series bareSeries, citandroSeries;
    QList<double> roundRatios;
    for (int i = 0; i < warmUp + runs; ++i) {
        const bool bareFirst = i % 2 == 0;
        const bench::Figures first = bareFirst ? runOnce(display, bare, bareArguments) : runOnce(display, citandro, {});
        const bench::Figures second = bareFirst ? runOnce(display, citandro, {}) : runOnce(display, bare, bareArguments);
        if (i < warmUp)
            continue;
        const bench::Figures& b = bareFirst ? first : second;
        const bench::Figures& c = bareFirst ? second : first;
        bareSeries.add(b);
        citandroSeries.add(c);
        roundRatios.append(c[u"ms"_s] / b[u"ms"_s]);
    }

    std::printf("Start-up under Wine: `wine PROGRAM` started -> its first window visible on X; memory 1 s later\n");
    std::printf("  DISPLAY=%s, %s; %d runs of each program, alternated, after %d warm-up runs; medians\n",
                qgetenv("DISPLAY").constData(), qUtf8Printable(QString::fromLocal8Bit(qgetenv("WINEPREFIX"))), runs,
                warmUp);
    std::printf("  %-28s %-22s %10s %10s %10s\n", "", "time ms (p25-p75)", "VmRSS KiB", "Pss KiB", "private");
    bench::printRow("bare Qt frame (.exe)", bareSeries, true);
    bench::printRow("citandro.exe, cover page", citandroSeries, true);
    bench::printRatio("ratio of the medians", citandroSeries, bareSeries, true);
    std::printf("  %-28s %.2f (p25-p75 %.2f-%.2f)\n", "time ratio within a round", bench::median(roundRatios),
                bench::quantile(roundRatios, 0.25), bench::quantile(roundRatios, 0.75));
    const double time = citandroSeries.median(u"ms"_s) / bareSeries.median(u"ms"_s);
    const double rss = citandroSeries.median(u"rss"_s) / bareSeries.median(u"rss"_s);
    std::printf("  goals, time ratio at most 1.15: %s; VmRSS ratio at most 1.10: %s\n", time <= 1.15 ? "met" : "NOT met",
                rss <= 1.10 ? "met" : "NOT met");
    return 0;
}
