#pragma once
#include <functional>

namespace shared {

// A callback that may be left unset (a state no window follows yet): calling
// it then does nothing.
class Callback
{
public:
    Callback() = default;
    Callback(std::function<void()> f)
        : m_f(std::move(f))
    {
    }
    void operator()() const
    {
        if (m_f)
            m_f();
    }

private:
    std::function<void()> m_f;
};

} // namespace shared
