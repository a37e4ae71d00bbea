// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's whole menu tree as one table, from which the menus are built and
// dispatched. Rows are in menu order; a row's parent is the name of its submenu.
#pragma once

#include "references/kind.h"

#include <QList>
#include <QString>

namespace shell {

enum class MenuAction {
    Submenu,    // opens the submenu of rows whose parent is this row
    WindowList, // a submenu that also lists the open child windows
    Show,       // shows the window named in `target`
    Cascade,
    Tile,
    End,
    ChooseNorm, // one of a group of radio entries: the norm the entry windows compose in
};

struct MenuEntry {
    QString parent;  // empty for the menu bar
    QString name;    // mnuTipica: the objectName of the action
    QString caption; // with its access key
    MenuAction action;
    QString target = {}; // the window that Show opens
    references::Norm norm = references::Norm::Apa5; // the norm ChooseNorm chooses
};

const QList<MenuEntry>& menuTable();

} // namespace shell
