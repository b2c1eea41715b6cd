#pragma once
#include "scripteddialogs.h"
#include "testinstall.h"

#include "keyboard/keyboard.h"
#include "keyboard/keys.h"
#include "shared/maintexts.h"
#include "shared/modulo1.h"
#include "shared/searchmenu.h"
#include "signline/display.h"
#include "signline/signline.h"

#include <QList>
#include <QStringList>

// A sign line on a temporary install whose sign folder holds a small picture
// for each of the first `pictures` signs of sign(). The state starts as
// Form1 leaves it after loading: empty line, border on cell 0.
class LineFixture
{
public:
    explicit LineFixture(int pictures = 60);
    ~LineFixture();

    // The code of sign n, counted from 1: a01..a53, then b01.. (j and k skipped).
    static QString sign(int n);
    // The codes of signs first..last, concatenated.
    static QString codes(int first, int last);

    void addPicture(const QString &code);
    void removePicture(const QString &code);

    // A key press through the keyboard: the code stands on key 0 of the group,
    // which is pressed; the keyboard sets the position and calls inserisci.
    void press(const QString &code);
    // Signs 1..n typed key by key on the line as it is.
    void type(int n);
    // Runs a script of space-separated steps: L R S E (the four moves), F (frase),
    // I (press the sign after the line's last), C (clear), U (undo),
    // s<n> (click cell n), D (delete button), d<n> (click cell n, then delete).
    void run(const QString &script);

    // The code each cell shows, empty where it shows nothing.
    QStringList shown() const;
    QStringList tooltips() const;
    // Cells with the border mark, and raised cells.
    QList<int> borders() const;
    QList<int> raised() const;
    // The codes of the given signs as cells show them (0: an empty cell), padded to 12.
    static QStringList cells(const QList<int> &signs);
    // cells() of first..last.
    static QStringList window(int first, int last);

    TestInstall install;
    shared::Modulo1 m;
    signline::Display display;
    shared::SearchMenu menu;
    ScriptedDialogs dialogs;
    int cardsShown = 0;
    signline::SignLine line;
    keyboard::Keys keys;
    shared::MainTexts texts;
    keyboard::Keyboard keyboard;
    int beeps = 0;
};
