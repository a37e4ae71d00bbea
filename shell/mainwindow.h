// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame frmMain: the MDI area, the menu tree built from the menu table, and the
// registry through which every menu entry shows its window.
#pragma once

#include "shell/menutable.h"
#include "toolkit/registry.h"

#include <QMainWindow>

class QMdiArea;
class QMenu;

namespace shell {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }
    toolkit::WindowRegistry& registry() { return *m_registry; }

    // Carries out a menu entry's action, as a click on it does.
    void dispatch(const MenuEntry& entry);

private:
    void buildMenus();
    QSize roomOnScreen() const;
    void rebuildWindowList(QMenu* menu);

    QMdiArea* m_area;
    toolkit::WindowRegistry* m_registry;
};

} // namespace shell
