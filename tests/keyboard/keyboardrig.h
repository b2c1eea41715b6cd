#pragma once
#include "keyboard/keyboard.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"
#include "signline/display.h"
#include "signline/signline.h"
#include "testinstall.h"

#include <QList>
#include <QString>

// A keyboard whose sign folder holds a picture for every code a01 to p53,
// with the insertion and the picture loads recorded. Either the pictures are
// small ones written for the test and the insertion only raises cursore as
// the sign line would, or the install is a copy of the demo install (slower
// to make) and the insertion goes on to the real sign line.
struct KeyboardRig
{
    struct Insertion
    {
        QString code;
        int16_t pos = 0;
        bool facilitated = false;
        bool ownVariables = false; // handed codicecorrente and posinserimento themselves
    };

    enum class Setup { Recorded, RealLineOnDemo };
    explicit KeyboardRig(Setup setup = Setup::Recorded);
    // Removes the picture of `code` from the sign folder.
    void removePicture(const QString &code);
    // A fresh count of picture loads from here on.
    void resetLoads() { loads = 0; loadsWithoutHourglass = 0; }

    TestInstall install;
    shared::Modulo1 m;
    keyboard::Keys keys;
    shared::SearchMenu menu;
    shared::MainTexts texts;
    ScriptedDialogs dialogs;
    signline::Display display;
    signline::SignLine line;
    QList<Insertion> inserted;
    int loads = 0;
    int loadsWithoutHourglass = 0;
    keyboard::Keyboard kb;

private:
    bool m_realLine;
    void record(QString &code, int16_t &pos, bool facilitated);
};
