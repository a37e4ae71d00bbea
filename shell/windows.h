// Which windows the program has, and how each is built.
#pragma once

namespace toolkit {
class WindowRegistry;
}

namespace shell {

void registerWindows(toolkit::WindowRegistry& registry);

} // namespace shell
