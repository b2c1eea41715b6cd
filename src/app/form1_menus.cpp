// The menu bar of Form1. A caption of "-" is a separator.
#include "app/form1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace app {
namespace {

// An entry given only a name and a caption has no shortcut and cannot be checked. A checkable one
// without a shortcut needs {} in the shortcut's place.
struct Item
{
    // Must be unique across all the menus, separators included: the actions share one hash, where
    // a second insert under the same name replaces the first.
    const char *name;
    const char *caption;
    QKeySequence shortcut = {};
    bool checkable = false;
};

// One top-level menu; its items appear in the order of the list.
struct Menu
{
    const char *name;
    const char *caption;
    std::vector<Item> items;
};

const char *const separator = "-";

} // namespace

// Creates the menus from the table and fills m_menus and m_actions. The lookups by name in
// refreshMenu and the shortcut test in eventFilter rely on these, so the constructor must run this
// before either is used.
void Form1::buildMenus()
{
    const Menu menus[] = {
        {"File", "&File", {{"stampa", "&Stampa"}, {"Esci", "&Esci"}}},
        {"modifiche", "&Modifiche", {{"undo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)}}},
        {"Opzioni", "&Opzioni",
         {{"codice", "Visualizza &codice", QKeySequence(Qt::Key_F11)},
          {"frase", "Visualizza codice &frase", QKeySequence(Qt::Key_F12)},
          {"separa2", separator},
          {"colore", "&Preferenze colori"},
          {"separ4", separator},
          {"percorso", "&Dir geroglifici"},
          {"sepa(2)", separator},
          {"prefins", "&Visualizza preferiti", QKeySequence(Qt::Key_F3)},
          {"inserici", "&Inserisci preferiti", QKeySequence(Qt::Key_F4)},
          {"elim", "&Elimina preferiti", QKeySequence(Qt::Key_F5)},
          {"nascondi", "&Nascondi preferiti", QKeySequence(Qt::Key_F6)},
          {"sep", separator},
          {"se", "&Load preferiti", QKeySequence(Qt::Key_F7)},
          {"salva", "&Save preferiti", QKeySequence(Qt::Key_F8)}}},
        {"Ricerca", "&Ricerca",
         {{"Uguale", "&Termine presente", {}, true},
          {"traduci", "&Dividi in parole", {}, true},
          {"Cerca", "&Cerca simile", {}, true},
          {"inizia", "&Inizia per...", {}, true},
          {"finisce", "&Finisce per...", {}, true},
          {"mancante", "&Geroglifico mancante", {}, true}}},
        {"fonemi", "&Tabelle", {{"ins", "&Alfabeto"}, {"divisore2(1)", separator}, {"numeri", "&Numeri"}}},
        {"visua", "&Visualizza", {{"tradotte", "&Parole tradotte"}, {"schede", "&Schede"}}},
        {"tipo", "Tipo di &Inserimento",
         {{"facilitato", "&Facilitato", QKeySequence(Qt::Key_F9)},
          {"normale", "&Normale", QKeySequence(Qt::Key_F2)}}},
        {"internet", "Internet", {{"connetti", "Connetti a Zelmora"}}},
        {"primo", "&?", {{"Info", "&Info"}}},
    };

    for (const Menu &m : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        m_menus.insert(menu->objectName(), menu);
        for (const Item &item : m.items) {
            // The caption is compared by its text, not by its pointer. A separator is an action
            // too and goes through the same steps, so {"sepa(2)", "-"} can be found as
            // action("sepa(2)").
            QAction *action = qstrcmp(item.caption, separator) == 0
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QLatin1String(item.name));
            // An empty shortcut leaves the item without one, and eventFilter passes over it.
            action->setShortcut(item.shortcut);
            // Without this the check marks that refreshMenu sets would not show.
            action->setCheckable(item.checkable);
            m_actions.insert(action->objectName(), action);
        }
    }
    // Has to follow the loop, since action() returns null until the item is inserted. Later
    // refreshes set this from mancanteEnabled.
    action(QStringLiteral("mancante"))->setEnabled(false);
}

} // namespace app
