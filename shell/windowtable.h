// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the program's windows: which windows it has, and how each is built.
#pragma once

namespace toolkit {
class WindowRegistry;
}

namespace shell {

void registerWindows(toolkit::WindowRegistry& registry);

} // namespace shell
