#pragma once

namespace platform {

// The hourglass for as long as the guard lives; nested guards restore in order.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    // How many guards are alive: 0 means the normal pointer shows.
    static int depth();
};

} // namespace platform
