// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

qreal linear(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// t of the way from `from` to `to`, channel by channel: the hue stays.
QColor mixed(const QColor& from, const QColor& to, qreal t)
{
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

qreal luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

qreal contrast(const QColor& a, const QColor& b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLight(const QColor& background)
{
    return contrast(background, Qt::black) >= contrast(background, Qt::white);
}

QColor readableOn(const QColor& design, const QColor& background)
{
    const bool light = isLight(background);
    const qreal enough = light ? std::min(readableContrast, contrast(design, QColor(designBackground)))
                               : readableContrast;
    if (contrast(design, background) >= enough)
        return design.toRgb();
    // White reaches 4.58:1 on any dark background and black on any light one, so the
    // search always ends; 256 steps are finer than a colour channel.
    const QColor target = light ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int steps = 256;
    for (int i = 1; i < steps; ++i) {
        const QColor tone = mixed(design.toRgb(), target, qreal(i) / steps);
        if (contrast(tone, background) >= readableContrast)
            return tone;
    }
    return target;
}

} // namespace toolkit
