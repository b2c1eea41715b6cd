#pragma once
#include "accessories/namewriter.h"
#include "accessories/printing.h"
#include "accessories/windows/qtprinters.h"
#include "accessories/coloursettings.h"
#include "accessories/folderchooser.h"
#include "accessories/sysinfo.h"
#include "accessories/updatepage.h"
#include "accessories/windows/followingwindow.h"
#include "accessories/windows/form2.h"
#include "accessories/windows/form3.h"
#include "accessories/windows/form5.h"
#include "accessories/windows/form9.h"
#include "accessories/windows/frmabout.h"
#include "accessories/windows/sysform.h"
#include "app/form1colours.h"
#include "app/form1.h"
#include "app/redrawingdialogs.h"
#include "cards/signcards.h"
#include "cards/windows/form6.h"
#include "dictionary/dictionaryactions.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/windows/dictionarywindows.h"
#include "dictionary/windows/imm1.h"
#include "dictionary/search.h"
#include "dictionary/searchmodes.h"
#include "favourites/bar.h"
#include "favourites/facilitated.h"
#include "favourites/favouritesbar.h"
#include "favourites/pages.h"
#include "keyboard/keyboard.h"
#include "keyboard/keys.h"
#include "shared/colours.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"
#include "shared/searchmenu.h"
#include "signline/display.h"
#include "signline/signline.h"
#include "ui/singlewindow.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;

namespace app {

// The whole program: the one shared block, the state the windows draw from,
// the models of each subsystem and the windows. Handlers run through run()
// (or the connect helpers), after which Form1 is redrawn from the state.
class Nemtaro
{
public:
    // endSystem ends the whole program at once (main quits the process).
    // screen shows the boxes; the rules get them through dialogs.
    Nemtaro(platform::Dialogs &screen, std::function<void()> endSystem);
    ~Nemtaro();
    Nemtaro(const Nemtaro &) = delete;
    Nemtaro &operator=(const Nemtaro &) = delete;

    // Every box of the program: Form1 is redrawn from the state before it comes up.
    RedrawingDialogs dialogs;

    // Shared: the one shared block and the state of Form1 that every subsystem writes.
    shared::Modulo1 modulo1;
    shared::SearchMenu searchMenu;
    shared::MainTexts mainTexts;
    shared::Colours colours;

    // Sign line: the display Form1 draws and the rules of insertion, moves,
    // selection, deletion, clear and undo.
    signline::Display display;
    signline::SignLine signLine;
    // The main window's insertion of a sign: the keyboard, the cards and the
    // favourites call it.
    void inserisci(QString &code, int16_t &pos) { signLine.inserisci(code, pos); }

    // Keyboard: the keys Form1 draws and their rules.
    keyboard::Keys keys;
    keyboard::Keyboard keyboard;

    // Dictionary: every reader of dizio.txt reads it through the one store;
    // the word split, the Italian search, the insertion and the entry count
    // with their windows; the six items of "&Ricerca", the "Ricerca" button
    // and imm1 for attached pictures.
    dictionary::DictionaryStore dictionaryStore;
    dictionary::DictionaryActions dictionaryActions;
    dictionary::DictionaryWindows dictionaryWindows;
    dictionary::SearchModes searchModes;
    dictionary::AttachedPictureWindow imm1;
    dictionary::Search search;

    // Cards: the card page, the personal cards and card editing (Form6 below).
    cards::SignCards signCards;

    // Favourites: the bar Form1 draws, its rules, its pages and the facilitated insertion.
    favourites::Bar bar;
    favourites::Facilitated facilitated;
    favourites::FavouritesBar favouritesBar;
    favourites::Pages favouritesPages;

    // Accessories: the name writer (Form2), the print (form9 and its page
    // form7), the colour window Form5, the sign-folder chooser Sysform, the
    // About box, the numerals table and the update page.
    accessories::NameWriter nameWriter;
    ui::SingleWindow<accessories::Form2> nameWriterWindow{[this] { return new accessories::Form2(nameWriter); }};
    accessories::QtPrinters printers;
    accessories::Printing printing;
    accessories::FollowingWindow<accessories::Form9, accessories::Printing> printWindow;
    Form1Colours form1Colours{colours};
    accessories::ColourSettings colourSettings{form1Colours, dialogs};
    accessories::FollowingWindow<accessories::Form5, accessories::ColourSettings> form5{colourSettings};
    accessories::FolderChooser folderChooser{modulo1, dialogs};
    accessories::FollowingWindow<accessories::Sysform, accessories::FolderChooser> sysform{folderChooser};
    accessories::SysInfo sysInfo{dialogs, shared::paths::registryStandIn};
    ui::SingleWindow<accessories::frmAbout> frmAbout{[this] { return new accessories::frmAbout(sysInfo); }};
    ui::SingleWindow<accessories::Form3> form3;
    accessories::UpdatePage updatePage{dialogs};

    Form1 &form1() { return *m_form1; }
    // The sign-cards window, created hidden when it does not exist.
    cards::Form6 &form6();
    // The sign-cards window shown in front, made first when needed.
    cards::Form6 &showForm6() { return m_form6.show(); }
    // The sign-cards window when it exists, else null.
    cards::Form6 *form6IfLoaded() const { return m_form6.ifLoaded(); }

    // The load handler of Form1: at start-up and again from the folder chooser.
    void Form_Load();
    // "&Esci" and the closing of Form1.
    void Esci_Click();
    // true: the window may close (and the program has ended).
    bool Form_Unload();

    // Ends the whole program; nothing runs after it but returns.
    void endSystem();
    bool ended() const { return m_ended; }

    // Runs a handler, then redraws Form1.
    void run(const std::function<void()> &handler);
    // A click or a menu item runs its handler through run().
    void onClicked(QAbstractButton *button, std::function<void()> handler);
    void onTriggered(QAction *action, std::function<void()> handler);
    // Redraws Form1 from the state, then runs every redraw added with onRefresh.
    void refresh();
    void onRefresh(std::function<void()> redraw) { m_redraws.push_back(std::move(redraw)); }

private:
    // The steps of Form_Load, returning where it stops.
    void loadSteps();
    void installMessage();
    void badSettingMessage(const QString &path);

    std::function<void()> m_endSystem;
    bool m_ended = false;
    std::unique_ptr<Form1> m_form1;
    ui::SingleWindow<cards::Form6> m_form6;
    std::vector<std::function<void()>> m_redraws;
};

} // namespace app
