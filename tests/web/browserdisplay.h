// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser as the end-to-end harness's display (harness.h): the page's folder served
// on localhost by a static web server of the test's own (serve.py: the precompressed
// copies, as a host that serves them does), and a
// headless browser on it, driven through its WebDriver by pagedriver.py as a person
// would: key events into the page, the clipboard read through the browser's own
// Clipboard API. The browser belongs to the program under test: launch_browser.cpp
// starts pagedriver.py as the program, and it ends when the page's program ends. The
// engine is pagedriver.py's module of that name (chromium.py, firefox.py, webkit.py), as
// CITANDRO_BROWSER names it.
//
// The page is one window, the browser's: its title is the active window's, the frame's
// or a dialog's drawn over it. The driver maps Driver's windows onto it: the frame's id
// is "page", a window of a title is the page while it carries that title.
#pragma once

#include "harness.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>

class BrowserDriver : public Driver {
public:
    // One command to the page's process (pagedriver.py says which); its value, or an
    // error in *error (also when no page runs).
    QJsonValue command(const QJsonObject& command, QString* error = nullptr) const;

    void keys(const QStringList& names) const override;
    void type(const QString& text) const override;
    QString clipboard() const override { return clipboard(QString()); }
    QString clipboard(const QString& format) const override;
    QString firstWindow(const QString& prefix, int timeoutMs) const override;
    QString windowName(const QString& id) const override;
    QString window(const QString& title) const override;
    QString activeWindow() const override;
    // A click on the page's lower left corner, where the frame has nothing to press: the
    // frame becomes the active window, as a user makes it.
    bool focus(const QString& id) const override;
    QString property(const QString&, const QString&) const override { return {}; }
    QString shownWindows() const override;
    QString topWindows() const override { return {}; }
    bool queuesKeys() const override { return true; }

    // The page's own.
    QString title() const;
    QStringList shown() const; // which parts of the page show: "citandro", "cargando", "terminado"...
    bool controlled() const;   // a service worker serves the page
    QJsonArray requests() const; // every request made so far: url, status, failed
    bool webGL() const;          // the browser gives the page WebGL
    bool turnOnScreenReader() const; // presses Qt's switch for screen readers; false if none
    // The browser's accessibility tree of the page, [{"role", "name"}], or null where the
    // engine does not give it.
    QJsonValue accessible() const;
    QString open() const;      // loads the page again; an error message or empty
    QString screenshot(const QString& path) const;

private:
    friend class BrowserDisplay;
    QString m_socket;
};

class BrowserDisplay : public DisplayServer {
public:
    // The page's folder: CITANDRO_WEB_PAGE, or another.
    explicit BrowserDisplay(const QString& folder = QStringLiteral(CITANDRO_WEB_PAGE)) : m_folder(folder) {}
    ~BrowserDisplay() override { stop(); }
    // Serves the folder, and puts into the environment where the page's process finds
    // the page, its browser profile (kept from one start to the next: a second visit finds
    // what the service worker kept) and the socket its driver listens on.
    QString start(QProcessEnvironment& env) override;
    void stop() override { stopServing(); }
    const Driver* driver() const override { return &m_driver; }
    const BrowserDriver& page() const { return m_driver; }

    QString url() const { return m_url; }
    QString serve();    // the web server, again on the same port; an error message or empty
    void stopServing(); // the web server only: the network is gone for the page
    // What the web server answered so far, in order.
    struct Answer {
        QString path;
        int status;
        QString encoding; // "br", "gzip" or "identity"
        qint64 bytes;     // the body as sent
    };
    QList<Answer> served() const;

    // Starts the page's process in the browser of the environment's display: it opens the
    // page, and ends with the page's program, or with the browser (Stays: in a browser
    // with no WebGL, StaysWithoutWebGL).
    enum Ending { WithTheProgram, Stays, StaysWithoutWebGL };
    static void startPage(QProcess& process, Ending ending = WithTheProgram);
    // The browser engine the page opens in: CITANDRO_BROWSER (each test's, as
    // tests/web/web.cmake registers it once per engine), or chromium.
    static QString engine();

private:
    QString m_folder;
    QString m_url;
    QString m_log; // the web server's answers
    int m_port = 0;
    QProcess m_server;
    BrowserDriver m_driver;
};
