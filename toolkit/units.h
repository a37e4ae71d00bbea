// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions from the design's units to Qt's, each in one place:
// twips to pixels, the design's colour notation to QColor, point sizes to QFont.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QEvent;

namespace toolkit {

// 1440 twips an inch, 96 device-independent pixels an inch: 15 twips a pixel.
inline constexpr int twipsPerPixel = 15;
int pixels(int twips);
QRect pixels(const QRect& twips);

// &H00BBGGRR& is a fixed colour; &H800000nn& the platform's system colour number nn.
QColor colour(quint32 designColour);

// The program's two faces. Arial is met by Liberation Sans (same metrics); the old
// "MS Sans Serif" is mapped onto the same family once, by installFontSubstitutes().
QFont arial(qreal points, bool bold = false, bool italic = false);
QFont systemFont(qreal points = 8.25, bool bold = false); // "MS Sans Serif"
void installFontSubstitutes();

// An event that tells a widget its device-pixel ratio may have changed: its window went
// to another screen, or (from Qt 6.6) the screen's own ratio changed.
bool pixelRatioMayHaveChanged(const QEvent* event);

} // namespace toolkit
