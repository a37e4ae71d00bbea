// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only the page has (scripts/web.sh builds it), in a headless browser: what a first
// visit downloads, as served; the notice that the program ended, with its button to open
// it again; a second visit with no network, served by the service worker; not one request
// to another origin, nor one that failed; the fields as the browser's accessibility tree
// gives them to a screen reader; the page in a browser with no WebGL. The program itself
// is tested in the page by the end-to-end tests (tests/e2e, built against
// launch_browser.cpp: tests/web/web.cmake).
#include "browserdisplay.h"
#include "desktop.h"
#include "expected.h"
#include "menuroute.h"
#include "references/catalogue.h"
#include "references/spoken.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Loading and starting a 10 MB program on a busy machine.
constexpr int startTimeout = 180000;

// What a first visit downloads, as served, with brotli and with gzip alone: the goal, and
// the most it may grow to until the goal is reached (docs/performance.md says where the
// bytes go).
constexpr qint64 mib = 1024 * 1024;
constexpr qint64 goalWithBrotli = 3 * mib;
constexpr qint64 goalWithGzip = 4 * mib;
constexpr qint64 mostWithBrotli = 3 * mib + mib / 2;
constexpr qint64 mostWithGzip = 4 * mib + mib / 2;

} // namespace

class TestWebPage : public QObject {
    Q_OBJECT

    VirtualDesktop desktop;
    BrowserDisplay* browser = nullptr;
    QProcess page; // the browser with the page, kept open when the program ends

    const BrowserDriver& driver() const { return browser->page(); }

    // Each test function opens the page in a browser of its own, on the profile that the
    // ones before used (a visit finds what the service worker kept), and waits for the
    // program's cover page.
    void open(BrowserDisplay::Ending browserKind = BrowserDisplay::Stays)
    {
        page.setProcessEnvironment(desktop.environment());
        BrowserDisplay::startPage(page, browserKind);
        QVERIFY2(page.waitForStarted(), "the browser did not start");
        QTRY_COMPARE_WITH_TIMEOUT(driver().shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(driver().title(), expected::cover, startTimeout);
    }

    // Every request the page made so far went to its own origin and succeeded.
    void ownOriginAndAnswered()
    {
        const QJsonArray all = driver().requests();
        QVERIFY(!all.isEmpty());
        for (const QJsonValue& value : all) {
            const QJsonObject request = value.toObject();
            const QString url = request.value(u"url"_s).toString();
            if (url.startsWith(u"data:"_s) || url.startsWith(u"blob:"_s))
                continue;
            QVERIFY2(url.startsWith(browser->url()), qPrintable(u"to another origin: "_s + url));
            QVERIFY2(request.value(u"failed"_s).toString().isEmpty(),
                     qPrintable(url + u" failed: "_s + request.value(u"failed"_s).toString()));
            const int status = request.value(u"status"_s).toInt();
            QVERIFY2(status >= 200 && status < 400, qPrintable(url + u": status "_s + QString::number(status)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(CITANDRO_WEB_PAGE "/index.html")),
                 "no page in " CITANDRO_WEB_PAGE ": build it with scripts/web.sh");
        auto display = std::make_unique<BrowserDisplay>();
        browser = display.get();
        const QString failure = desktop.start(std::move(display));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "withoutWebGL") != 0)
            open();
    }
    void cleanup() { harness::finish(page); }
    void cleanupTestCase() { desktop.stop(); }

    // The first visit: the page's files, each once, the program's code and script as the
    // brotli copies; the goal is 3 MiB in all, and 4 MiB with gzip alone (the .gz copies
    // of the same files). The service worker takes what it keeps from the browser's
    // cache, not from the network again.
    void firstVisit()
    {
        // WebKitGTK asks for brotli only over HTTPS; the tests serve plain HTTP.
        const bool brotliAsked = BrowserDisplay::engine() != u"webkit"_s;
        QTRY_VERIFY_WITH_TIMEOUT(driver().controlled(), 60000);
        qint64 brotli = 0, gzip = 0;
        QSet<QString> downloaded;
        for (const BrowserDisplay::Answer& answer : browser->served()) {
            QVERIFY2(answer.status == 200 || answer.status == 304,
                     qPrintable(answer.path + u": "_s + QString::number(answer.status)));
            if (answer.status != 200)
                continue;
            QVERIFY2(!downloaded.contains(answer.path), qPrintable(u"downloaded twice: "_s + answer.path));
            downloaded.insert(answer.path);
            brotli += answer.bytes;
            const QString file = QStringLiteral(CITANDRO_WEB_PAGE) + (answer.path == u"/"_s ? u"/index.html"_s : answer.path);
            gzip += QFileInfo::exists(file + u".gz"_s) ? QFileInfo(file + u".gz"_s).size() : answer.bytes;
            if (answer.path.endsWith(u".wasm"_s) || answer.path.endsWith(u".js"_s))
                QCOMPARE(answer.encoding, brotliAsked ? u"br"_s : u"gzip"_s);
        }
        QVERIFY(downloaded.contains(u"/citandro.wasm"_s));
        qInfo("A first visit downloads %lld bytes with brotli (%.2f MiB), %lld with gzip alone (%.2f MiB)", brotli,
              double(brotli) / mib, gzip, double(gzip) / mib);
        QVERIFY2(gzip <= mostWithGzip, qPrintable(QString::number(gzip)));
        QEXPECT_FAIL("", "4.48 MiB with gzip yet", Continue);
        QVERIFY2(gzip <= goalWithGzip, qPrintable(QString::number(gzip)));
        if (!brotliAsked)
            QSKIP("WebKitGTK asks for brotli over HTTPS only, and the tests serve plain HTTP");
        QVERIFY2(brotli <= mostWithBrotli, qPrintable(QString::number(brotli)));
        QEXPECT_FAIL("", "Qt's code and its style's pictures: 3.49 MiB with brotli yet", Continue);
        QVERIFY2(brotli <= goalWithBrotli, qPrintable(QString::number(brotli)));
    }

    // Salir: the program ends and the page says so, its button to open it again focused;
    // Enter opens it again.
    void endedPage()
    {
        driver().keys(menuroute::salir());
        QTRY_COMPARE_WITH_TIMEOUT(driver().shown(), QStringList{u"terminado"_s}, 20000);
        QCOMPARE(driver().title(), expected::program);
        driver().keys({u"Return"_s});
        QTRY_COMPARE_WITH_TIMEOUT(driver().shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(driver().title(), expected::cover, startTimeout);
    }

    // With the web server gone, the page opens again from what the service worker kept.
    void offline()
    {
        QTRY_VERIFY_WITH_TIMEOUT(driver().controlled(), 60000);
        browser->stopServing();
        const QString opened = driver().open();
        const QString served = browser->serve(); // for the functions after this one
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QVERIFY2(served.isEmpty(), qPrintable(served));
        QTRY_COMPARE_WITH_TIMEOUT(driver().shown(), QStringList{u"citandro"_s}, startTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(driver().title(), expected::cover, startTimeout);
        driver().keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(driver().title() != expected::cover, 20000);
        ownOriginAndAnswered(); // the offline visit's answered by the service worker
    }

    // Every request the page made, an entry window opened, went to its own origin and
    // succeeded.
    void requests()
    {
        driver().keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(driver().title() != expected::cover, 20000);
        ownOriginAndAnswered();
    }

    // What a screen reader is given in the page once its user turns Qt's mirror on: every
    // field of Entrada típica a text box named as on the desktop, its result box, its
    // buttons, the menu it came from.
    void accessible()
    {
        QVERIFY(driver().turnOnScreenReader());
        driver().keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(driver().title() != expected::cover, 20000);
        const references::Kind* kind = references::findKind(u"frmTipica"_s);
        QVERIFY(kind);
        QJsonValue tree;
        const auto has = [&tree](const QString& role, const QString& name) {
            for (const QJsonValue& node : tree.toArray())
                if (node[u"role"_s].toString() == role && node[u"name"_s].toString() == name)
                    return true;
            return false;
        };
        const QString lastField = references::spokenName(*kind, kind->fields.size() - 1);
        // The mirror grows as the window's widgets show.
        QTRY_VERIFY_WITH_TIMEOUT((tree = driver().accessible(), tree.isNull() || has(u"textbox"_s, lastField)), 20000);
        if (tree.isNull())
            QSKIP("This browser engine gives no accessibility tree to its WebDriver");
        for (qsizetype i = 0; i < kind->fields.size(); ++i)
            QVERIFY2(has(u"textbox"_s, references::spokenName(*kind, i)), qPrintable(references::spokenName(*kind, i)));
        QVERIFY(has(u"textbox"_s, u"Resultado"_s));
        // The buttons as the desktop names them ("Resultado ->" said as "Resultado").
        for (const QString& name : {u"Resultado"_s, u"Borrar"_s, u"Copiar resutlado al portapapeles"_s, u"Salir"_s})
            QVERIFY2(has(u"button"_s, name), qPrintable(name));
        // The menu the window was opened from, as the keyboard reached it.
        QVERIFY(has(u"menuitem"_s, u"Libros"_s));
        // A label is read as text, not as a text box of its own.
        QVERIFY(has(u"StaticText"_s, kind->fields.first().label));
    }

    // Where the browser gives no WebGL (blocked, an old graphics card, a virtual machine),
    // the page opens all the same, and the program answers.
    void withoutWebGL()
    {
        open(BrowserDisplay::StaysWithoutWebGL);
        QVERIFY(!driver().webGL());
        driver().keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(driver().title() != expected::cover, 20000);
        driver().keys(menuroute::keys(expected::about.entry, menuroute::SharedMenuKey::FromNeighbour));
        QTRY_COMPARE_WITH_TIMEOUT(driver().title(), expected::aboutTitle, 20000);
        QCOMPARE(driver().shown(), QStringList{u"citandro"_s});
    }

    // Not a check: the page with an entry window and a dialog over it, to look at.
    void screenshot()
    {
        driver().keys(menuroute::keys(u"mnuTipica"_s));
        QTRY_VERIFY_WITH_TIMEOUT(driver().title() != expected::cover, 20000);
        driver().type(u"Peña, Ñ."_s);
        driver().keys(menuroute::keys(expected::about.entry, menuroute::SharedMenuKey::FromNeighbour));
        QTRY_COMPARE_WITH_TIMEOUT(driver().title(), expected::aboutTitle, 20000);
        QTest::qWait(1000); // drawn
        const QString path = QDir::current().absoluteFilePath(u"web-page.png"_s);
        QCOMPARE(driver().screenshot(path), QString());
        qInfo("The page with an entry window and a dialog: %s", qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(TestWebPage)
#include "test_web.moc"
