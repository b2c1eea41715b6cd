#pragma once
#include "app/nemtaro.h"
#include "scripteddialogs.h"
#include "testinstall.h"

#include <QByteArray>
#include <QString>

// The program on an install of its own: a copy of the demo install, or a small
// one written here (the four settings files and the pictures of groups a and c).
struct AppFixture
{
    explicit AppFixture(bool demo = false);

    TestInstall install;
    ScriptedDialogs dialogs;
    int ends = 0; // calls of the end of the system
    app::Nemtaro nemtaro{dialogs, [this] { ++ends; }};
    app::Form1 &form1 = nemtaro.form1();
    shared::Modulo1 &m = nemtaro.modulo1;
};

// The install message's text and title, byte for byte.
extern const QString installText;
extern const QString installTitle;
