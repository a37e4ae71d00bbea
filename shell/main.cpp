// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Citandro: composes bibliographic references after the APA norms, in Spanish.
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!shell::displayAvailable())
        return 2;

    QApplication app(argc, argv);
    shell::startUp(app);
    return app.exec();
}
