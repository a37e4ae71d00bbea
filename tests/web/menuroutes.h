// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a person types to choose a menu entry, derived from the program's menu table.
#pragma once

#include <QString>
#include <QStringList>

namespace menuroutes {

// Alt with the menu bar's access key, then the entries' keys down the submenus. A key
// that several entries of one menu share marks the next of them at each press, and
// Return chooses; on the menu bar, after Alt alone, it opens the next menu that has it.
QStringList keysFor(const QString& entryName);

// The entry that shows the window of that name ("frmTipica" -> "mnuTipica"); empty if none.
QString entryShowing(const QString& window);

} // namespace menuroutes
