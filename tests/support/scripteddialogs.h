#pragma once
#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

// Dialogs answered from a script. Every box is recorded; a box for which the
// script holds no answer fails the running test.
class ScriptedDialogs : public platform::Dialogs
{
public:
    enum class Kind { Message, Input, Colour, OpenFile, SaveFile };
    struct Box
    {
        Kind kind = Kind::Message;
        QString text;  // message text or input prompt
        QString title;
        platform::Buttons buttons = platform::Buttons::Ok;
        platform::Icon icon = platform::Icon::None;
        int defaultButton = 1;
        bool systemModal = false;
        QString defaultText; // of an input box; the colour a colour dialog starts from; a file dialog's folder
        int filterIndex = 0;  // of a file dialog, whose text is its filter
        bool askOverwrite = false;
    };

    // Answers, taken in order by the boxes of their kind.
    void answer(platform::Answer a) { m_answers.push_back(a); }
    void answerOk(int times = 1) { for (int i = 0; i < times; ++i) answer(platform::Answer::Ok); }
    void answerInput(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    void answerColour(std::optional<quint32> colour) { m_colours.push_back(colour); }
    void answerFile(std::optional<QString> hostPath) { m_files.push_back(std::move(hostPath)); }

    const QList<Box> &boxes() const { return m_boxes; }
    QStringList texts() const;
    QStringList titles() const;
    // The titles of the boxes shown, in order, joined by " | ": compared as one
    // text, a failure names the box that came or did not come.
    QString shown() const { return titles().join(QLatin1String(" | ")); }
    void clear();
    // Answers the script holds that no box has taken.
    qsizetype pending() const { return m_answers.size() + m_inputs.size() + m_colours.size() + m_files.size(); }

    // Asked as each message box comes up; its answers are kept in seen, box by
    // box, so a test sees what stood under each box.
    std::function<QStringList()> watch;
    QList<QStringList> seen;

    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon,
                             int defaultButton, const QString &title, bool systemModal) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    std::optional<quint32> chooseColour(quint32 initial) override;
    std::optional<QString> openFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex) override;
    std::optional<QString> saveFile(const QString &title, const QString &folder, const QString &filter,
                                    int filterIndex, bool askOverwrite) override;

private:
    void unexpected(const Box &box);
    template <typename T>
    T take(std::deque<T> &queue, const Box &box);

    QList<Box> m_boxes;
    std::deque<std::optional<platform::Answer>> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<std::optional<quint32>> m_colours;
    std::deque<std::optional<QString>> m_files;
};
