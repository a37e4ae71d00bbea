// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/iconstyle.h"

#include "toolkit/iconcache.h"

#include <QApplication>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

// The colours of a palette, all groups and roles, as one number: title bars with
// palettes of the same colours share their icons.
size_t coloursOf(const QPalette& palette)
{
    size_t colours = palette.currentColorGroup();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours = qHashMulti(colours, palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba());
    return colours;
}

} // namespace

QIcon IconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The title-bar icons are the first eight, from the menu button to the help button.
    if (icon < SP_TitleBarMenuButton || icon > SP_TitleBarContextHelpButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const QPalette palette = option ? option->palette : widget ? widget->palette() : QApplication::palette();
    return iconMadeOnce(u"title bar %1 %2"_s.arg(int(icon)).arg(coloursOf(palette)),
                        [&] { return QProxyStyle::standardIcon(icon, option, widget); });
}

} // namespace toolkit
