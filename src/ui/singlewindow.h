#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ui {

// A window of which there is only one: made on first use, deleted when it
// closes, made afresh when wanted again.
template <typename Window>
class SingleWindow
{
public:
    explicit SingleWindow(std::function<Window *()> make = [] { return new Window(); })
        : m_make(std::move(make))
    {
    }
    ~SingleWindow() { delete m_window.data(); }
    SingleWindow(const SingleWindow &) = delete;
    SingleWindow &operator=(const SingleWindow &) = delete;

    // The window, made hidden when it does not exist.
    Window &get()
    {
        if (!m_window) {
            m_window = m_make();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_window;
    }

    // The window when it exists, else null.
    Window *ifLoaded() const { return m_window; }

    // Shows the window, made first when needed, in front of the others.
    Window &show()
    {
        Window &window = get();
        window.show();
        window.raise();
        window.activateWindow();
        return window;
    }

    // Unloads the window: hidden at once, deleted once the handler that closes it returns.
    void unload()
    {
        if (!m_window)
            return;
        m_window->hide();
        m_window->deleteLater();
        m_window.clear();
    }

private:
    std::function<Window *()> m_make;
    QPointer<Window> m_window;
};

// Shows the window of an open state, making it first; unloads that of a closed
// one. A window shown again comes to the front, as a form's Show brings it.
template <typename Window>
void follow(SingleWindow<Window> &window, bool open, bool toFront)
{
    if (!open)
        return window.unload();
    window.get().refresh();
    if (toFront || !window.get().isVisible())
        window.show();
}

} // namespace ui
