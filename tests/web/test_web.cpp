// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro's page (scripts/web.sh builds it) in Debian's headless Chromium, driven by key
// events alone: every kind chosen from the menus by their access keys, typed (accents
// included), composed and copied, and read back through the browser's Clipboard API
// against the literal examples; the help dialogs opened and closed by Enter and Esc;
// Salir ending the program for the page to say so and open it again; a second visit with
// no network served by the service worker; and not one request to another origin, nor
// one that failed.
#include "browserpage.h"
#include "examples.h"
#include "menuroute.h"
#include "references/catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

const QString cover = u"Citandro - [Portada]"_s;
// Loading and starting a 10 MB program in software WebGL on a busy machine.
constexpr int startTimeout = 180000;

// Ayuda by Alt with the letter of the menu before it, then Right, as the desktop's tests
// choose the help dialogs: after Alt alone, Artículos opens at the first A, and a
// second A pressed in its open menu finds no entry there and stays.
constexpr auto dialogRoute = menuroute::SharedMenuKey::FromNeighbour;

} // namespace

class TestWebPage : public QObject {
    Q_OBJECT

    BrowserPage page;

    void backToCover()
    {
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), cover, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(PAGE_DIR "/index.html")),
                 "no page in " PAGE_DIR ": build it with scripts/web.sh");
        const QString failure = page.start(QStringLiteral(PAGE_DIR));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString opened = page.open();
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), cover, startTimeout);
    }

    void cleanupTestCase() { page.stop(); }

    void kind_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("expected");
        for (const examples::Example& example : examples::kinds()) {
            const references::Kind* kind = references::findKind(example.window);
            QVERIFY(kind);
            const QHash<QString, QString> values = examples::valuesOf(example.input);
            QStringList fields;
            for (const references::Field& f : kind->fields)
                fields << values.value(f.name);
            QTest::newRow(qPrintable(example.window))
                << example.window << menuroute::keysToWindow(example.window) << fields
                << example.expected;
        }
    }

    // Chosen by its access keys, its fields typed in tab order, composed and copied: the
    // browser's clipboard holds exactly the example's reference. Its "Salir" brings the
    // cover back.
    void kind()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        QVERIFY(!keys.isEmpty());
        page.keys(keys);
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), u"Citandro - [%1]"_s.arg(references::findKind(window)->caption), 20000);
        page.fillComposeAndCopy(fields);
        QTRY_COMPARE_WITH_TIMEOUT(page.clipboard(), expected, 20000);
        page.keys({u"Tab"_s, u"space"_s}); // "Salir"
        backToCover();
    }

    // The 7th edition chosen from its menu: a journal article (two italic parts) copied
    // as plain text and as HTML with its italics, in one clipboard item; then the 5th
    // edition again.
    void apa7CopiesWithItalics()
    {
        const QString window = u"frmRevpagdis"_s;
        const references::Kind& kind = *references::findKind(window, references::Norm::Apa7);
        QString input, expected;
        for (const examples::Example& e : examples::kindsApa7())
            if (e.window == window)
                input = e.input, expected = e.expected;
        QStringList fields;
        for (const references::Field& f : kind.fields)
            fields << examples::valuesOf(input).value(f.name);
        page.keys(menuroute::keys(u"mnuApa7"_s));
        page.keys(menuroute::keysToWindow(window));
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), u"Citandro - [%1 (APA 7)]"_s.arg(kind.caption), 20000);
        page.fillComposeAndCopy(fields);
        QTRY_COMPARE_WITH_TIMEOUT(page.clipboard(), examples::unmarked(expected), 20000);
        QTextDocument html;
        html.setHtml(page.clipboardHtml());
        QString marked;
        for (QTextBlock block = html.firstBlock(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                marked += it.fragment().charFormat().fontItalic() ? u'*' + it.fragment().text() + u'*'
                                                                  : it.fragment().text();
        QCOMPARE(marked.replace(u"**"_s, QString()).trimmed(), expected);
        page.keys({u"Tab"_s, u"space"_s}); // "Salir"
        page.keys(menuroute::keys(u"mnuApa5"_s));
        backToCover();
    }

    void dialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        for (const char* entry : {"mnuQuees", "mnuAdvertencias", "mnuCreditos", "mnuNovedades"})
            for (const char* key : {"Return", "Escape"})
                QTest::addRow("%s %s", entry, key) << QString::fromLatin1(entry) << QString::fromLatin1(key);
    }

    // A help dialog opens over the frame, becomes the active window, and closes by Enter
    // or by Esc, the frame active again.
    void dialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        page.keys(menuroute::keys(entry, dialogRoute));
        QTRY_VERIFY_WITH_TIMEOUT(page.title() != cover && !page.title().isEmpty(), 20000);
        page.keys({key});
        backToCover();
    }

    // Not a check: the page with an entry window and a dialog over it, to look at.
    void screenshot()
    {
        page.keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.title() != cover, 20000);
        page.type(u"Peña, Ñ."_s);
        page.keys(menuroute::keys(u"mnuQuees"_s, dialogRoute));
        QTRY_VERIFY_WITH_TIMEOUT(!page.title().startsWith(u"Citandro - ["_s), 20000);
        QTest::qWait(1000); // drawn
        const QString path = QDir::current().absoluteFilePath(u"web-page.png"_s);
        QCOMPARE(page.screenshot(path), QString());
        qInfo("The page with an entry window and a dialog: %s", qPrintable(path));
        page.keys({u"Escape"_s});
        QTRY_VERIFY_WITH_TIMEOUT(page.title().startsWith(u"Citandro - ["_s), 20000); // the entry window stays for Salir
    }

    // Salir: the program ends and the page says so, its button to open it again focused;
    // Enter opens it again.
    void salir()
    {
        page.keys(menuroute::salir());
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), QStringList{u"terminado"_s}, 20000);
        QCOMPARE(page.title(), u"Citandro"_s);
        page.keys({u"Return"_s});
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), cover, startTimeout);
    }

    // With the web server gone, the page opens again from what the service worker kept.
    void offline()
    {
        QTRY_VERIFY_WITH_TIMEOUT(page.controlled(), 60000);
        page.stopServing();
        const QString opened = page.open();
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(page.title(), cover, startTimeout);
        page.keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(page.title() != cover, 20000);
        const QString failure = page.serve();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Every request the page made went to its own origin and succeeded (the offline
    // visit's were answered by the service worker).
    void requests()
    {
        const QJsonArray all = page.requests();
        QVERIFY(!all.isEmpty());
        for (const QJsonValue& value : all) {
            const QJsonObject request = value.toObject();
            const QString url = request.value(u"url"_s).toString();
            if (url.startsWith(u"data:"_s) || url.startsWith(u"blob:"_s))
                continue;
            QVERIFY2(url.startsWith(page.url()), qPrintable(u"to another origin: "_s + url));
            QVERIFY2(request.value(u"failed"_s).toString().isEmpty(),
                     qPrintable(url + u" failed: "_s + request.value(u"failed"_s).toString()));
            const int status = request.value(u"status"_s).toInt();
            QVERIFY2(status >= 200 && status < 400, qPrintable(url + u": status "_s + QString::number(status)));
        }
    }
};

QTEST_GUILESS_MAIN(TestWebPage)
#include "test_web.moc"
