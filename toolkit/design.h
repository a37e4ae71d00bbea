// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's sizes and faces that more than one window takes from it. Sizes are in
// twips (toolkit/units.h). Plain values: the composition library, which has no
// windows, reads them too.
#pragma once

#include <QSize>

namespace toolkit::design {

// The cover page's client area; the frame opens large enough to show it whole.
inline constexpr QSize coverSize{7875, 8595};
// The client area of an entry window, unless its kind says otherwise, and of the guide.
inline constexpr QSize entryWindowSize{7080, 6915};

// The two faces the design names (toolkit/fonts.h gives them as fonts).
inline constexpr char16_t arialFace[] = u"Arial";
inline constexpr char16_t systemFace[] = u"MS Sans Serif"; // the platform's own face
inline constexpr qreal systemPoints = 8.25; // the platform's face at its usual size
inline constexpr qreal textPoints = 9.75;   // Arial of the entry windows' labels and fields

} // namespace toolkit::design
