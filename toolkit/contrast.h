// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a coloured text can be read on the window's background, and the tone of
// the same hue that can, measured as WCAG 2 measures it.
#pragma once

#include <QColor>

namespace toolkit {

// What small text needs against its background (WCAG 2, level AA).
inline constexpr qreal readableContrast = 4.5;
// The light window colour the design colours were picked on (Qt's default palette).
// The red notes reach only 3.48:1 on it; the design wins there.
inline constexpr QRgb designBackground = 0xFFEFEFEF;

// WCAG relative luminance, 0 (black) to 1 (white).
qreal luminance(const QColor& c);
// From 1:1 (the same luminance) to 21:1 (black on white); the order does not matter.
qreal contrast(const QColor& a, const QColor& b);
// True where black text reads better than white, i.e. the background is light.
bool isLight(const QColor& background);

// The design colour itself where it reads well enough on that background: on a dark
// one readableContrast, on a light one readableContrast or as well as on
// designBackground, whichever is less. Otherwise the nearest tone of its hue, mixed
// towards white on a dark background and towards black on a light one, that reaches
// readableContrast.
QColor readableOn(const QColor& design, const QColor& background);

} // namespace toolkit
