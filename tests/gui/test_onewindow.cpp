// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the program has (the reference kinds, the guide, the cover page, the
// three help dialogs) is shown once: chosen again while open it is the same window,
// back in front, active, its texts kept. Closed, in every way the window offers, it is
// gone (unloaded, not only hidden), and the next choice builds it afresh; the cover
// page, once closed, does not come back from any menu.
#include "frametest.h"
#include "references/catalogue.h"
#include "shell/menutable.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testing::child;
using testing::click;

namespace {

const QString cover = u"frmSplash"_s;
const QString guide = u"frmCuerpo"_s;
const QStringList dialogs{u"frmAbout"_s, u"frmAdvert"_s, u"frmCreditos"_s, u"frmNovedades"_s};

// Every window of the program: those its menus show, and the cover page it starts with.
QStringList everyWindow()
{
    QStringList windows;
    for (const references::Kind& kind : references::catalogue())
        windows << kind.window;
    return windows << guide << cover << dialogs;
}

// The visible top-level windows of that name.
int openCopies(const QString& name)
{
    int copies = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        copies += w->objectName() == name && w->isVisible();
    return copies;
}

} // namespace

class TestOneWindow : public FrameTest {
    Q_OBJECT

    // The window, shown as the user gets it: the cover page as the program starts, the
    // others from their menu entries.
    QWidget* open(const QString& window) const
    {
        return window == cover ? frame->registry().show(cover) : choose(window);
    }

    // The child windows in the frame that show that one (its caption).
    int childCopies(QWidget* w) const
    {
        const QString title = subWindowOf(w)->windowTitle();
        int copies = 0;
        for (QMdiSubWindow* sub : area()->subWindowList())
            copies += sub->windowTitle() == title;
        return copies;
    }

private Q_SLOTS:
    void init()
    {
        FrameTest::init();
        frame->registry().show(cover); // as the program starts
        testing::settle();
    }

    // The rows name every window the menus show, and the cover page.
    void everyWindowHasItsRows()
    {
        QStringList shown{cover};
        for (const shell::MenuEntry& e : shell::menuTable())
            if (e.action == shell::MenuAction::Show)
                shown << e.target;
        shown.sort();
        QStringList windows = everyWindow();
        windows.sort();
        QCOMPARE(windows, shown);
    }

    // Chosen again while open, with another window in front (for a dialog, the frame,
    // or the dialog minimized, as window managers offer for any window): the same
    // window, back in front and active, its texts kept; and so however often it is shown.
    void shownOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("minimized");
        for (const QString& window : everyWindow()) {
            QTest::newRow(qPrintable(window)) << window << false;
            if (dialogs.contains(window))
                QTest::addRow("%s, minimized", qPrintable(window)) << window << true;
        }
    }
    void shownOnce()
    {
        QFETCH(QString, window);
        QFETCH(bool, minimized);
        QWidget* w = open(window);
        QVERIFY(w);
        const references::Kind* kind = references::findKind(window);
        const QString first = kind ? kind->fields.first().name : QString();
        if (kind)
            child<QLineEdit>(w, first)->setText(u"sigue"_s);

        if (w->isWindow()) { // a help dialog
            QVERIFY(QTest::qWaitForWindowActive(w));
            if (minimized)
                w->showMinimized();
            frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame));
        } else { // another child in front
            const QString other = window == u"frmTipica"_s ? u"frmTesis"_s : u"frmTipica"_s;
            frame->registry().show(other);
            QVERIFY(area()->activeSubWindow() != subWindowOf(w));
        }

        const int children = area()->subWindowList().size();
        QCOMPARE(open(window), w);
        QCOMPARE(area()->subWindowList().size(), children);
        if (w->isWindow()) {
            QVERIFY(!w->isMinimized());
            QTRY_COMPARE(QApplication::activeWindow(), w);
            QCOMPARE(openCopies(window), 1);
        } else {
            QCOMPARE(area()->activeSubWindow(), subWindowOf(w));
            QCOMPARE(childCopies(w), 1);
        }
        if (kind)
            QCOMPARE(child<QLineEdit>(w, first)->text(), u"sigue"_s);

        for (int i = 0; i < 50; ++i)
            QCOMPARE(frame->registry().show(window), w);
        QCOMPARE(area()->subWindowList().size(), children);
        if (kind)
            QCOMPARE(child<QLineEdit>(w, first)->text(), u"sigue"_s);
    }

    // Closed in each way the window offers: an entry window by "Salir" or its close box;
    // the guide and the cover page by their close box; a dialog by Enter or Esc wherever
    // the focus is, by "OK" or its close box. Then the next choice builds it afresh.
    void builtAfreshAfterClosing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const QString& window : everyWindow()) {
            QStringList ways{u"close box"_s};
            if (references::findKind(window))
                ways.prepend(u"Salir"_s);
            else if (dialogs.contains(window))
                ways = {u"Return"_s, u"Enter"_s, u"Escape"_s, u"Return, focus away"_s, u"Escape, focus away"_s,
                        u"OK"_s, u"close box"_s};
            for (const QString& how : ways)
                QTest::addRow("%s, %s", qPrintable(window), qPrintable(how)) << window << how;
        }
    }
    void builtAfreshAfterClosing()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        QPointer<QWidget> w = open(window);
        QVERIFY(w);
        const references::Kind* kind = references::findKind(window);
        if (kind) { // texts and a reference, which the new window does not have
            for (const references::Field& f : kind->fields)
                child<QLineEdit>(w, f.name)->setText(u"sigue"_s);
            click(w, u"cmdResultado"_s);
            QVERIFY(!child<QPlainTextEdit>(w, u"txtResultado"_s)->toPlainText().isEmpty());
        }

        if (w->isWindow()) { // a help dialog: its keys, wherever the focus is
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* ok = w->findChild<QPushButton*>(u"cmdOK"_s);
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target && w->isAncestorOf(target));
            if (how.endsWith(u"focus away"_s)) {
                ok->clearFocus(); // the keys reach the dialog itself
                target = w;
            }
            if (how.startsWith(u"Return"_s))
                QTest::keyClick(target, Qt::Key_Return);
            else if (how == u"Enter"_s)
                QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
            else if (how.startsWith(u"Escape"_s))
                QTest::keyClick(target, Qt::Key_Escape);
            else if (how == u"OK"_s)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                w->close();
        } else if (how == u"Salir"_s) {
            click(w, u"cmdSalir"_s);
        } else {
            subWindowOf(w)->close();
        }
        QVERIFY(!frame->registry().find(window));
        QTRY_VERIFY(!w); // unloaded, not only hidden

        if (window == cover) { // no menu brings it back
            for (QAction* a : frame->findChildren<QAction*>())
                if (!a->menu() && a->objectName() != u"mnuSalir"_s)
                    a->trigger();
            QVERIFY(!frame->registry().find(cover));
            return;
        }
        QWidget* fresh = choose(window);
        QVERIFY(fresh && fresh->isVisible());
        if (fresh->isWindow())
            QCOMPARE(openCopies(window), 1);
        else
            QCOMPARE(childCopies(fresh), 1);
        if (kind) { // empty
            for (const references::Field& f : kind->fields)
                QVERIFY2(child<QLineEdit>(fresh, f.name)->text().isEmpty(), qPrintable(f.name));
            QVERIFY(child<QPlainTextEdit>(fresh, u"txtResultado"_s)->toPlainText().isEmpty());
        }
        if (window == guide) { // whole again
            QCOMPARE(fresh->findChildren<QLabel*>().size(), 14);
            QCOMPARE(fresh->findChild<QLabel*>(u"Label14"_s)->text(), u"(Oe, 1999, Cap. 3)"_s);
        }
    }

    // Every entry that shows a window opens it, and all of them stay open side by side,
    // one of each: the cover page plus one child of each, and each dialog once.
    void allOpenOneOfEach()
    {
        int children = 0;
        for (const shell::MenuEntry& e : shell::menuTable()) {
            if (e.action != shell::MenuAction::Show || !frame->registry().knows(e.target))
                continue;
            chooseEntry(e.name);
            QWidget* w = frame->registry().find(e.target);
            QVERIFY2(w, qPrintable(e.target));
            QCOMPARE(w->objectName(), e.target);
            chooseEntry(e.name);
            QCOMPARE(frame->registry().find(e.target), w);
            if (w->isWindow())
                QCOMPARE(openCopies(e.target), 1);
            else
                ++children;
        }
        QVERIFY(children >= 1);
        QCOMPARE(area()->subWindowList().size(), 1 + children);
    }
};

QTEST_MAIN(TestOneWindow)
#include "test_onewindow.moc"
