// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's colours, each named once: the fixed ones, and the system colours that
// follow the user's palette.
#pragma once

#include <QColor>

namespace toolkit {

// The system colours the design uses, numbered as the design writes them
// (&H800000nn&, nn the number), each read from the current palette.
enum class SystemColour : quint8 {
    WindowText = 8,
    CaptionText = 9,           // white on the usual scheme
    ApplicationWorkspace = 12, // behind the frame's child windows
};

// A colour as the design gives it: a fixed one, written &H00BBGGRR& (blue in the high
// byte), or one of the system colours.
class DesignColour {
public:
    constexpr DesignColour(SystemColour system) : m_system(true), m_value(quint32(system)) {}
    static constexpr DesignColour fixed(quint32 bgr) { return DesignColour(false, bgr & 0xFFFFFFu); }

    // The colour to draw with; a system colour as the current palette has it.
    friend QColor colour(DesignColour designColour);

private:
    constexpr DesignColour(bool system, quint32 value) : m_system(system), m_value(value) {}

    bool m_system;
    quint32 m_value;
};

QColor colour(DesignColour designColour);

// The fixed colours of the design.
namespace colours {
inline constexpr DesignColour white = DesignColour::fixed(0x00FFFFFF);
inline constexpr DesignColour grey = DesignColour::fixed(0x00808080);
inline constexpr DesignColour darkGrey = DesignColour::fixed(0x00404040);
inline constexpr DesignColour red = DesignColour::fixed(0x000000FF);      // the notes
inline constexpr DesignColour darkBlue = DesignColour::fixed(0x00C00000); // the captions: blue 192
} // namespace colours

} // namespace toolkit
