// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up once, before its first window.
#pragma once

class QApplication;

namespace shell {

class MainWindow;

// True when a window system can be reached; otherwise prints how to run the
// program under a virtual display and returns false.
bool displayAvailable();

// Application name, fonts and Spanish texts for Qt's own dialogs and menus.
void configure(QApplication& app);

// The whole start-up once the application object exists: configure(), then the frame
// shown with the cover page maximized in it. Nothing else runs until the event loop.
// main() calls exactly this, and so does the start-up benchmark.
MainWindow* startUp(QApplication& app);

} // namespace shell
