// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro's page in a browser, for the end-to-end tests: the page's folder served on
// localhost by a static web server of the test's own (python3's http.server), and
// Debian's headless Chromium on it, driven through its WebDriver by pagedriver.py as a
// person would: key events into the page, the clipboard read through the browser's own
// Clipboard API. The server can be stopped and started again on the same address, so
// that a second visit finds no network.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class BrowserPage {
public:
    ~BrowserPage() { stop(); }

    // Serves `folder` and starts the browser (not yet on the page). Returns an error
    // message, empty when both run.
    QString start(const QString& folder);
    void stop();
    QString serve();    // the web server, again on the same port; an error message or empty
    void stopServing(); // the web server only: the network is gone for the page
    QString url() const { return m_url; }

    // One command to the driver (pagedriver.py); its value, or an error in *error.
    QJsonValue command(const QJsonObject& command, QString* error = nullptr);

    QString open();                     // loads the page; an error message or empty
    void keys(const QStringList& names); // "alt+l", "Tab", "space", "Return", "Escape", "e"
    void type(const QString& text);     // each character a key press, accents included
    QString title();                    // the page's: the active window's while the program runs
    QString clipboard();                // exactly, blanks kept; an error shows as "<...>"
    QString clipboardHtml();            // its HTML, empty if none; an error shows as "<...>"
    QStringList shown();                // which parts of the page show: "citandro", "terminado"...
    bool controlled();                  // a service worker serves the page
    QJsonArray requests();              // every request made so far: url, status, failed
    QString screenshot(const QString& path);

    // In an entry window: types the fields in tab order from the focus, composes, copies.
    void fillComposeAndCopy(const QStringList& fields);

private:
    QProcess m_server;
    QProcess m_driver;
    QTemporaryDir m_profile;
    QString m_folder;
    QString m_url;
    int m_port = 0;
};
