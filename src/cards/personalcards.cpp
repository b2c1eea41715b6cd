// The personal tab's commands: "carica", crea and "Elimina Scheda".
#include "cards/signcards.h"

#include "cards/cardfiles.h"
#include "dictionary/uppercase.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/textfile.h"
#include "shared/fixedpaths.h"

namespace cards {

namespace paths = shared::paths;

void SignCards::Command1_Click()
{
    const QString n = dictionary::maiuscolo(m_combo1Text);
    if (!isPersonalCardName(n))
        return refusal();
    // the name becomes the current personal card before its card is loaded or made
    QString error;
    if (!writeLines(paths::schedeprefTxt, {n}, &error))
        return writeFailed(error);
    const QString path = *cardFile(n);
    if (!platform::fileExists(path))
        return crea(n);
    hideButtons();
    loadCard(path, paths::cardsSignFolderAlt);
    setPersonalCard(n);
}

void SignCards::crea(const QString &n)
{
    if (!isPersonalCardName(n))
        return refusal();
    const QString path = *cardFile(n);
    hideButtons();
    // the card first, so that no name is listed without its card
    QString error;
    if (!writeLines(path, {QStringLiteral("a01")}, &error))
        return writeFailed(error);
    if (!appendLine(paths::specialeTxt, n, &error)) {
        platform::removeFile(path);
        return writeFailed(error);
    }
    const QString code = QStringLiteral("a01");
    m_buttons[0] = {true, code, m_loadPicture(paths::cardsSignFolder + code + QStringLiteral(".gif"))};
    fillCombo1();
    setPersonalCard(n);
}

void SignCards::Command3_Click()
{
    const QStringList names = readFields(paths::specialeTxt).value_or(QStringList());
    if (names.size() == 1)
        return stop(QStringLiteral("Attenzione non è possibile eliminare questa scheda poichè è l'unica \r\r"
                                   "Procedere aggiungendo una nuova scheda e successivamente cancellare questa."),
                    QStringLiteral("Messaggio di sistema !"));
    // every stored name is upper case, as "carica" makes it
    const QString n = dictionary::maiuscolo(m_combo1Text);
    if (!isPersonalCardName(n))
        return refusal();
    if (!ask(QStringLiteral("Attenzione cliccando su Ok la scheda ") + n
                 + QStringLiteral(" verrà cancellata definitivamente ! \r\r"),
             QStringLiteral("Eliminazione scheda"), platform::Icon::Critical))
        return;

    QStringList left;
    for (const QString &name : names)
        if (name != n)
            left << name;
    QStringList listed;
    for (const QString &name : left)
        if (!name.isEmpty())
            listed << name;
    const QString current = listed.value(0);

    // the card goes last, so that no file names a card that is gone
    QString error;
    if (!writeLines(paths::schedeprefTxt, {current}, &error) || !writeLines(paths::specialeTxt, listed, &error))
        return writeFailed(error);
    const QString path = *cardFile(n);
    if (!platform::removeFile(path) && platform::fileExists(path))
        stop(QStringLiteral("Impossibile eliminare il file %1.").arg(path));

    // the buttons keep the deleted card until another is loaded
    m_combo1List = left;
    m_combo1Text.clear();
    m_personalCaption = current;
}

} // namespace cards
