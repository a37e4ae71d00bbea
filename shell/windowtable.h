// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the program's windows: which windows it has, and how each is built.
#pragma once

#include "references/kind.h"

#include <functional>

namespace toolkit {
class WindowRegistry;
}

namespace shell {

// The entry windows and the guide are built in the norm that `norm` gives when they open.
void registerWindows(toolkit::WindowRegistry& registry, std::function<references::Norm()> norm);

} // namespace shell
