// What the program sets up once, before its first window.
#pragma once

class QApplication;

namespace shell {

// True when a window system can be reached; otherwise prints how to run the
// program under a virtual display and returns false.
bool displayAvailable();

// Application name, fonts and Spanish texts for Qt's own dialogs and menus.
void configure(QApplication& app);

} // namespace shell
