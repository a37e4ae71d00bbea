// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a person types to choose a menu entry, derived from the program's menu table.
#pragma once

#include <QString>
#include <QStringList>

namespace menuroutes {

// Alt with the menu bar's access key, then the entries' keys down the submenus. A key
// that several entries of one menu share marks the next of them at each press, and
// Return chooses. On the menu bar, Alt with a shared key opens the first menu that has
// it, and Right moves on to the next menus: in Qt 6.4's WebAssembly platform, Alt alone
// does not give the menu bar the keyboard as it does on a desktop.
QStringList keysFor(const QString& entryName);

// The entry that shows the window of that name ("frmTipica" -> "mnuTipica"); empty if none.
QString entryShowing(const QString& window);

} // namespace menuroutes
