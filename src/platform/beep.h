#pragma once
#include <functional>

namespace platform {

// The system beep. The windows put the screen's bell here at start; tests
// put a counter. With neither, a beep makes no sound.
void beep();
void setBeepHandler(std::function<void()> handler);

} // namespace platform
