// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro: composes bibliographic references after the APA norms, in Spanish.
#include "shell/startup.h"
#include "version.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!shell::displayAvailable())
        return 2;

    // The program takes no command line: Qt sees only the program's name, so none of
    // its own options (-stylesheet, -reverse, -style, -platform...) reads a file or
    // changes a window. The display still comes from the environment (DISPLAY,
    // WAYLAND_DISPLAY, QT_QPA_PLATFORM). A process may be started without a name (an
    // empty argument vector, which Linux passes on as one empty argument): Qt then gets
    // the executable's own, by which the desktop tells the program's windows apart.
    char executableName[] = CITANDRO_EXECUTABLE_NAME;
    char* programName[] = {argc > 0 && argv[0] && *argv[0] ? argv[0] : executableName, nullptr};
    int programNameOnly = 1;
    QApplication app(programNameOnly, programName);
    shell::startUp(app);
    return app.exec();
}
