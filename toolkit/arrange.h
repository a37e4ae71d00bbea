// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arranging the frame's child windows.
#pragma once

class QMdiArea;

namespace toolkit {

enum class Arrangement { Cascade = 0, TileHorizontally = 1 };

void arrange(QMdiArea* area, Arrangement how);

} // namespace toolkit
