// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and resident memory of Citandro against a bare Qt frame, both measured
// in this run, alternately, on the display in DISPLAY (the real xcb platform).
//   bench_startup [RUNS]        RUNS of each program, 50 if not given
// Each run starts a fresh process and hands it the monotonic clock read just before
// the start; the process reports when its window is painted and its event loop idle.
#include "bench/measure.h"
#include "bench/series.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

using bench::Figures;
using bench::Series;

namespace {

// Starts one program, waits for it, and reads its "key=value ..." lines into one set.
Figures runOnce(const QString& program, const QStringList& extra = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"QT_QPA_PLATFORM"_s); // the real platform, never offscreen
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const qint64 start = bench::monotonicNs();
    process.start(program, QStringList{QString::number(start)} + extra);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qUtf8Printable(program));
        std::exit(1);
    }
    return bench::parseFigures(QString::fromUtf8(process.readAllStandardOutput()));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int warmUp = 2;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString bare = dir + u"/bench_bare_frame"_s;
    const QString citandro = dir + u"/bench_citandro_frame"_s;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("bench_startup: DISPLAY is not set; run it through scripts/bench.sh\n", stderr);
        return 2;
    }

    // Alternated, and the order swapped every round, so that the other load on the
    // machine falls on both programs alike. Every fourth round also opens every window;
    // its memory is compared with the bare frames of those same rounds, because Pss and
    // private memory depend on what the other processes of the moment share.
    Series bareSeries, citandroSeries, everySeries, bareAtEvery;
    for (int i = 0; i < warmUp + runs; ++i) {
        const bool bareFirst = i % 2 == 0;
        const Figures first = runOnce(bareFirst ? bare : citandro);
        const Figures second = runOnce(bareFirst ? citandro : bare);
        if (i < warmUp)
            continue;
        const Figures& bareFigures = bareFirst ? first : second;
        bareSeries.add(bareFigures);
        citandroSeries.add(bareFirst ? second : first);
        if ((i - warmUp) % 4 == 0) {
            everySeries.add(runOnce(citandro, {u"--every-window"_s}));
            bareAtEvery.add(bareFigures);
        }
    }

    std::printf("Start-up: process start -> frame and cover page painted, event loop idle\n");
    std::printf("  DISPLAY=%s (xcb); %d runs of each program, alternated, after %d warm-up runs; medians\n",
                qgetenv("DISPLAY").constData(), runs, warmUp);
    std::printf("  %-28s %-22s %10s %10s %10s\n", "", "time ms (p25-p75)", "VmRSS KiB", "Pss KiB", "private");
    bench::printRow("bare Qt frame", bareSeries, true);
    bench::printRow("Citandro, cover page", citandroSeries, true);
    bench::printRatio("ratio of the medians", citandroSeries, bareSeries, true);
    // Each round's two runs met the same load, so the ratio within a round is steadier.
    QList<double> roundRatios;
    for (qsizetype i = 0; i < runs; ++i)
        roundRatios.append(citandroSeries.values[u"ms"_s][i] / bareSeries.values[u"ms"_s][i]);
    std::printf("  %-28s %.2f (p25-p75 %.2f-%.2f)\n", "time ratio within a round", bench::median(roundRatios),
                bench::quantile(roundRatios, 0.25), bench::quantile(roundRatios, 0.75));
    const double ratio = citandroSeries.median(u"ms"_s) / bareSeries.median(u"ms"_s);
    std::printf("  start-up goal, ratio of the medians at most 1.20: %s\n", ratio <= 1.2 ? "met" : "NOT met");
    std::printf("  where the time goes, medians ms: %14s %14s %16s\n", "to QApplication", "build, show", "paint, idle");
    for (const auto& [what, series] : {std::pair{"bare Qt frame", &bareSeries}, std::pair{"Citandro", &citandroSeries}})
        std::printf("  %-32s %14.1f %14.1f %16.1f\n", what, series->median(u"app"_s), series->median(u"built"_s),
                    series->median(u"paint"_s));
    const double rssRatio = citandroSeries.median(u"rss"_s) / bareSeries.median(u"rss"_s);
    const double pssRatio = citandroSeries.median(u"pss"_s) / bareSeries.median(u"pss"_s);
    std::printf("  memory goal, VmRSS and Pss ratios at most 1.20 with the cover page: %s\n",
                rssRatio <= 1.2 && pssRatio <= 1.2 ? "met" : "NOT met");

    std::printf("\nMemory with every window the menus open at once (%.0f windows besides the cover; %lld runs; medians)\n",
                everySeries.median(u"windows"_s), static_cast<long long>(everySeries.values[u"rss"_s].size()));
    bench::printRow("bare Qt frame, same rounds", bareAtEvery, false);
    bench::printRow("Citandro, every window", everySeries, false);
    bench::printRatio("ratio to the bare frame", everySeries, bareAtEvery, false);
    return 0;
}
