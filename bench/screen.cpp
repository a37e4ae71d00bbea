// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/screen.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace bench {

namespace {

class PaintWatch : public QObject {
public:
    // Set by any paint event that reaches the watched widget; it is never reset.
    bool painted = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false lets the widget still handle the paint event itself.
        return false;
    }
};

// Runs a nested loop until the dispatcher is about to block with `ready()` true.
template <typename Ready>
bool runUntilIdle(Ready ready, int timeoutMs)
{
    QEventLoop loop;
    bool timedOut = false;
    // aboutToBlock fires each time the dispatcher has nothing left to do, so ready() is tested
    // only once pending events are drained. The loop as context disconnects the handler when the
    // loop is destroyed.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (ready())
                             loop.quit();
                     });
    // When the timer fires first, it marks the run as timed out, so the caller gets false.
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

} // namespace

bool waitPaintedAndIdle(QWidget* widget, int timeoutMs)
{
    PaintWatch watch;
    // The widget may be deleted while the nested loop runs; the guard then keeps removeEventFilter
    // from touching a destroyed object.
    QPointer<QWidget> guard(widget);
    widget->installEventFilter(&watch);
    const bool ok = runUntilIdle([&] { return watch.painted; }, timeoutMs);
    if (guard)
        widget->removeEventFilter(&watch);
    return ok;
}

void waitIdle()
{
    // The condition is always true, so the loop quits at the first moment it would block; a
    // timeout is ignored.
    runUntilIdle([] { return true; }, 30000);
}

void settle(int milliseconds)
{
    QEventLoop loop;
    // Events and timers are handled during the wait, and the idle wait afterwards drains anything
    // that is still pending.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    waitIdle();
}

} // namespace bench
