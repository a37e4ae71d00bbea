// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilitybus.h"

#include "menuroute.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace accessibilitybus {

QString missingTools()
{
    if (QStandardPaths::findExecutable(u"dbus-run-session"_s).isEmpty())
        return u"dbus-run-session is missing: run scripts/install-deps.sh --tests"_s;
    // Found, not imported: importing it outside a D-Bus session waits for the bus.
    QProcess probe;
    probe.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import importlib.util, sys; "
                                                 u"sys.exit(importlib.util.find_spec('pyatspi') is None)"_s});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        return u"python3-pyatspi is missing: run scripts/install-deps.sh --tests"_s;
    return {};
}

QJsonObject windowToOpen(const QString& window, const QString& title)
{
    return {{u"window"_s, window},
            {u"title"_s, title},
            {u"menu"_s, QJsonArray::fromStringList(menuroute::captions(menuroute::entryShowing(window)))}};
}

QJsonObject run(const QString& script, const QProcessEnvironment& environment, const QJsonValue& request,
                QString* failure, int timeoutMs)
{
    // The script writes into a file: the bus's own daemons, started on demand, share
    // its standard output.
    QTemporaryDir scratch;
    const QString seenFile = scratch.filePath(u"seen.json"_s);
    QProcess reader;
    reader.setProcessEnvironment(environment);
    // -B: no __pycache__ left in the sources (atspi_drive.py imports atspi_windows.py),
    // where reuse lint would find it in a copy that git does not look after.
    reader.start(u"dbus-run-session"_s, {u"--"_s, u"/usr/bin/python3"_s, u"-B"_s, script,
                                         QStringLiteral(CITANDRO_EXECUTABLE), seenFile});
    if (!reader.waitForStarted()) {
        *failure = u"dbus-run-session did not start"_s;
        return {};
    }
    reader.write(request.isArray() ? QJsonDocument(request.toArray()).toJson()
                                   : QJsonDocument(request.toObject()).toJson());
    reader.closeWriteChannel();
    const bool finished = reader.waitForFinished(timeoutMs);
    if (!finished) {
        reader.kill();
        reader.waitForFinished();
    }
    const QString errors = QString::fromUtf8(reader.readAllStandardError());
    if (!finished || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        *failure = (finished ? u"the bus could not be read: "_s : u"the bus reader did not finish: "_s) + errors;
        return {};
    }
    QFile seen(seenFile);
    if (!seen.open(QIODevice::ReadOnly)) {
        *failure = u"the bus reader wrote nothing: "_s + errors;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(seen.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        *failure = error.errorString();
        return {};
    }
    return document.object();
}

} // namespace accessibilitybus
