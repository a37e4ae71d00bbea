// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: every reference kind the program knows, in menu order.
#pragma once

#include "references/kind.h"

namespace references {

// The 5th edition's windows (catalogue.cpp), and the 7th's (catalogue_apa7.cpp): the
// same kinds under the same window names, in the same order.
const QList<Kind>& catalogue();
const QList<Kind>& catalogueApa7();
const QList<Kind>& catalogue(Norm norm);

// The kind whose window has this name, or nullptr.
const Kind* findKind(const QString& window);
const Kind* findKind(const QString& window, Norm norm);

} // namespace references
