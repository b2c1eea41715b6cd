#pragma once
#include <functional>

namespace platform {

// The system beep. Tests put a counter in its place.
void beep();
void setBeepHandler(std::function<void()> handler);

} // namespace platform
