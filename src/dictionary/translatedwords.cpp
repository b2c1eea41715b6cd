#include "dictionary/translatedwords.h"

#include "platform/dialogs.h"

namespace dictionary {

void TranslatedWords::changed()
{
    if (m_changed)
        m_changed();
}

void TranslatedWords::add(const QString &word)
{
    m_loaded = true;
    m_list.append(word);
    changed();
}

void TranslatedWords::tradotte_Click()
{
    m_loaded = true;
    if (m_list.isEmpty() || m_list.first().isEmpty()) {
        m_dialogs.message(QStringLiteral("Questo menù visualizza i termini ricercati con il metodo DIVIDI IN PAROLE"
                                         "\r\rOra non vi sono termini presenti."),
                          platform::Buttons::Ok, platform::Icon::Information, 1, QStringLiteral("Sistema:"));
        changed();
        return;
    }
    m_visible = true;
    ++m_timesShown;
    changed();
}

void TranslatedWords::Command1_Click()
{
    m_visible = false;
    changed();
}

void TranslatedWords::Command2_Click()
{
    m_list.clear();
    changed();
}

void TranslatedWords::unload()
{
    m_list.clear();
    m_loaded = false;
    m_visible = false;
    changed();
}

} // namespace dictionary
