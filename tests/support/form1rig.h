#pragma once
// The program started on a copy of the demo install, Form1 on screen.
#include "app/nemtaro.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QStringList>

struct Form1Rig
{
    Form1Rig();
    // true once the start-up has run and Form1 is shown
    bool started() const { return m_started; }
    // What the twelve display cells of Form1 show, by their accessible names.
    QStringList cellNames();

    TestInstall install{true};
    ScriptedDialogs dialogs;
    app::Nemtaro n{dialogs, [] {}};

private:
    bool m_started = false;
};
