#pragma once
#include "platform/dialogs.h"

#include <functional>

namespace app {

// The dialogs as the rules see them: Form1 is brought up to date before any
// box comes up, so what a handler has drawn so far (a hit's signs, the code of
// the key pressed) stands under its box.
class RedrawingDialogs : public platform::Dialogs
{
public:
    RedrawingDialogs(platform::Dialogs &screen, std::function<void()> redraw)
        : m_screen(screen)
        , m_redraw(std::move(redraw))
    {
    }

    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon, int defaultButton,
                             const QString &title, bool systemModal = false) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText = {}) override;
    std::optional<quint32> chooseColour(quint32 initial) override;
    std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex = 1) override;
    std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex = 1, bool askOverwrite = true) override;

private:
    platform::Dialogs &m_screen;
    std::function<void()> m_redraw;
};

} // namespace app
