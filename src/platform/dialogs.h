#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Every box the program shows goes through here, so tests can answer by script.
// Texts are passed as the program holds them, CR and LF included.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // defaultButton counts the buttons from 1, left to right. Escape or the
    // close box give Cancel where there is a Cancel button, else the only answer.
    virtual Answer message(const QString &text, Buttons buttons, Icon icon, int defaultButton,
                           const QString &title, bool systemModal = false) = 0;

    // The typed text, or nothing on Cancel.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &defaultText = {}) = 0;

    // Colours are Windows COLORREF values: red in the low byte, blue in the high.
    virtual std::optional<quint32> chooseColour(quint32 initial) = 0;

    // Host paths of the chosen file, or nothing on Cancel. The filter is
    // "description|pattern|..."; filterIndex counts its pairs from 1.
    // askOverwrite false: a file already there is taken without a question.
    virtual std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter,
                                            int filterIndex = 1) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &filter,
                                            int filterIndex = 1, bool askOverwrite = true) = 0;
};

} // namespace platform
