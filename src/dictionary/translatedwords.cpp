/*
 * Holds the translated words and the state of their window. Each method sets its fields first and
 * calls m_changed last, because the listener reads them back.
 */
#include "dictionary/translatedwords.h"

#include "platform/dialogs.h"

namespace dictionary {

void TranslatedWords::add(const QString &word)
{
    m_loaded = true;
    m_list.append(word);
    m_changed();
}

void TranslatedWords::tradotte_Click()
{
    m_loaded = true;
    // A list whose first word is empty counts as having no words.
    if (m_list.isEmpty() || m_list.first().isEmpty()) {
        m_dialogs.message(QStringLiteral("Questo menù visualizza i termini ricercati con il metodo DIVIDI IN PAROLE"
                                         "\r\rOra non vi sono termini presenti."),
                          platform::Buttons::Ok, platform::Icon::Information, 1, QStringLiteral("Sistema:"));
        m_changed();
        return;
    }
    m_visible = true;
    // Lets the listener notice a new showing even when m_visible was already true.
    ++m_timesShown;
    m_changed();
}

void TranslatedWords::Command1_Click()
{
    m_visible = false;
    m_changed();
}

void TranslatedWords::Command2_Click()
{
    m_list.clear();
    m_changed();
}

void TranslatedWords::unload()
{
    m_list.clear();
    m_loaded = false;
    m_visible = false;
    m_changed();
}

} // namespace dictionary
