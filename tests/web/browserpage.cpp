// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserpage.h"

#include "harness.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

// Debian's own Python, which has python3-selenium, whatever comes first in PATH.
const QString python = u"/usr/bin/python3"_s;

} // namespace

QString BrowserPage::start(const QString& folder)
{
    m_folder = folder;
    { // a port nobody uses now
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return u"no free port on localhost"_s;
        m_port = probe.serverPort();
    }
    m_url = u"http://localhost:%1/"_s.arg(m_port);
    if (const QString failure = serve(); !failure.isEmpty())
        return failure;
    // The driver answers one JSON line per command on standard output. Keeping standard error
    // apart keeps its messages out of those lines, and command() reads them when no answer comes.
    m_driver.setProcessChannelMode(QProcess::SeparateChannels);
    m_driver.setReadChannel(QProcess::StandardOutput);
    // The driver gets its script, the page's address and the temporary profile folder as
    // arguments.
    m_driver.start(python, {QStringLiteral(PAGEDRIVER_SCRIPT), m_url, m_profile.path()});
    if (!m_driver.waitForStarted(10000))
        return u"the page driver did not start: "_s + m_driver.errorString();
    // The browser is up when the driver answers its first command.
    QString error;
    // The first title command doubles as the readiness check, so its error, or an empty string, is
    // what start() returns.
    command(QJsonObject{{u"do"_s, u"title"_s}}, &error);
    return error;
}

void BrowserPage::stop()
{
    if (m_driver.state() == QProcess::Running) {
        m_driver.write("{\"do\": \"quit\"}\n");
        // After the quit command, the driver gets 20 s to exit on its own before harness::finish
        // ends it.
        if (!m_driver.waitForFinished(20000))
            harness::finish(m_driver);
    }
    // The server is stopped even when the driver was no longer running.
    stopServing();
}

QString BrowserPage::serve()
{
    // Merged channels let the loop below find the "Serving HTTP" banner whichever stream Python
    // prints it on. The -u flag makes Python print it unbuffered.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(python, {u"-u"_s, u"-m"_s, u"http.server"_s, u"--bind"_s, u"127.0.0.1"_s,
                            u"--directory"_s, m_folder, QString::number(m_port)});
    if (!m_server.waitForStarted(10000))
        return u"the web server did not start"_s;
    const QDeadlineTimer deadline(20000);
    QByteArray said;
    // Waits up to 20 s in 500 ms steps, and stops early if the server exits. Everything it said
    // becomes the error message when the banner never came.
    while (!said.contains("Serving HTTP") && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(500);
        said += m_server.readAll();
    }
    return said.contains("Serving HTTP") ? QString() : u"the web server said: "_s + QString::fromUtf8(said);
}

void BrowserPage::stopServing() { harness::finish(m_server); }

QJsonValue BrowserPage::command(const QJsonObject& command, QString* error)
{
    // Reads the server's request log so that it does not pile up unread.
    if (m_server.state() == QProcess::Running)
        m_server.readAll(); // its log of requests, not kept
    m_driver.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    // Headless Chromium in software on a busy machine: a command may take long.
    const QDeadlineTimer deadline(120000);
    // Waits for a whole answer line, at most 120 s, and stops early if the driver exits.
    while (!m_driver.canReadLine() && !deadline.hasExpired() && m_driver.state() == QProcess::Running)
        m_driver.waitForReadyRead(1000);
    if (!m_driver.canReadLine()) {
        if (error)
            *error = u"the page driver gave no answer: "_s + QString::fromUtf8(m_driver.readAllStandardError());
        return {};
    }
    // An answer is an object with "ok", "error" and "value"; on success *error is set to empty.
    const QJsonObject answer = QJsonDocument::fromJson(m_driver.readLine()).object();
    if (error)
        *error = answer.value(u"ok"_s).toBool() ? QString() : answer.value(u"error"_s).toString();
    return answer.value(u"value"_s);
}

QString BrowserPage::open()
{
    QString error;
    command(QJsonObject{{u"do"_s, u"open"_s}}, &error);
    return error;
}

void BrowserPage::keys(const QStringList& names)
{
    command(QJsonObject{{u"do"_s, u"keys"_s}, {u"keys"_s, QJsonArray::fromStringList(names)}});
}

void BrowserPage::type(const QString& text)
{
    // Empty text sends no command at all.
    if (!text.isEmpty())
        command(QJsonObject{{u"do"_s, u"type"_s}, {u"text"_s, text}});
}

QString BrowserPage::title() { return command(QJsonObject{{u"do"_s, u"title"_s}}).toString(); }

QString BrowserPage::clipboard()
{
    QString error;
    const QJsonValue text = command(QJsonObject{{u"do"_s, u"clipboard"_s}}, &error);
    // Wrapping the error in angle brackets makes a test that compares copied text fail with the
    // error visible.
    return error.isEmpty() ? text.toString() : u"<"_s + error + u">"_s;
}

QString BrowserPage::clipboardHtml()
{
    QString error;
    const QJsonValue html = command(QJsonObject{{u"do"_s, u"clipboardhtml"_s}}, &error);
    return error.isEmpty() ? html.toString() : u"<"_s + error + u">"_s;
}

QStringList BrowserPage::shown()
{
    QStringList parts;
    // A value that is not an array yields an empty list.
    for (const QJsonValue& part : command(QJsonObject{{u"do"_s, u"shown"_s}}).toArray())
        parts << part.toString();
    return parts;
}

bool BrowserPage::controlled() { return command(QJsonObject{{u"do"_s, u"controlled"_s}}).toBool(); }

QJsonArray BrowserPage::requests() { return command(QJsonObject{{u"do"_s, u"requests"_s}}).toArray(); }

QString BrowserPage::screenshot(const QString& path)
{
    QString error;
    command(QJsonObject{{u"do"_s, u"screenshot"_s}, {u"path"_s, path}}, &error);
    return error;
}

void BrowserPage::fillComposeAndCopy(const QStringList& fields)
{
    // type() skips empty text, so an empty field only costs a Tab to the next one.
    for (const QString& text : fields) {
        type(text);
        keys({u"Tab"_s});
    }
    keys({u"space"_s});                               // "Resultado ->"
    keys({u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s}); // past the result box and "Borrar" to "Copiar"
}
