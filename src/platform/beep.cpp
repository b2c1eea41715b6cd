/*
 * Holds one replaceable callback for the whole process in a function-local static, created on
 * first use.
 */
#include "platform/beep.h"

namespace platform {
namespace {
std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void beep()
{
    if (handler())
        handler()();
}

void setBeepHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace platform
