// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composition: a template's segments joined into one reference.
#pragma once

#include "references/kind.h"

#include <QHash>

namespace references {

// Joins the segments left to right. A field contributes its text exactly as typed
// (a field absent from `values` counts as empty), a literal its characters exactly;
// nothing is trimmed, tested, inserted or dropped. Linear in the size of the result.
QString compose(const Template& composition, const QHash<QString, QString>& values);

} // namespace references
