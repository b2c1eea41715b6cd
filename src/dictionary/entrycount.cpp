#include "dictionary/entrycount.h"

#include "dictionary/dictionarystore.h"
#include "dictionary/entryreading.h"
#include "platform/dialogs.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"

namespace dictionary {

void EntryCount::codice_Click()
{
    const auto d = m_store.read(shared::paths::dizioCount);
    if (!d->opened()) {
        reportUnreadable(m_dialogs, *d);
        return;
    }
    m_dialogs.message(QStringLiteral("Codice geroglifico: ") + m.codicecorrente
                          + QStringLiteral("\n\nNumero totale di voci immesse:  ") + QString::number(d->size()),
                      platform::Buttons::Ok, platform::Icon::Information, 1,
                      QStringLiteral("Visualizza"));
    // a half entry at the end is no entry; the user learns why it is not counted
    if (d->brokenAtEnd())
        reportBrokenEnd(m_dialogs, shared::paths::dizioCount, HalfEntry::NotCounted);
}

} // namespace dictionary
