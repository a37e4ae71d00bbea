// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro: composes bibliographic references after the APA norms, in Spanish.
#include "shell/startup.h"

#include <QApplication>

int main(int, char* argv[])
{
    if (!shell::displayAvailable())
        return 2;

    // The program takes no command line: Qt sees only the program's name, so none of
    // its own options (-stylesheet, -reverse, -style, -platform...) reads a file or
    // changes a window. The display still comes from the environment (DISPLAY,
    // WAYLAND_DISPLAY, QT_QPA_PLATFORM).
    int programNameOnly = 1;
    QApplication app(programNameOnly, argv);
    shell::startUp(app);
    return app.exec();
}
