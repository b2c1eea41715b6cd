#pragma once
#include "keyboard/keys.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace keyboard {

// The sign keyboard of Form1: the 53 keys, the letter box Text1 and the scroll
// bar HScroll1. The letter box text and the scroll bar value are kept here;
// Form1 draws them and hands back what the user types or drags.
class Keyboard
{
public:
    // Inserts a sign: the code and the position are the caller's own variables.
    using Insertion = std::function<void(QString &code, int16_t &pos)>;
    using PictureLoader = std::function<QImage(const QString &windowsPath)>;

    Keyboard(shared::Modulo1 &m, Keys &keys, shared::SearchMenu &menu, shared::MainTexts &texts,
             platform::Dialogs &dialogs, Insertion inserisci,
             PictureLoader loadPicture = platform::loadPicture);

    // The insertion run by easy while inserimentofacilitato is true.
    void setFacilitatedStep(Insertion step) { m_facilitated = std::move(step); }

    // Loads group `gruppo` onto the keys, under the hourglass.
    void assegna();
    // Writes the group's column of the key table and loads the pictures,
    // stopping at the first that fails (that key keeps what it showed);
    // false when one failed. assegna clears the keys first; the start-up does not.
    bool loadGroupKeys();

    // A character typed into the letter box, before the box takes it.
    void Text1_KeyPress(int KeyAscii);
    // The scroll bar's thumb dragged to `value`: only the letter follows.
    void HScroll1_Scroll(int value);
    // The scroll bar's value has changed.
    void HScroll1_Change();
    void tasto_Click(int index);
    void easy(QString &code, int16_t &pos);

    const QString &text1() const { return m_text1; }
    // What the user has typed into the letter box.
    void setText1(const QString &text) { m_text1 = text; }
    int hscroll1() const { return m_hscroll1; }
    // Sets the scroll bar's value, by the user or by code; a new value runs HScroll1_Change.
    void setHScroll1(int value);

private:
    shared::Modulo1 &m;
    Keys &m_keys;
    shared::SearchMenu &m_menu;
    shared::MainTexts &m_texts;
    platform::Dialogs &m_dialogs;
    Insertion m_inserisci;
    Insertion m_facilitated;
    PictureLoader m_loadPicture;
    QString m_text1 = QStringLiteral("A");
    int m_hscroll1 = 1;
};

} // namespace keyboard
