// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Icons made once. Qt keeps the pixmaps it draws from an icon (a title bar's, the window
// manager's) in QPixmapCache under the identity of the icon's pixmaps, so an icon made
// afresh for every window opened or every title bar painted adds pixmaps that stay
// until that cache is full: memory grows with use. Here each icon is made once and
// handed out ever after, until the look changes (style, palette or theme): then every
// icon is made afresh, for the new look.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace toolkit {

// The icon kept under that key, made by make() if there is none yet.
QIcon iconMadeOnce(const QString& key, const std::function<QIcon()>& make);

} // namespace toolkit
