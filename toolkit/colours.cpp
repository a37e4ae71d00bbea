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
    switch (which) {
    case SystemColour::WindowText: return palette.color(QPalette::WindowText);
    case SystemColour::CaptionText: return palette.color(QPalette::HighlightedText);
    case SystemColour::ApplicationWorkspace: return palette.color(QPalette::Dark);
    }
    return palette.color(QPalette::Window);
}

} // namespace

QColor DesignColour::toColor() const
{
    if (m_system)
        return systemColour(SystemColour(m_value));
    return QColor(int(m_value & 0xFFu), int((m_value >> 8) & 0xFFu), int((m_value >> 16) & 0xFFu));
}

} // namespace toolkit
