// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro inside a benchmark: started as main() starts it, and the menu entries that
// open its windows.
#pragma once

#include <QList>

class QApplication;

namespace shell {
class MainWindow;
struct MenuEntry;
} // namespace shell

namespace bench {

// Starts the program as main() does and waits until the cover page is painted and the
// event loop idle. The frame deletes itself when it is closed.
shell::MainWindow* startProgram(QApplication& app);

// The entries of the menu table that show a window of the frame, in menu order.
QList<const shell::MenuEntry*> windowEntries(shell::MainWindow* frame);

} // namespace bench
