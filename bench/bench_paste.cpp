// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Huge pastes through the clipboard, as a user makes them with Ctrl+V: words into the
// first field of the first kind, and one run of letters without a blank into its result
// box. Prints how long the window stays frozen by the paste, how long it then takes to
// answer each key press, click and caret repaint, and the peak resident memory.
//   bench_paste [MB]     10 if not given (MB = 2^20 characters)
#include "bench/measure.h"
#include "bench/program.h"
#include "bench/screen.h"
#include "references/catalogue.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype megabyte = qsizetype(1) << 20;

// Sends the press and its release with sendEvent, so the widget has handled both before this
// returns; `text` is given only where the key inserts a character.
void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// `at` is in the target's own coordinates; the release carries no held button, as the end of a
// real click does.
void click(QWidget* target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// Milliseconds from `act` until `painted` has been painted and the event loop is idle.
template <typename Act>
double answer(QWidget* painted, Act act)
{
    // The clock starts before `act`, so the time covers the handling of the event and the repaint
    // it causes, up to the idle loop.
    const qint64 start = bench::monotonicNs();
    act();
    bench::waitPaintedAndIdle(painted, 600000);
    return bench::milliseconds(start, bench::monotonicNs());
}

double mib(qint64 kib)
{
    // KiB to MiB: 2048 KiB gives 2.0.
    return double(kib) / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    // A size that is not a number gives 0 from atoi and so 1 MB, 1,048,576 characters; 10 MB is
    // 10,485,760.
    const qsizetype size = (argc > 1 ? std::max(1, std::atoi(argv[1])) : 10) * megabyte;
    QApplication app(argc, argv);
    shell::MainWindow* frame = bench::startProgram(app);
    QWidget* window = frame->registry().show(references::catalogue().first().window);
    bench::waitPaintedAndIdle(window);
    // The first line edit found among the window's children is the field every step below acts on.
    auto* field = window->findChildren<QLineEdit*>().first();
    auto* result = window->findChild<QPlainTextEdit*>(u"txtResultado"_s);

    const QString word = u"palabra "_s;
    // "palabra " has 8 characters, and a multiple of 2^20 divides by 8, so for 10 MB the text is
    // 1,310,720 words and exactly `size` characters.
    const QString words = word.repeated(size / word.size());
    // Read before the clipboard holds the text, so the peak below counts the clipboard's copy as
    // well as the field's.
    const bench::Memory before = bench::memoryNow();
    std::printf("A paste of %.1f MB of words into %s (MB = 2^20 characters)\n", double(words.size()) / megabyte,
                qUtf8Printable(field->objectName()));
    std::printf("  %s; ms from the event to the field painted and the event loop idle\n",
                qgetenv("DISPLAY").constData());

    QApplication::clipboard()->setText(words);
    field->setFocus();
    // Lets the focus change settle, so the paste's time holds no work left over from it.
    bench::waitIdle();
    const double paste = answer(field, [&] { press(field, Qt::Key_V, Qt::ControlModifier); });
    // Reports whether the field holds every pasted character, in order.
    std::printf("  %-34s %10.1f   %s\n", "Ctrl+V, once", paste, field->text() == words ? "exact" : "NOT EXACT");

    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const QList<Step> steps = {
        {"key: a letter typed", [&] { press(field, Qt::Key_X, Qt::NoModifier, u"x"_s); }},
        {"key: BackSpace", [&] { press(field, Qt::Key_Backspace); }},
        {"key: Home", [&] { press(field, Qt::Key_Home); }},
        {"key: End", [&] { press(field, Qt::Key_End); }},
        {"click in the field", [&] { click(field, field->rect().center()); }},
        {"repaint (as the caret blinks)", [&] { field->update(); }},
    };
    // Each step runs five times on the text left by the steps before: five letters typed at the
    // caret, then five BackSpaces that take them away again.
    for (const Step& step : steps) {
        QList<double> times;
        for (int r = 0; r < 5; ++r)
            times.append(answer(field, step.act));
        std::printf("  %-34s %10.1f   (median of 5; slowest %.1f)\n", step.name, bench::median(times),
                    *std::max_element(times.cbegin(), times.cend()));
        // Flushed so each row shows while the slower steps still run.
        std::fflush(stdout);
    }
    const bench::Memory after = bench::memoryNow();
    // The text is one byte a character as UTF-8, so its size in KiB is characters / 1024; a peak
    // 200 MiB above `before` with a 10 MiB text prints 20.0 times.
    std::printf("  resident memory, MiB: before %.1f, after %.1f, peak %.1f; peak - before = %.1f times the text"
                " (%.1f MiB as UTF-8)\n",
                mib(before.rssKiB), mib(after.rssKiB), mib(after.peakRssKiB),
                double(after.peakRssKiB - before.rssKiB) / (double(words.size()) / 1024.0), double(words.size()) / megabyte);

    // Empties the field so its text plays no part in the paste into the result box.
    field->clear();
    bench::waitIdle();
    // A million letters with no blank for a line to end at.
    const QString run(1000000, u'x');
    QApplication::clipboard()->setText(run);
    result->setFocus();
    bench::waitIdle();
    // Timed on the viewport, where the result box paints its text.
    const double resultPaste = answer(result->viewport(), [&] { press(result, Qt::Key_V, Qt::ControlModifier); });
    std::printf("\nA paste of a run of %lld letters without a blank into txtResultado\n",
                static_cast<long long>(run.size()));
    std::printf("  %-34s %10.1f\n", "Ctrl+V, once", resultPaste);
    const double typed = answer(result->viewport(), [&] { press(result, Qt::Key_X, Qt::NoModifier, u"x"_s); });
    std::printf("  %-34s %10.1f\n", "key: a letter typed", typed);
    return 0;
}
