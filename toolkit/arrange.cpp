// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/arrange.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>

namespace toolkit {

namespace {

// The open children that take part in an arrangement, the front one first.
QList<QMdiSubWindow*> arrangedWindows(QMdiArea* area)
{
    QList<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            windows.append(*it);
    return windows;
}

// One above the other, each the full width of the area, sharing its height.
// (QMdiArea::tileSubWindows() makes a grid, which is not this.)
void tileHorizontally(QMdiArea* area, const QRect& space)
{
    // The front window goes at the top, as the platform's own tiling does.
    const QList<QMdiSubWindow*> windows = arrangedWindows(area);
    if (windows.isEmpty())
        return;

    QMdiSubWindow* active = area->activeSubWindow();
    const int height = space.height() / int(windows.size());
    int top = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // The last one takes what the division left over.
        const int h = i + 1 == windows.size() ? space.height() - top : height;
        windows[i]->setGeometry(0, top, space.width(), h);
        top += h;
    }
    if (active)
        area->setActiveSubWindow(active);
}

// Qt's cascade gives each window the size it asks for; a window larger than the area
// (the cover page) would run past it, its close box out of view. Each one is cut
// to the area, so every title bar and close box can be seen and reached.
void cascade(QMdiArea* area, const QRect& space)
{
    area->cascadeSubWindows();
    for (QMdiSubWindow* sub : arrangedWindows(area)) {
        QRect g = sub->geometry();
        g.setRight(std::min(g.right(), space.right()));
        g.setBottom(std::min(g.bottom(), space.bottom()));
        sub->setGeometry(g);
    }
}

} // namespace

void arrange(QMdiArea* area, Arrangement how)
{
    // The area scrolls when a window runs past it. Arranging starts from the area
    // scrolled home and fills all of it, as it is once the arranged windows no longer
    // need scroll bars: so no strip is left where the scroll bars were, and nothing
    // moves when they go.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    // A maximized child shows its buttons in the frame's menu bar; back at its normal
    // size it takes them away, and the menu bar, and so the area, may change height.
    // Measure the area once the frame has laid itself out again.
    for (QMdiSubWindow* sub : arrangedWindows(area))
        if (sub->isMaximized())
            sub->showNormal();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect space(QPoint(0, 0), area->maximumViewportSize());
    if (how == Arrangement::Cascade)
        cascade(area, space);
    else
        tileHorizontally(area, space);
}

} // namespace toolkit
