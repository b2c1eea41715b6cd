#pragma once
#include "cards/cardnames.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace shared {
struct Modulo1;
struct MainTexts;
}
namespace platform {
class Dialogs;
enum class Icon;
}

namespace cards {

// A sign button of the card page: hidden, or showing a sign's picture with
// its code as tooltip.
struct CardButton
{
    bool visible = false;
    QString code;
    QImage picture;
};

// The sign-cards window Form6 as state: the selected tab, the caption of the
// personal tab, the personal controls and the 48 sign buttons, with the
// handlers that change them. The window draws from this after every call.
class SignCards
{
public:
    static constexpr int buttonCount = 48;
    using Insertion = std::function<void(QString &code, int16_t &pos)>;
    using PictureLoader = std::function<QImage(const QString &windowsPath)>;

    SignCards(shared::Modulo1 &m, shared::MainTexts &texts, platform::Dialogs &dialogs, Insertion inserisci,
              PictureLoader loadPicture = {});

    // The window is created: everything as its layout has it, then the card of tab 1.
    void Form_Load();
    // The window is closed.
    void Form_Unload();
    // Command7 and "&Schede" of the main window; Form1 places and shows the window.
    void open();

    void TabStrip1_Click(int tab);
    void Cmd_Click(int index);
    void Command1_Click(); // carica
    void crea(const QString &n);
    void Command3_Click(); // Elimina Scheda
    void aggiungi_Click();
    void elimina_Click();

    int selectedTab() const { return m_tab; }
    // The caption of tab 1 to 26.
    QString tabCaption(int tab) const;
    const std::array<CardButton, buttonCount> &buttons() const { return m_buttons; }
    // combo1 with "carica" and "Elimina Scheda": shown on the personal tab only.
    bool personalControlsVisible() const { return m_personalVisible; }
    const QStringList &combo1List() const { return m_combo1List; }
    const QString &combo1Text() const { return m_combo1Text; }
    // What the user typed or picked in combo1.
    void setCombo1Text(const QString &text) { m_combo1Text = text; }

private:
    void hideButtons();
    // Puts the card of `path` onto the buttons from Cmd(0), stopping without
    // a word at a file that cannot be read, a picture that cannot be loaded
    // or a 49th entry. No path: a name that is no card file, an empty page.
    void loadCard(const std::optional<QString> &path, const QString &pictureFolder);
    void loadCardNamed(const QString &name, const QString &pictureFolder);
    // combo1's list: the names of speciale.txt, its text emptied.
    void fillCombo1();
    void setPersonalCard(const QString &name);

    // The boxes of the commands: the refusal of a name, a question (true
    // for OK), a stop and a write that failed.
    static const QString attenzione;
    void refusal();
    bool ask(const QString &text, const QString &title, platform::Icon icon);
    void stop(const QString &text, const QString &title = attenzione);
    void writeFailed(const QString &error);
    // The card file of the selected tab, or nothing after the box that says why not.
    std::optional<QString> selectedCardFile();

    shared::Modulo1 &m;
    shared::MainTexts &m_texts;
    platform::Dialogs &m_dialogs;
    Insertion m_inserisci;
    PictureLoader m_loadPicture;

    int m_tab = 1;
    QString m_personalCaption = personalCaption;
    bool m_personalVisible = false;
    QStringList m_combo1List;
    QString m_combo1Text = personalCaption;
    std::array<CardButton, buttonCount> m_buttons;
};

} // namespace cards
