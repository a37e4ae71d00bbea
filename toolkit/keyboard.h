// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a key press means across the platforms.
#pragma once

class QKeyEvent;

namespace toolkit {

// True when the key press types its text, as Qt's own text boxes take it: a press with
// text and with no modifier but Ctrl or Ctrl+Shift (those are shortcuts). Ctrl+Alt
// types: Windows reports AltGr as Ctrl+Alt, and AltGr types "@", "#" or "€" on a
// Spanish keyboard.
bool typesText(const QKeyEvent* event);

} // namespace toolkit
