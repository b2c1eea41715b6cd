/*
 * Puts a redraw in front of every box, then leaves the box itself to the wrapped dialogs. The
 * arguments go through unchanged and the answer comes back as m_screen gave it.
 */
#include "app/redrawingdialogs.h"

namespace app {

platform::Answer RedrawingDialogs::message(const QString &text, platform::Buttons buttons, platform::Icon icon,
                                           int defaultButton, const QString &title, bool systemModal)
{
    // This has to come first: the next call returns only with the user's answer, too late for what
    // stands under the box.
    m_redraw();
    return m_screen.message(text, buttons, icon, defaultButton, title, systemModal);
}

std::optional<QString> RedrawingDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    m_redraw();
    return m_screen.input(prompt, title, defaultText);
}

std::optional<quint32> RedrawingDialogs::chooseColour(quint32 initial)
{
    m_redraw();
    return m_screen.chooseColour(initial);
}

std::optional<QString> RedrawingDialogs::openFile(const QString &title, const QString &folder, const QString &filter,
                                                  int filterIndex)
{
    m_redraw();
    return m_screen.openFile(title, folder, filter, filterIndex);
}

std::optional<QString> RedrawingDialogs::saveFile(const QString &title, const QString &folder, const QString &filter,
                                                  int filterIndex, bool askOverwrite)
{
    m_redraw();
    return m_screen.saveFile(title, folder, filter, filterIndex, askOverwrite);
}

} // namespace app
