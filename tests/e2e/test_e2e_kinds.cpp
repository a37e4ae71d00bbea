// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every reference kind on the real program, by keyboard alone: chosen from the menus by
// its access keys, its fields typed, the reference composed and copied, read back from
// the clipboard by another process; then closed, and reopened empty; and typed with its
// example, against the example's reference written out. Run against the
// program of this machine, against citandro.exe under Wine and against the page in a browser.
#include "desktop.h"
#include "examples.h"
#include "expected.h"
#include "menuroute.h"
#include "programtest.h"
#include "references/catalogue.h"
#include "references/compose.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEveryKind : public ProgramTest {
    Q_OBJECT

    // The kind chosen from the menus, its fields typed in tab order, composed and copied:
    // the clipboard holds `reference`. Its "Salir" brings the cover page back.
    void composeIn(const QString& window, const QStringList& texts, const QString& reference)
    {
        const QList<menuroute::Key> route = menuroute::routeToWindow(window);
        QVERIFY(!route.isEmpty());
        desktop.menu(route);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::frameTitle(references::findKind(window)->caption),
                                  10000);
        desktop.fillComposeAndCopy(texts);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.clipboard(), reference, 30000);
        desktop.keys({u"Tab"_s, u"space"_s}); // "Salir": the cover page is back in front
        QTRY_COMPARE_WITH_TIMEOUT(desktop.windowName(frame), expected::cover, 10000);
    }

private Q_SLOTS:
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
        const references::Kind& kind = *references::findKind(window);
        QStringList texts;
        QHash<QString, QString> values;
        for (const references::Field& f : kind.fields) {
            texts << (texts.isEmpty() ? u"Peña & <Núñez>, "_s : QString()) + f.name.mid(3) + u" 1"_s;
            values.insert(f.name, texts.last());
        }
        composeIn(window, texts, references::compose(kind.composition, values));
        if (QTest::currentTestFailed())
            return;
        composeIn(window, QStringList(kind.fields.size(), QString()), references::compose(kind.composition, {}));
    }

    void example_data()
    {
        examples::addRows(examples::kinds());
    }

    // Typed with its example (accents included), each kind gives the example's reference
    // as it is written out in tests/examples.cpp.
    void example()
    {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QHash<QString, QString> values = examples::valuesOf(input);
        QStringList texts;
        for (const references::Field& f : references::findKind(window)->fields)
            texts << values.value(f.name);
        composeIn(window, texts, expected);
    }
};

QTEST_GUILESS_MAIN(TestEveryKind)
#include "test_e2e_kinds.moc"
