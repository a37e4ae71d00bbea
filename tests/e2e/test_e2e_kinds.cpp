// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every reference kind on the real program, by keyboard alone: chosen from the menus by
// its access keys, its fields typed, the reference composed and copied, read back from
// the clipboard by another process; then closed, and reopened empty. Run against the
// program of this machine and against citandro.exe under Wine.
#include "desktop.h"
#include "menuroute.h"
#include "references/catalogue.h"
#include "references/compose.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEveryKind : public QObject {
    Q_OBJECT

    VirtualDesktop desktop; // a bare X server
    QProcess program;
    QString frame;

    void closeKind()
    {
        desktop.keys({u"Tab"_s, u"space"_s}); // "Salir": the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), u"Citandro - [Portada]"_s, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString failure = desktop.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        frame = desktop.startProgram(program);
        QVERIFY2(!frame.isEmpty(), "the frame never appeared");
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), u"Citandro - [Portada]"_s, 20000);
    }

    void cleanupTestCase()
    {
        if (program.state() == QProcess::Running) {
            desktop.focus(frame);
            const QString failure = desktop.endBySalir(program);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        VirtualDesktop::killLeftover(program);
        desktop.stop();
    }

    void kind_data()
    {
        QTest::addColumn<QString>("window");
        // Alt with the menu bar's access key, or Alt alone and the key shared by several
        // menus pressed once for each menu before; then the entries' keys down the
        // submenus, Return after a key several entries share (menuroute.h).
        for (const references::Kind& kind : references::catalogue())
            QTest::newRow(qPrintable(kind.window)) << kind.window;
    }

    // Each field holds its own text, the first one letters beyond ASCII and markup
    // characters; the clipboard holds the kind's reference of exactly those texts.
    // Reopened, the window composes the reference of empty fields.
    void kind()
    {
        QFETCH(QString, window);
        const QList<menuroute::Key> route = menuroute::routeToWindow(window);
        QVERIFY2(program.state() == QProcess::Running, "the program ended early");
        QVERIFY(!route.isEmpty());
        const references::Kind& kind = *references::findKind(window);
        const QString title = u"Citandro - [%1]"_s.arg(kind.caption);

        QStringList texts;
        QHash<QString, QString> values;
        for (const references::Field& f : kind.fields) {
            texts << (texts.isEmpty() ? u"Peña & <Núñez>, "_s : QString()) + f.name.mid(3) + u" 1"_s;
            values.insert(f.name, texts.last());
        }
        desktop.focus(frame);
        desktop.menu(route);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), title, 10000);
        desktop.fillComposeAndCopy(texts);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), references::compose(kind.composition, values), 30000);
        closeKind();

        desktop.menu(route);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), title, 10000);
        desktop.fillComposeAndCopy(QStringList(kind.fields.size(), QString()));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), references::compose(kind.composition, {}), 30000);
        closeKind();
    }
};

QTEST_GUILESS_MAIN(TestEveryKind)
#include "test_e2e_kinds.moc"
