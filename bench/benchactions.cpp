/*
 * Drives the insertion form in a fixed order: the sign line is set before Command8_Click, the text
 * before Command1_Click stores it.
 */
#include "benchactions.h"

#include "dictionary/entryinsertion.h"
#include "shared/modulo1.h"

void insertNewEntry(shared::Modulo1 &m, dictionary::DictionaryStore &store, platform::Dialogs &dialogs)
{
    dictionary::EntryInsertion insertion(m, store, dialogs);
    m.lineadisplay = QStringLiteral("p53p52p51p50");
    insertion.Command8_Click();
    insertion.setText(1, QStringLiteral("nuova voce"));
    insertion.Command1_Click();
}
