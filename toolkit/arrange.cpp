// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/arrange.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace toolkit {

namespace {

// One above the other, each the full width of the area, sharing its height.
// (QMdiArea::tileSubWindows() makes a grid, which is not this.)
void tileHorizontally(QMdiArea* area)
{
    // The front window goes at the top, as the platform's own tiling does.
    QList<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized())
            windows.append(*it);
    if (windows.isEmpty())
        return;

    QMdiSubWindow* active = area->activeSubWindow();
    const QRect space = area->viewport()->rect();
    const int height = space.height() / int(windows.size());
    int top = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        // The last one takes what the division left over.
        const int h = i + 1 == windows.size() ? space.height() - top : height;
        sub->setGeometry(0, top, space.width(), h);
        top += h;
    }
    if (active)
        area->setActiveSubWindow(active);
}

} // namespace

void arrange(QMdiArea* area, Arrangement how)
{
    if (how == Arrangement::Cascade)
        area->cascadeSubWindows();
    else
        tileHorizontally(area);
}

void end()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace toolkit
