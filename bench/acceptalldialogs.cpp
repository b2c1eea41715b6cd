/*
 * Maps the button set of a message box to the answer that lets the action carry on, Retry and
 * Ignore included, and counts the box first, so boxes covers messages and inputs alike.
 */
#include "acceptalldialogs.h"

platform::Answer AcceptAllDialogs::message(const QString &, platform::Buttons buttons, platform::Icon, int,
                                           const QString &, bool)
{
    ++boxes;
    switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel:
        return platform::Answer::Yes;
    case platform::Buttons::RetryCancel:
        return platform::Answer::Retry;
    case platform::Buttons::AbortRetryIgnore:
        return platform::Answer::Ignore;
    default:
        return platform::Answer::Ok;
    }
}

std::optional<QString> AcceptAllDialogs::input(const QString &, const QString &, const QString &defaultText)
{
    ++boxes;
    return defaultText;
}
