// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program read and driven through the accessibility bus (AT-SPI) as a
// screen reader does it: a pyatspi script, in a D-Bus session of its own, starts the
// program with Qt's AT-SPI bridge always on and does what it is asked.
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>

namespace accessibilitybus {

// What is missing to reach the bus (dbus-run-session, pyatspi), as a message; empty
// when all is there.
QString missingTools();

// What a script needs to open a window from its menu entry: its name, the title it
// shows, and the captions (as the bus gives them, without access keys) from the menu
// bar down to the entry that shows it: {"window", "title", "menu"}.
QJsonObject windowToOpen(const QString& window, const QString& title);

// Runs the script in a D-Bus session of its own, in that environment: the script gets
// the program, a file for what it saw, and the request on its standard input. Returns
// what it wrote into the file; on failure an empty object, with what went wrong in
// *failure (its standard error included).
QJsonObject run(const QString& script, const QProcessEnvironment& environment, const QJsonValue& request,
                QString* failure, int timeoutMs = 240000);

} // namespace accessibilitybus
