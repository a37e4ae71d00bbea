// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the widget tests share: a frame built as the program builds it, one for each
// test function, and the few ways a test drives the windows.
#pragma once

#include "shell/mainwindow.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QMdiArea;
class QMdiSubWindow;

class FrameTest : public QObject {
    Q_OBJECT
protected:
    QPointer<shell::MainWindow> frame;

    // The menu entry of that objectName (an entry, not a submenu), as the user chooses it.
    QAction* menuAction(const QString& name) const;
    void chooseEntry(const QString& name) const;
    // Chooses the menu entry that shows that window (the menu table's), as a click on it
    // does; returns the window, once open.
    QWidget* choose(const QString& window) const;

    QMdiArea* area() const;
    // The child window that holds that widget, or that window of the registry; null if none.
    static QMdiSubWindow* subWindowOf(QWidget* w);
    QMdiSubWindow* subWindowOf(const QString& window) const;

protected Q_SLOTS:
    void initTestCase(); // configured as the program configures itself
    void init();         // a new frame, shown
    void cleanup();      // the frame gone, with every window still open
};

namespace testing {

// A control of a window by its objectName; a missing one is named in the log.
template <typename T>
T* child(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

// A button of a window, clicked with the mouse.
void click(QWidget* window, const QString& button);

// Types text key by key, letters beyond ASCII included (QTest::keyClicks takes ASCII only).
void typeText(QWidget* target, const QString& text);

// Lets closed windows be deleted.
void settle();

} // namespace testing
