#pragma once
#include <QtGlobal>
#include <functional>

namespace platform {
class Dialogs;
}
namespace shared {
struct Modulo1;
}
namespace signline {
class Display;
}

namespace dictionary {

class AttachedPicture;
class Dictionary;
class DictionaryStore;
class HitRule;

// The "Ricerca" button: the sign line looked up in the dictionary under the
// search mode, every hit shown in turn in the display and the translation box.
class Search
{
public:
    Search(shared::Modulo1 &m, signline::Display &display, platform::Dialogs &dialogs, DictionaryStore &store,
           AttachedPicture &picture);

    // What lies in other windows, wired by the application.
    std::function<void()> showForm6;     // the sign-cards window, while schedeaperte
    std::function<void()> italianSearch; // empty line: combo1 and Combo2 emptied, italiano shown, `it`
    std::function<void()> traduzione;    // mode 2: the word split

    void Command12_Click();

private:
    void scan(const HitRule &rule, bool similar);
    void showHit(const Dictionary &d, qsizetype i);
    // The attached picture of the similar scan; false when it cannot be shown.
    bool showAttachedPicture();

    shared::Modulo1 &m;
    signline::Display &m_display;
    platform::Dialogs &m_dialogs;
    DictionaryStore &m_store;
    AttachedPicture &m_picture;
};

} // namespace dictionary
