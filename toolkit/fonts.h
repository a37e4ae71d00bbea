// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's faces as fonts, at the design's point sizes.
#pragma once

#include "toolkit/design.h"

#include <QFont>

namespace toolkit {

// The program's two faces. Arial is met by Liberation Sans (same metrics); the old
// "MS Sans Serif" is mapped onto the same family once, by installFontSubstitutes().
QFont arial(qreal points, bool bold = false, bool italic = false);
QFont systemFont(qreal points = design::systemPoints, bool bold = false); // "MS Sans Serif"
void installFontSubstitutes();

} // namespace toolkit
