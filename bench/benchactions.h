#pragma once
#include "dictionary/attachedpicture.h"

namespace dictionary {
class DictionaryStore;
}
namespace platform {
class Dialogs;
}
namespace shared {
struct Modulo1;
}

// imm1 without a screen: the similar search loads the picture, nothing shows it.
struct NoAttachedPicture : dictionary::AttachedPicture
{
    void show() override {}
    void setPicture(const QImage &) override {}
};

// The insertion of a new four-sign word with a meaning, as the user makes it.
void insertNewEntry(shared::Modulo1 &m, dictionary::DictionaryStore &store, platform::Dialogs &dialogs);
