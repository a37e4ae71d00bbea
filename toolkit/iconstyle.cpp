// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/iconstyle.h"

namespace toolkit {

QIcon IconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The title-bar icons are the first eight, from the menu button to the help button;
    // none of them depends on the option or the widget.
    if (icon < SP_TitleBarMenuButton || icon > SP_TitleBarContextHelpButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    auto made = m_titleBarIcons.constFind(icon);
    if (made == m_titleBarIcons.cend())
        made = m_titleBarIcons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
    return *made;
}

} // namespace toolkit
