// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuroute.h"

#include "shell/menutable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace menuroute {

namespace {

QChar accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

const shell::MenuEntry* find(const QString& name)
{
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.name == name)
            return &e;
    return nullptr;
}

// The entries from the menu bar down to that one; empty if it is not in the table.
QList<const shell::MenuEntry*> path(const QString& entry)
{
    QList<const shell::MenuEntry*> path;
    for (QString name = entry; !name.isEmpty();) {
        const shell::MenuEntry* e = find(name);
        if (!e)
            return {};
        path.prepend(e);
        name = e->parent;
    }
    return path;
}

// The entries of one menu (the menu bar: no parent) that carry that access key, in menu order.
QList<const shell::MenuEntry*> sharing(const QString& parent, QChar key)
{
    QList<const shell::MenuEntry*> entries;
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.parent == parent && accessKey(e.caption) == key)
            entries << &e;
    return entries;
}

// `count` presses of one key, each bringing a menu on screen or not.
QList<Key> presses(qsizetype count, const QString& name, bool showsMenu)
{
    return QList<Key>(count, Key{name, showsMenu});
}

QList<Key> menuBarKeys(const shell::MenuEntry* menu, SharedMenuKey shared)
{
    const QChar key = accessKey(menu->caption);
    const QList<const shell::MenuEntry*> same = sharing({}, key);
    const qsizetype rank = same.indexOf(menu);
    if (rank == 0) // Alt with the key opens the first menu that has it
        return {{u"alt+"_s + key, true}};
    if (shared == SharedMenuKey::Cycle) // Alt alone marks the first menu; the key opens the next
        return presses(1, u"alt"_s, false) + presses(rank, QString(key), true);
    QList<const shell::MenuEntry*> menus;
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.parent.isEmpty())
            menus << &e;
    const qsizetype target = menus.indexOf(menu);
    for (qsizetype from = target; from >= 0; --from) {
        const QChar k = accessKey(menus[from]->caption);
        if (sharing({}, k).size() == 1)
            return presses(1, u"alt+"_s + k, true) + presses(target - from, u"Right"_s, true);
    }
    return {}; // no menu before it has a key of its own
}

} // namespace

QString entryShowing(const QString& window)
{
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.action == shell::MenuAction::Show && e.target == window)
            return e.name;
    return {};
}

QStringList captions(const QString& entry)
{
    QStringList captions;
    for (const shell::MenuEntry* e : path(entry))
        captions << QString(e->caption).remove(u'&');
    return captions;
}

QList<Key> route(const QString& entry, SharedMenuKey shared)
{
    const QList<const shell::MenuEntry*> entries = path(entry);
    if (entries.isEmpty())
        return {};
    QList<Key> keys = menuBarKeys(entries.first(), shared);
    for (const shell::MenuEntry* e : entries.mid(1)) {
        const QChar key = accessKey(e->caption);
        const bool submenu = e->action == shell::MenuAction::Submenu || e->action == shell::MenuAction::WindowList;
        const QList<const shell::MenuEntry*> same = sharing(e->parent, key);
        if (same.size() == 1)
            keys << Key{QString(key), submenu};
        else // marked, then chosen
            keys << presses(same.indexOf(e) + 1, QString(key), false) << Key{u"Return"_s, submenu};
    }
    return keys;
}

QStringList keys(const QString& entry, SharedMenuKey shared)
{
    QStringList names;
    for (const Key& key : route(entry, shared))
        names << key.name;
    return names;
}

} // namespace menuroute
