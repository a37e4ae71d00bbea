// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When a widget's device pixels may have changed size.
#pragma once

class QEvent;

namespace toolkit {

// An event that tells a widget its device-pixel ratio may have changed: its window went
// to another screen, or (from Qt 6.6) the screen's own ratio changed.
bool pixelRatioMayHaveChanged(const QEvent* event);

} // namespace toolkit
