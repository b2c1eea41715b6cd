/*
 * Plays the user: a test queues answers, the program calls the dialog methods, and each call
 * records its box and takes the front answer of its queue. Message, input and colour boxes have a
 * queue each, while the two file dialogs share one. An empty queue fails the test but still
 * returns a value, so the program under test runs on.
 */
#include "scripteddialogs.h"

#include <QTest>

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const Box &box : m_boxes)
        out << box.text;
    return out;
}

QStringList ScriptedDialogs::titles() const
{
    QStringList out;
    for (const Box &box : m_boxes)
        out << box.title;
    return out;
}

// Leaves watch in place, so message boxes after a clear are still observed.
void ScriptedDialogs::clear()
{
    m_boxes.clear();
    seen.clear();
    m_answers.clear();
    m_inputs.clear();
    m_colours.clear();
    m_files.clear();
}

void ScriptedDialogs::unexpected(const Box &box)
{
    const QByteArray what = "unexpected box \"" + box.title.toUtf8() + "\": " + box.text.toUtf8();
    // Records the failure without leaving the caller; take() must still return something.
    QTest::qFail(what.constData(), __FILE__, __LINE__);
}

platform::Answer ScriptedDialogs::message(const QString &text, platform::Buttons buttons, platform::Icon icon,
                                          int defaultButton, const QString &title, bool systemModal)
{
    // Runs before the box is recorded, so boxes() does not yet hold it.
    if (watch)
        seen << watch();
    auto a = take(m_answers, {Kind::Message, text, title, buttons, icon, defaultButton, systemModal, {}});
    // With no answer scripted, a Yes/No box gets No and the others get Ok.
    return a.value_or(buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Ok);
}

template <typename T>
T ScriptedDialogs::take(std::deque<T> &queue, const Box &box)
{
    // Recorded before the queue is looked at, so an unanswered box is listed too.
    m_boxes << box;
    if (queue.empty()) {
        unexpected(box);
        // T is an optional, so this is an answer without a value.
        return T{};
    }
    T a = queue.front();
    queue.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    return take(m_inputs, {Kind::Input, prompt, title, platform::Buttons::OkCancel, platform::Icon::None, 1, false, defaultText});
}

std::optional<quint32> ScriptedDialogs::chooseColour(quint32 initial)
{
    return take(m_colours, {Kind::Colour, {}, {}, platform::Buttons::OkCancel, platform::Icon::None, 1, false,
                            QString::number(initial)});
}

std::optional<QString> ScriptedDialogs::openFile(const QString &title, const QString &folder, const QString &filter,
                                                 int filterIndex)
{
    return take(m_files, {Kind::OpenFile, filter, title, platform::Buttons::OkCancel, platform::Icon::None, 1, false,
                          folder, filterIndex});
}

std::optional<QString> ScriptedDialogs::saveFile(const QString &title, const QString &folder, const QString &filter,
                                                 int filterIndex, bool askOverwrite)
{
    return take(m_files, {Kind::SaveFile, filter, title, platform::Buttons::OkCancel, platform::Icon::None, 1, false,
                          folder, filterIndex, askOverwrite});
}
