#pragma once
// The whole program on an install of its own, as a user starts it.
#include "app/nemtaro.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QStringList>

struct Form1Rig
{
    // A copy of the demo install, or a small one written here: the four
    // settings files and the pictures of groups a and c.
    enum class Install { Demo, Small };
    // Started: Form_Load run and Form1 on screen; NotStarted leaves both to the test.
    enum class Start { Started, NotStarted };

    explicit Form1Rig(Install kind = Install::Demo, Start start = Start::Started);
    // true once the start-up has run and Form1 is shown
    bool started() const { return m_started; }
    // What the twelve display cells of Form1 show, by their accessible names.
    QStringList cellNames();

    TestInstall install;
    ScriptedDialogs dialogs;
    int ends = 0; // calls of the end of the system
    app::Nemtaro n{dialogs, [this] { ++ends; }};
    app::Form1 &form1 = n.form1();
    shared::Modulo1 &m = n.modulo1;

private:
    bool m_started = false;
};

// The install message's text and title, byte for byte.
inline const QString installText =
    QStringLiteral("INSTALLARE NUOVAMENTE IL PROGRAMMA     \r\rMancano directory o file di configurazione.");
inline const QString installTitle = QStringLiteral("ATTENZIONE INSTALLAZIONE ERRATA       ");
