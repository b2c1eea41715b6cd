#pragma once
#include "platform/dialogs.h"

// Dialogs that answer at once: OK (Yes) to every box, the default text to
// every input, Cancel to the other dialogs. Counts the boxes.
class AcceptAllDialogs : public platform::Dialogs
{
public:
    int boxes = 0;

    platform::Answer message(const QString &, platform::Buttons buttons, platform::Icon, int, const QString &,
                             bool) override;
    std::optional<QString> input(const QString &, const QString &, const QString &defaultText) override;
    std::optional<quint32> chooseColour(quint32) override { return std::nullopt; }
    std::optional<QString> openFile(const QString &, const QString &, const QString &, int) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &, int, bool) override
    {
        return std::nullopt;
    }
};
