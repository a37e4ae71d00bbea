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

    // The norm the entry windows compose in: the 5th edition at every start. Choosing
    // the other builds every open entry window and the guide again in it where they
    // stand, keeping what was typed; the caret goes to the active window's first field.
    references::Norm norm() const { return m_norm; }
    void setNorm(references::Norm norm);

private:
    void buildMenus();
    QSize roomOnScreen() const;
    void rebuildWindowList(QMenu* menu);

    QMdiArea* m_area;
    toolkit::WindowRegistry* m_registry;
    references::Norm m_norm = references::Norm::Apa5;
    QList<QAction*> m_normEntries;
};

} // namespace shell
