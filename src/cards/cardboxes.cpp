// The boxes the card commands share.
#include "cards/signcards.h"

#include "platform/dialogs.h"

namespace cards {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Also the default title of stop, for callers that pass none.
const QString SignCards::attenzione = QStringLiteral("Attenzione:");

void SignCards::refusal()
{
    m_dialogs.message(QStringLiteral("Hai inserito dei caratteri di punteggiatura non ammessi nei nomi dei file \r\r"
                                     "Ridigita il nome usando solo lettere."),
                      Buttons::Ok, Icon::Exclamation, 1, attenzione);
}

// Any answer but OK counts as no, and the callers then return before they write.
bool SignCards::ask(const QString &text, const QString &title, Icon icon)
{
    return m_dialogs.message(text, Buttons::OkCancel, icon, 1, title) == Answer::Ok;
}

void SignCards::stop(const QString &text, const QString &title)
{
    m_dialogs.message(text, Buttons::Ok, Icon::Critical, 1, title);
}

void SignCards::writeFailed(const QString &error)
{
    stop(error + QStringLiteral("\r\rIl file è rimasto com'era."));
}

// Goes by the caption, not the tab number: on tab 26 that is the current personal name, and
// cardFile refuses it when it is empty. The box has been shown by the time nothing comes back, so
// callers just return.
std::optional<QString> SignCards::selectedCardFile()
{
    const QString n = tabCaption(m_tab);
    auto path = cardFile(n);
    if (!path)
        stop(QStringLiteral("La scheda [") + n + QStringLiteral("] non ha un nome di file valido \r\r"
                                                               "Caricare prima una scheda personale con il pulsante carica."));
    return path;
}

} // namespace cards
