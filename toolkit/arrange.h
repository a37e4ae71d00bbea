// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arranging the frame's child windows, and the end of the program.
#pragma once

class QMdiArea;

namespace toolkit {

enum class Arrangement { Cascade = 0, TileHorizontally = 1 };

void arrange(QMdiArea* area, Arrangement how);

// Closes every window, dialogs included, without asking, and leaves the event loop
// with status 0; in a page, the page then says the program has ended.
void end();

} // namespace toolkit
