// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The way to a window or a command through the frame's menus, read from the program's
// own menu table (shell/menutable.cpp): the captions a screen reader or an assistive
// tool follows, and the keys a keyboard user presses. Every end-to-end test takes its
// menu routes from here.
#pragma once

#include <QStringList>

namespace menuroute {

// The menu table's entry that shows that window ("frmTipica" -> "mnuTipica"); empty if none.
QString entryShowing(const QString& window);

// The captions from the menu bar down to that entry, without their access keys:
// {"Libros", "Entrada típica: un autor"}.
QStringList captions(const QString& entry);

// The keys (X keysym names, as xdotool takes them) that choose that entry, from the
// menu bar down. On the menu bar Archivo, Artículos and Ayuda share the access key A:
enum class SharedMenuKey {
    // Alt alone gives the menu bar the keyboard at its first menu, and the shared key
    // then opens the next menu that has it: {"alt", "a"} for Artículos. Once a menu is
    // open a further press stays in it, so a third menu (Ayuda) takes FromNeighbour.
    Cycle,
    // Alt with the key of the nearest menu before it whose key is its own, then Right
    // to it: {"alt+v", "Right"} for Ayuda (the first of them, Archivo, takes Alt with
    // its key, in both ways). Orca, which sees the keys first, may disturb
    // the cycle; this way it cannot.
    FromNeighbour,
};
// In a menu, a key that several entries share marks the next of them at each press,
// and Return chooses.
QStringList keys(const QString& entry, SharedMenuKey shared = SharedMenuKey::Cycle);

// Those keys, each with whether it brings a menu on screen (a menu of the bar, another
// one of the bar, a submenu). A user sees that menu before pressing the next key: a
// busy program may have the menu up only after the next key has come (so it goes
// under Wine), and that key is then lost to it.
struct Key {
    QString name;
    bool showsMenu;
};
QList<Key> route(const QString& entry, SharedMenuKey shared = SharedMenuKey::Cycle);
inline QList<Key> routeToWindow(const QString& window, SharedMenuKey shared = SharedMenuKey::Cycle)
{
    return route(entryShowing(window), shared);
}

// The same for the entry that shows that window.
inline QStringList keysToWindow(const QString& window, SharedMenuKey shared = SharedMenuKey::Cycle)
{
    return keys(entryShowing(window), shared);
}

// Archivo > Salir.
inline QStringList salir(SharedMenuKey shared = SharedMenuKey::Cycle)
{
    return keys(QStringLiteral("mnuSalir"), shared);
}

} // namespace menuroute
