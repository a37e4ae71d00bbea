// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the platform's own, handing out the same title-bar icons
// every time it is asked for them for the same look.
#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace toolkit {

// A style makes its title-bar icons (close, maximize, restore... of the child windows and
// of the maximized child's buttons in the menu bar) afresh each time a title bar is
// painted; each one is made once here instead (see iconcache.h), for each palette it is
// drawn with: a theme may draw them in the palette's colours.
class IconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace toolkit
