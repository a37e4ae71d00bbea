// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's unit of length, the twip, in Qt's pixels.
#pragma once

#include <QRect>
#include <QSize>

namespace toolkit {

// 1440 twips an inch, 96 device-independent pixels an inch: 15 twips a pixel.
inline constexpr int twipsPerPixel = 15;
int pixels(int twips);
QSize pixels(const QSize& twips);
QRect pixels(const QRect& twips);

} // namespace toolkit
