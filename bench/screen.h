// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for what a person sees: a window painted, and the program idle again.
#pragma once

class QWidget;

namespace bench {

// Runs the event loop until `widget` has received a paint event and, after it, the
// loop has nothing left to do: it is about to block waiting for the window system.
// Call it before the event loop first runs after the widget was shown, or the paint
// may already be over. Returns false if that has not happened within the timeout.
bool waitPaintedAndIdle(QWidget* widget, int timeoutMs = 30000);

// Runs the event loop until it is about to block: every pending event handled.
void waitIdle();

// Runs the event loop for a while, then until it is idle.
void settle(int milliseconds);

} // namespace bench
