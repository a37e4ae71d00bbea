// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuroutes.h"

#include "shell/menutable.h"

using namespace Qt::StringLiterals;

namespace menuroutes {

namespace {

QChar accessKey(const QString& caption)
{
    // Returns the lowercased character after the first '&', so "&Libros" gives 'l'. With no '&',
    // or with '&' as the last character, it returns a null QChar.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

const shell::MenuEntry* entryNamed(const QString& name)
{
    // Returns the first entry with that name, or nullptr when there is none.
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.name == name)
            return &e;
    return nullptr;
}

// How many menus of the menu bar lie from the first one with that access key to this one.
int menusAfterFirstWithKey(const shell::MenuEntry& menu, QChar key)
{
    int first = -1, at = 0;
    for (const shell::MenuEntry& e : shell::menuTable()) {
        // Only top-level entries, those with an empty parent, are counted. The count is 0 if the
        // menu is not found.
        if (!e.parent.isEmpty())
            continue;
        if (first < 0 && accessKey(e.caption) == key)
            first = at;
        if (&e == &menu)
            return at - first;
        ++at;
    }
    return 0;
}

} // namespace

QStringList keysFor(const QString& entryName)
{
    QList<const shell::MenuEntry*> path;
    // Walks up the parent chain, prepending, so the path runs from the menu bar down. An unknown
    // name at any level yields an empty list.
    for (QString name = entryName; !name.isEmpty();) {
        const shell::MenuEntry* entry = entryNamed(name);
        if (!entry)
            return {};
        path.prepend(entry);
        name = entry->parent;
    }
    QStringList keys;
    for (const shell::MenuEntry* entry : std::as_const(path)) {
        const QChar key = accessKey(entry->caption);
        // Rank is the number of same-key siblings before this entry in table order. Top-level
        // entries are counted the same way, but only submenus use the rank.
        int rank = 0, sharing = 0; // among the entries of its menu with that key
        for (const shell::MenuEntry& e : shell::menuTable()) {
            if (e.parent != entry->parent || accessKey(e.caption) != key)
                continue;
            if (&e == entry)
                rank = sharing;
            ++sharing;
        }
        const QString k(key);
        // For example, the second of three submenu entries keyed 'b' gives "b", "b", "Return". A
        // top-level menu that is the second with key 'l' gives "alt+l", "Right".
        if (entry->parent.isEmpty())
            keys << u"alt+"_s + k << QStringList(menusAfterFirstWithKey(*entry, key), u"Right"_s);
        else if (sharing == 1)
            keys << k;
        else
            keys << QStringList(rank + 1, k) << u"Return"_s;
    }
    return keys;
}

QString entryShowing(const QString& window)
{
    for (const shell::MenuEntry& e : shell::menuTable())
        if (e.action == shell::MenuAction::Show && e.target == window)
            return e.name;
    return {};
}

} // namespace menuroutes
