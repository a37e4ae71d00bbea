// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: every reference kind the program knows, in menu order.
#pragma once

#include "references/kind.h"

namespace references {

const QList<Kind>& catalogue();

// The kind whose window has this name, or nullptr.
const Kind* findKind(const QString& window);

} // namespace references
