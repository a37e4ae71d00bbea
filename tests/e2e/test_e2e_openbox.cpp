// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a virtual display managed by a real window manager (openbox),
// which, unlike the bare X server, draws minimize buttons on every window, reads the
// taskbar hints and decides which window is active. Checked as a desktop user sees
// it: with xprop, xdotool and the clipboard.
#include "desktop.h"
#include "expected.h"
#include "menuroute.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestOnOpenbox : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    QProcess program;
    QString frame; // the frame's window id
    QTemporaryDir scratch;

    void start(const QStringList& arguments = {})
    {
        VirtualDesktop::killLeftover(program);
        frame = desktop.startProgram(program, arguments);
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::cover, 10000);
    }
    void end()
    {
        desktop.focus(frame);
        const QString failure = desktop.endBySalir(program);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    // A menu route, with the frame given the keyboard first.
    void menu(const QList<menuroute::Key>& route)
    {
        desktop.focus(frame);
        desktop.menu(route);
    }
    // A fingerprint of the frame's pixels once its painting has settled (two shots in a
    // row alike), for comparing two runs; empty if it never settled.
    QString frameShot(const QString& name)
    {
        const QString path = scratch.filePath(name + u".png"_s);
        QString previous, shot;
        const bool settled = harness::waitUntil(
            [&] {
                desktop.tool(u"import"_s, {u"-window"_s, frame, path});
                shot = desktop.tool(u"identify"_s, {u"-format"_s, u"%#"_s, path});
                return !shot.isEmpty() && std::exchange(previous, shot) == shot;
            },
            10000, 200);
        return settled ? shot : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        const QString failure = desktop.start({u"openbox"_s, u"--sm-disable"_s});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase()
    {
        VirtualDesktop::killLeftover(program);
        desktop.stop();
    }

    // A test function that failed leaves no program behind: the next starts afresh.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            VirtualDesktop::killLeftover(program);
    }

    // Each help dialog has no taskbar entry, every time it is shown. Minimized from
    // the title bar the window manager draws, it comes back in front and active when
    // its entry is chosen again, still out of the taskbar.
    void dialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::newRow("Acerca de") << expected::about.window << expected::about.title;
        QTest::newRow("Advertencias") << expected::advertencias.window << expected::advertencias.title;
        QTest::newRow("Créditos") << expected::creditos.window << expected::creditos.title;
    }

    void dialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        if (program.state() == QProcess::NotRunning)
            start();
        // Ayuda is reached from its neighbour Ventanas: Archivo, Artículos and Ayuda share A.
        const auto choose = [&] { menu(menuroute::routeToWindow(dialog, menuroute::SharedMenuKey::FromNeighbour)); };
        const QString skip = u"_NET_WM_STATE_SKIP_TASKBAR"_s;

        for (int showing = 1; showing <= 2; ++showing) { // closed and shown again: built afresh
            choose();
            QTRY_VERIFY_WITH_TIMEOUT(!desktop.window(title).isEmpty(), 10000);
            const QString shown = desktop.window(title);
            QVERIFY2(desktop.property(shown, u"_NET_WM_STATE"_s).contains(skip), qPrintable(title));
            QTRY_COMPARE_WITH_TIMEOUT(desktop.activeWindow(), shown, 10000);

            if (desktop.launcher().noMinimizedDialog().isEmpty()) {
                desktop.tool(u"xdotool"_s, {u"windowminimize"_s, u"--sync"_s, shown});
                QTRY_VERIFY_WITH_TIMEOUT(desktop.property(shown, u"WM_STATE"_s).contains(u"Iconic"_s), 10000);
                choose();
                QTRY_VERIFY_WITH_TIMEOUT(desktop.property(shown, u"WM_STATE"_s).contains(u"Normal"_s), 10000);
                QTRY_COMPARE_WITH_TIMEOUT(desktop.activeWindow(), shown, 10000);
                QCOMPARE(desktop.window(title), shown); // the same dialog, not a second one
                QVERIFY2(desktop.property(shown, u"_NET_WM_STATE"_s).contains(skip), qPrintable(title));
            } else if (showing == 1) {
                qInfo("Not minimized: %s", qPrintable(desktop.launcher().noMinimizedDialog()));
            }

            desktop.keys({u"Escape"_s});
            QTRY_VERIFY_WITH_TIMEOUT(desktop.window(title).isEmpty(), 10000);
        }
    }

    // Type, minimize, arrange, switch windows, type again: every text lands after the
    // last, in the first field, and the reference holds them joined.
    void caretStaysAcrossMinimizingAndArranging()
    {
        if (program.state() == QProcess::NotRunning)
            start();
        const QString varios = expected::frameTitle(u"Libro: varios autores"_s);
        const QList<menuroute::Key> libroVarios = menuroute::routeToWindow(u"frmVarios"_s);
        menu(libroVarios); // Libros, &Varios autores: maximized like the cover page
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), varios, 10000);
        desktop.type(u"Ruiz, A., "_s);

        // Minimized from its system menu: a maximized child's icon at the left end of
        // the frame's menu bar, then "Mi&nimizar". The same entry brings it back.
        desktop.tool(u"xdotool"_s, {u"mousemove"_s, u"--window"_s, frame, u"8"_s, u"10"_s, u"click"_s, u"1"_s});
        desktop.keys({u"n"_s});
        QTRY_VERIFY_WITH_TIMEOUT(desktop.windowName(frame) != varios, 10000);
        // Back at its normal size, in front and active: the next text lands after the first.
        menu(libroVarios);
        desktop.type(u"Mena, B. "_s);

        menu(menuroute::route(u"mnuCascade"_s));
        desktop.type(u"y "_s);
        menu(menuroute::route(u"mnuTile"_s));
        desktop.type(u"Soto, C."_s);
        const QList<menuroute::Key> windowList = menuroute::route(u"mnuWindow"_s); // Ventanas, its list of windows:
        menu(windowList + QList<menuroute::Key>{{u"1"_s, false}});                         // the cover page in front
        menu(windowList + QList<menuroute::Key>{{u"2"_s, false}});                         // and back
        desktop.type(u" (comps.)"_s);

        desktop.keys({u"Tab"_s});
        desktop.fillComposeAndCopy({u"2001"_s, u"Voces del agua"_s, u"Lima"_s, u"Editorial Río"_s});
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(),
                                  u"Ruiz, A., Mena, B. y Soto, C. (comps.) (2001). Voces del agua. Lima: Editorial Río."_s,
                                  10000);
        end();
    }

    // The program takes no command line: Qt's own options have no effect. The style
    // sheet named is a pipe with no writer, so opening it would hang the start; the
    // frame looks exactly as it does with no argument, menus on the left.
    void commandLineIsIgnored()
    {
        start();
        const QString plain = frameShot(u"plain"_s);
        end();

        const QString pipe = scratch.filePath(u"style.qss"_s);
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        start({u"-stylesheet"_s, pipe, u"-reverse"_s, u"-style"_s, u"windows"_s});
        const QString withOptions = frameShot(u"options"_s);
        // Nobody holds the pipe open for reading.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        const int error = errno;
        if (writer >= 0)
            ::close(writer);
        QCOMPARE(writer, -1);
        QCOMPARE(error, ENXIO);
        QVERIFY(!plain.isEmpty());
        QCOMPARE(withOptions, plain);
        end();
    }

    // Started with an empty argument vector, not even its own name (execve allows it;
    // Linux then passes one empty argument), the program runs as it always does, and
    // the desktop still tells its windows by their class, as the launcher names it.
    void emptyArgumentVector()
    {
        if (const QString cannot = desktop.launcher().noEmptyArgumentVector(); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        start();
        const QString named = desktop.property(frame, u"WM_CLASS"_s);
        end();
        QCOMPARE(named, u"WM_CLASS(STRING) = \"citandro\", \"Citandro\""_s);

        VirtualDesktop::killLeftover(program);
        frame = desktop.startProgram(program, {}, Launcher::NoArgumentVector);
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::cover, 10000);
        QCOMPARE(desktop.property(frame, u"WM_CLASS"_s), named);
        end();
    }
};

QTEST_GUILESS_MAIN(TestOnOpenbox)
#include "test_e2e_openbox.moc"
