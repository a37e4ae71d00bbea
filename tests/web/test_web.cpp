// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only the page has (scripts/web.sh builds it), in a headless browser: the notice
// that the program ended, with its button to open it again; a second visit with no
// network, served by the service worker; not one request to another origin, nor one
// that failed. The program itself is tested in the page by the end-to-end tests
// (tests/e2e, built against launch_browser.cpp: tests/web/web.cmake).
#include "browserdisplay.h"
#include "desktop.h"
#include "expected.h"
#include "menuroute.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Loading and starting a 10 MB program in software WebGL on a busy machine.
constexpr int startTimeout = 180000;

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
    void open()
    {
        page.setProcessEnvironment(desktop.environment());
        BrowserDisplay::startPage(page, BrowserDisplay::Stays);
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

    void init() { open(); }
    void cleanup() { harness::finish(page); }
    void cleanupTestCase() { desktop.stop(); }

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
