// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frametest.h"

#include "shell/menutable.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Looks up every QAction of the frame with that objectName and returns the first one that has no
// menu of its own, so a submenu's action of the same name is skipped; with none found it logs the
// name and returns null.
QAction* FrameTest::menuAction(const QString& name) const
{
    for (QAction* a : frame->findChildren<QAction*>(name))
        if (!a->menu())
            return a;
    qWarning("no menu entry %s", qPrintable(name));
    return nullptr;
}

void FrameTest::chooseEntry(const QString& name) const
{
    // QAction::trigger emits triggered at once, so the entry's slots have run by the time this
    // returns.
    menuAction(name)->trigger();
}

QWidget* FrameTest::choose(const QString& window) const
{
    // Triggers every Show entry of the menu table that targets the window, then asks the registry
    // for it. The result is null if no entry opened it.
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.action == shell::MenuAction::Show && e.target == window)
            chooseEntry(e.name);
    return frame->registry().find(window);
}

QMdiArea* FrameTest::area() const
{
    return frame->mdiArea();
}

QMdiSubWindow* FrameTest::subWindowOf(QWidget* w)
{
    // Climbs the parent chain from the widget itself; a null widget, or one outside any child
    // window, gives null.
    for (; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

QMdiSubWindow* FrameTest::subWindowOf(const QString& window) const
{
    return subWindowOf(frame->registry().find(window));
}

void FrameTest::initTestCase()
{
    shell::configure(*qApp);
}

void FrameTest::init()
{
    // A new frame for each test function, so no window or state left by one test reaches the next.
    frame = new shell::MainWindow;
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void FrameTest::cleanup()
{
    delete frame;
    // Dialogs are top-level windows of their own: closing the frame leaves them.
    const QWidgetList tops = QApplication::topLevelWidgets();
    // The list is copied into guarded pointers, so a window deleted along with an earlier one
    // reads as null and is not deleted twice.
    for (const QPointer<QWidget>& w : QList<QPointer<QWidget>>(tops.cbegin(), tops.cend()))
        if (w && !w->parent())
            delete w;
    // Runs the deferred deletions of the closed windows before the next test builds its frame.
    testing::settle();
}

namespace testing {

void click(QWidget* window, const QString& button)
{
    QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
}

void typeText(QWidget* target, const QString& text)
{
    // Each character is sent as the event's text with Key_unknown, so a letter beyond ASCII
    // reaches the widget as typed text.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void settle()
{
    // processEvents called here does not run deleteLater requests, so those events are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace testing
