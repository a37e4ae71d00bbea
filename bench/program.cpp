// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/program.h"

#include "bench/screen.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "shell/startup.h"

using namespace Qt::StringLiterals;

namespace bench {

shell::MainWindow* startProgram(QApplication& app)
{
    shell::MainWindow* frame = shell::startUp(app);
    // The wait's result is ignored here: on a timeout the frame is still returned, unlike
    // reportStartUp, which fails.
    waitPaintedAndIdle(frame->registry().find(u"frmSplash"_s));
    return frame;
}

QList<const shell::MenuEntry*> windowEntries(shell::MainWindow* frame)
{
    QList<const shell::MenuEntry*> entries;
    // The same filter as openEveryWindow: only Show entries whose target the registry can build,
    // kept in table order as pointers to the table's entries.
    for (const shell::MenuEntry& entry : shell::menuTable())
        if (entry.action == shell::MenuAction::Show && frame->registry().knows(entry.target))
            entries.append(&entry);
    return entries;
}

} // namespace bench
