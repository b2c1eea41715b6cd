#pragma once
// The program started on a copy of the demo install, Form1 on screen.
#include "app/nemtaro.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QList>
#include <QStringList>
#include <functional>

// Dialogs that note what Form1's cells show at each box.
class WatchingDialogs : public ScriptedDialogs
{
public:
    platform::Answer message(const QString &text, platform::Buttons buttons, platform::Icon icon, int defaultButton,
                             const QString &title, bool systemModal) override;

    std::function<QStringList()> watch;
    QList<QStringList> seen;
};

struct Form1Rig
{
    Form1Rig();
    // true once the start-up has run and Form1 is shown
    bool started() const { return m_started; }
    // What the twelve display cells of Form1 show, by their accessible names.
    QStringList cellNames();

    TestInstall install{true};
    WatchingDialogs dialogs;
    app::Nemtaro n{dialogs, [] {}};

private:
    bool m_started = false;
};
