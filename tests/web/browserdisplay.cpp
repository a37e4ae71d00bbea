// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserdisplay.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// Debian's own Python, which has python3-selenium, whatever comes first in PATH.
const QString python = u"/usr/bin/python3"_s;
// The only window id the driver hands out; every window method maps the single browser page onto
// it.
const QString pageId = u"page"_s;

} // namespace

// ---- The driver: commands to the page's process -------------------------------------------

QJsonValue BrowserDriver::command(const QJsonObject& command, QString* error) const
{
    // A fresh local connection for each command, to the socket BrowserDisplay::start names and the
    // page's process listens on.
    QLocalSocket socket;
    socket.connectToServer(m_socket);
    // If nothing listens within 2 s, no page runs; the value is undefined and the error says so.
    if (!socket.waitForConnected(2000)) {
        if (error)
            *error = u"no page runs: "_s + socket.errorString();
        return {};
    }
    // One compact JSON object ended by a newline: one command per line, and one answer line is
    // read back.
    socket.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    // A browser drawing in software on a busy machine: a command may take long.
    const QDeadlineTimer deadline(120000);
    // Waits up to 120 s in 1 s steps, and stops early once the page's process closes the
    // connection.
    while (!socket.canReadLine() && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(1000);
    if (!socket.canReadLine()) {
        if (error)
            *error = u"the page gave no answer"_s;
        return {};
    }
    // Text that is not a JSON object becomes an empty object, so "ok" reads false and "value" is
    // undefined.
    const QJsonObject answer = QJsonDocument::fromJson(socket.readLine()).object();
    if (error)
        *error = answer.value(u"ok"_s).toBool() ? QString() : answer.value(u"error"_s).toString();
    return answer.value(u"value"_s);
}

void BrowserDriver::keys(const QStringList& names) const
{
    // Any error is ignored; the key names go as a JSON array.
    command(QJsonObject{{u"do"_s, u"keys"_s}, {u"keys"_s, QJsonArray::fromStringList(names)}});
}

void BrowserDriver::type(const QString& text) const
{
    // Empty text sends no command at all.
    if (!text.isEmpty())
        command(QJsonObject{{u"do"_s, u"type"_s}, {u"text"_s, text}});
}

QString BrowserDriver::clipboard(const QString& format) const
{
    // Any value that is not a string, a failed command included, comes back as empty text.
    return command(QJsonObject{{u"do"_s, u"clipboard"_s}, {u"format"_s, format}}).toString();
}

// The frame: once the program shows in the page (not the page's loading notice, which
// carries the program's name as well).
QString BrowserDriver::firstWindow(const QString& prefix, int timeoutMs) const
{
    // Polled every 250 ms: shown() must be exactly ["citandro"], so a page that still shows its
    // loading notice, e.g. ["citandro", "cargando"], does not count.
    const bool shown = harness::waitUntil(
        [&] { return this->shown() == QStringList{u"citandro"_s} && title().startsWith(prefix); }, timeoutMs, 250);
    return shown ? pageId : QString();
}

QString BrowserDriver::windowName(const QString& id) const
{
    return id == pageId ? title() : QString();
}

QString BrowserDriver::window(const QString& title) const
{
    // The title is used as a regular expression that must match the whole page title: "Citandro"
    // does not match "Citandro - x".
    const QRegularExpression whole(QRegularExpression::anchoredPattern(title));
    return shown() == QStringList{u"citandro"_s} && whole.match(this->title()).hasMatch() ? pageId : QString();
}

QString BrowserDriver::activeWindow() const
{
    return shown() == QStringList{u"citandro"_s} ? pageId : QString();
}

bool BrowserDriver::focus(const QString& id) const
{
    // Per the header, x 3 and y -3 place the click at the lower left corner; the method returns
    // false whether or not the click was sent.
    if (id == pageId)
        command(QJsonObject{{u"do"_s, u"click"_s}, {u"x"_s, 3}, {u"y"_s, -3}});
    return false;
}

QString BrowserDriver::shownWindows() const
{
    // For example "Citandro (citandro, cargando)".
    return title() + u" ("_s + shown().join(u", "_s) + u')';
}

QString BrowserDriver::title() const
{
    return command(QJsonObject{{u"do"_s, u"title"_s}}).toString();
}

QStringList BrowserDriver::shown() const
{
    QStringList parts;
    for (const QJsonValue& part : command(QJsonObject{{u"do"_s, u"shown"_s}}).toArray())
        parts << part.toString();
    return parts;
}

bool BrowserDriver::controlled() const
{
    return command(QJsonObject{{u"do"_s, u"controlled"_s}}).toBool();
}

QJsonArray BrowserDriver::requests() const
{
    return command(QJsonObject{{u"do"_s, u"requests"_s}}).toArray();
}

bool BrowserDriver::webGL() const
{
    return command(QJsonObject{{u"do"_s, u"webgl"_s}}).toBool();
}

bool BrowserDriver::turnOnScreenReader() const
{
    return command(QJsonObject{{u"do"_s, u"screenreader"_s}}).toBool();
}

QJsonValue BrowserDriver::accessible() const
{
    return command(QJsonObject{{u"do"_s, u"accessible"_s}});
}

QString BrowserDriver::open() const
{
    // An empty error means the page loaded.
    QString error;
    command(QJsonObject{{u"do"_s, u"open"_s}}, &error);
    return error;
}

QString BrowserDriver::screenshot(const QString& path) const
{
    QString error;
    command(QJsonObject{{u"do"_s, u"screenshot"_s}, {u"path"_s, path}}, &error);
    return error;
}

// ---- The display: the web server, and where the page's process finds it --------------------

QString BrowserDisplay::start(QProcessEnvironment& env)
{
    // What the engine needs besides, its module says when the page's process starts it.
    if (const QString missing = harness::missingTool({python}); !missing.isEmpty())
        return missing;
    { // a port nobody uses now
        // Listening on any port lets the system pick a free one; the probe closes at the end of
        // the block so that serve.py can bind the port.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return u"no free port on localhost"_s;
        m_port = probe.serverPort();
    }
    m_url = u"http://localhost:%1/"_s.arg(m_port);
    // The socket, the log and the browser profile all live under the environment's
    // XDG_RUNTIME_DIR.
    const QString runtime = env.value(u"XDG_RUNTIME_DIR"_s);
    m_driver.m_socket = runtime + u"/page.socket"_s;
    m_log = runtime + u"/served.log"_s;
    // startPage reads these three variables back from the process environment, so start must fill
    // the environment before a page's process is started with it.
    env.insert(u"CITANDRO_PAGE_URL"_s, m_url);
    env.insert(u"CITANDRO_PAGE_PROFILE"_s, runtime + u"/browser-profile"_s);
    env.insert(u"CITANDRO_PAGE_SOCKET"_s, m_driver.m_socket);
    return serve();
}

QString BrowserDisplay::serve()
{
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(python, {QStringLiteral(SERVE_SCRIPT), u"--directory"_s, m_folder, u"--port"_s,
                            QString::number(m_port), u"--log"_s, m_log});
    // Started is not yet serving: the port is probed below.
    if (!m_server.waitForStarted(10000))
        return u"the web server did not start"_s;
    // Serving once it takes a connection.
    const bool serving = harness::waitUntil(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            // A server that has exited also ends the wait; the check below then reports it as
            // never serving.
            return probe.waitForConnected(200) || m_server.state() != QProcess::Running;
        },
        20000, 100);
    return serving && m_server.state() == QProcess::Running ? QString() : u"the web server never served"_s;
}

void BrowserDisplay::stopServing()
{
    harness::finish(m_server);
}

QList<BrowserDisplay::Answer> BrowserDisplay::served() const
{
    QList<Answer> answers;
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return answers;
    while (!log.atEnd()) {
        // Each line holds four fields separated by blanks: path, status, encoding, bytes; e.g.
        // "/index.html 200 br 1234". A line with any other count, such as a path containing a
        // blank, is skipped.
        const QStringList fields = QString::fromUtf8(log.readLine()).trimmed().split(u' ');
        if (fields.size() == 4)
            answers.append({fields[0], fields[1].toInt(), fields[2], fields[3].toLongLong()});
    }
    return answers;
}

QString BrowserDisplay::engine()
{
    // With CITANDRO_BROWSER unset, the page opens in chromium.
    return qEnvironmentVariable("CITANDRO_BROWSER", u"chromium"_s);
}

void BrowserDisplay::startPage(QProcess& process, Ending ending)
{
    const QProcessEnvironment env = process.processEnvironment();
    QStringList arguments{QStringLiteral(PAGEDRIVER_SCRIPT),
                          u"--engine"_s, engine(),
                          u"--url"_s, env.value(u"CITANDRO_PAGE_URL"_s),
                          u"--profile"_s, env.value(u"CITANDRO_PAGE_PROFILE"_s),
                          u"--socket"_s, env.value(u"CITANDRO_PAGE_SOCKET"_s)};
    // Both Stays and StaysWithoutWebGL keep the browser open after the program ends; only the
    // second one also turns WebGL off.
    if (ending != WithTheProgram)
        arguments << u"--stay"_s;
    if (ending == StaysWithoutWebGL)
        arguments << u"--no-webgl"_s;
    process.start(python, arguments);
}
