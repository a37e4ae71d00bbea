// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the platform's own, handing out the same title-bar icons
// every time it is asked for them.
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace toolkit {

// A style makes its title-bar icons (close, maximize, restore... of the child windows and
// of the maximized child's buttons in the menu bar) afresh each time a title bar is
// painted. Qt keeps the pixmaps it draws from an icon in QPixmapCache under the identity
// of the icon's pixmaps, so every fresh icon added pixmaps that stayed until the cache
// was full: memory grew with every window opened. One icon of each kind, made once,
// is drawn from the cache ever after.
class IconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<StandardPixmap, QIcon> m_titleBarIcons;
};

} // namespace toolkit
