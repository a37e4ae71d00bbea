// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/units.h"

namespace toolkit {

int pixels(int twips)
{
    // Adding half of twipsPerPixel rounds non-negative values to the nearest pixel, halves up: 22
    // twips gives (22 + 7) / 15 = 1, and 23 gives 2.
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QSize pixels(const QSize& twips)
{
    return QSize(pixels(twips.width()), pixels(twips.height()));
}

QRect pixels(const QRect& twips)
{
    // The corner and the size are rounded separately, so the width and height keep their own
    // rounding rather than coming from rounded edges.
    return QRect(QPoint(pixels(twips.x()), pixels(twips.y())), pixels(twips.size()));
}

} // namespace toolkit
