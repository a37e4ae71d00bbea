// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>

namespace toolkit {

namespace {

QColor systemColour(SystemColour which)
{
    const QPalette palette = QApplication::palette();
    // Each system colour is read from one palette role; CaptionText takes HighlightedText.
    switch (which) {
    case SystemColour::WindowText: return palette.color(QPalette::WindowText);
    case SystemColour::CaptionText: return palette.color(QPalette::HighlightedText);
    case SystemColour::ApplicationWorkspace: return palette.color(QPalette::Dark);
    }
    // A number outside the enum, as SystemColour(value) can give, gets the window colour.
    return palette.color(QPalette::Window);
}

} // namespace

QColor colour(DesignColour designColour)
{
    const quint32 value = designColour.m_value;
    if (designColour.m_system)
        return systemColour(SystemColour(value));
    // The low byte is red: darkBlue, 0x00C00000, gives red 0, green 0 and blue 0xC0, which is 192.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

} // namespace toolkit
