// SPDX-FileCopyrightText: 2026 The Citandro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which windows the program has, and how each is built.
#pragma once

namespace toolkit {
class WindowRegistry;
}

namespace shell {

void registerWindows(toolkit::WindowRegistry& registry);

} // namespace shell
