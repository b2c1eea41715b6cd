#pragma once
#include "dictionary/dictionarystore.h"
#include "favourites/bar.h"
#include "favourites/facilitated.h"
#include "favourites/favouritesbar.h"
#include "favourites/pages.h"
#include "keyboard/keyboard.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"
#include "signline/display.h"
#include "signline/signline.h"
#include "testinstall.h"

#include <QByteArray>
#include <QStringList>

// The names of the eight bar buttons: `codes` from Cmd(0), the rest empty.
QStringList names(QStringList codes);

// The favourites on a temporary install whose sign folder holds a small
// picture for every code a01..a60 and b01..p53 named in a test, with the real
// sign line and keyboard. The state starts as Form1 leaves it after loading.
struct FavouritesRig
{
    FavouritesRig();
    ~FavouritesRig();

    // The picture path the bar stores for `code` under the default sign folder.
    static QString path(const QString &code);
    // The eight printed lines of `values` (padded with empty lines), as preferiti holds them.
    static QByteArray lines(const QStringList &values, int count = 8);

    void addPicture(const QString &code, const QString &folder = QStringLiteral("GR"));
    void removePicture(const QString &code);

    // Presses the key of `code` on the keyboard (its group chosen first).
    void press(const QString &code);
    // Presses each code then F4.
    void addFavourites(const QStringList &codes);
    // A dizio.txt whose entries hold these codici, in order; each meaning is
    // "m" and the codici, each transliteration "t" and the codici.
    void writeDictionary(const QStringList &codici);
    // A page file under prefe, one printed line per value.
    void writePage(const QString &name, const QStringList &values);

    // What each bar button shows by its accessible name (empty when hidden or blank).
    QStringList barNames() const;
    QStringList tooltips() const;
    QStringList entries(int count = 9) const;
    // The buttons with the marker.
    QList<int> marked() const;
    // The codes the display cells show, empty where none.
    QStringList shown() const;

    TestInstall install;
    shared::Modulo1 m;
    signline::Display display;
    shared::SearchMenu menu;
    shared::MainTexts texts;
    keyboard::Keys keys;
    ScriptedDialogs dialogs;
    signline::SignLine line;
    dictionary::DictionaryStore store;
    favourites::Bar bar;
    keyboard::Keyboard kb;
    favourites::Facilitated facilitated;
    favourites::FavouritesBar favs;
    favourites::Pages pages;
    int beeps = 0;
};
