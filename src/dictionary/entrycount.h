#pragma once

namespace shared {
struct Modulo1;
}
namespace platform {
class Dialogs;
}

namespace dictionary {

class DictionaryStore;

// Form1's "Visualizza &codice" (F11): the current sign code and the number of
// entries in the dictionary.
class EntryCount
{
public:
    EntryCount(const shared::Modulo1 &m, DictionaryStore &store, platform::Dialogs &dialogs)
        : m(m), m_store(store), m_dialogs(dialogs) {}

    void codice_Click();

private:
    const shared::Modulo1 &m;
    DictionaryStore &m_store;
    platform::Dialogs &m_dialogs;
};

} // namespace dictionary
