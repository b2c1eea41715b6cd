#pragma once
#include "ui/singlewindow.h"

namespace accessories {

// The one window of a state that says when it is loaded and counts its
// showings: made when the state loads, brought to the front at each showing,
// redrawn at each change, unloaded with the state. Closing the window unloads
// the state.
template <typename Window, typename State>
class FollowingWindow
{
public:
    explicit FollowingWindow(State &state)
        : m_state(state)
        , m_window([&state] { return new Window(state); })
    {
        m_state.setChanged([this] { follow(); });
    }
    ~FollowingWindow() { m_state.setChanged({}); }
    FollowingWindow(const FollowingWindow &) = delete;
    FollowingWindow &operator=(const FollowingWindow &) = delete;

    Window *window() const { return m_window.ifLoaded(); }

private:
    void follow()
    {
        const bool shownAgain = m_shown != m_state.timesShown();
        m_shown = m_state.timesShown();
        ui::follow(m_window, m_state.loaded(), shownAgain);
    }

    State &m_state;
    ui::SingleWindow<Window> m_window;
    int m_shown = 0;
};

} // namespace accessories
