/*
 * Carries out one press of the search button. An empty line and the word-split mode go to
 * callbacks; otherwise the mode and the line become a HitRule, and scan() walks the dictionary
 * from hit to hit. Each hit is read into the shared campo* fields, drawn, then put in a box whose
 * answer decides whether the walk goes on. The later steps read those fields, so leggivoce has to
 * come first.
 */
#include "dictionary/search.h"

#include "dictionary/attachedpicture.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/entrysigns.h"
#include "dictionary/hitrule.h"
#include "dictionary/searchboxes.h"
#include "dictionary/uppercase.h"
#include "platform/drives.h"
#include "platform/picture.h"
#include "shared/modulo1.h"

namespace dictionary {
namespace {

constexpr int invalidPicture = 481;

} // namespace

Search::Search(shared::Modulo1 &m, signline::Display &display, platform::Dialogs &dialogs, DictionaryStore &store,
               AttachedPicture &picture)
    : m(m)
    , m_display(display)
    , m_dialogs(dialogs)
    , m_store(store)
    , m_picture(picture)
{
}

void Search::Command12_Click()
{
    // Calling an empty std::function throws, so each callback is tested first; an unwired one is
    // skipped.
    if (m.schedeaperte && showForm6)
        showForm6();
    if (m.lineadisplay.isEmpty()) {
        if (italianSearch)
            italianSearch();
        return;
    }
    if (m.modoricerca == shared::dividiinparole) {
        if (traduzione)
            traduzione();
        return;
    }
    const auto rule = HitRule::forLine(m.modoricerca, m.lineadisplay);
    if (!rule)
        return; // mode 6 with no missing sign left in the line
    // The word split has returned by now, so this holds for cercasimile and for a mode that is
    // none of the four named here.
    const bool similar = m.modoricerca != shared::terminepresente && m.modoricerca != shared::iniziaper
        && m.modoricerca != shared::finisceper && m.modoricerca != shared::geroglificomancante;
    scan(*rule, similar);
}

void Search::scan(const HitRule &rule, bool similar)
{
    const auto d = m_store.read();
    // every mode reports a dictionary it cannot read, never as "no match"
    if (!d->opened()) {
        erroreDizioBox(m_dialogs, d->errorNumber(), d->error());
        return;
    }
    bool found = false;
    qsizetype fieldsOf = -1; // the entry whose fields campo* hold
    for (qsizetype i = rule.nextHit(*d, 0); i < d->size(); i = rule.nextHit(*d, i + 1)) {
        found = true;
        leggivoce(*d, i, m);
        fieldsOf = i;
        showHit(*d, i);
        const platform::Answer answer = traduzioneBox(m_dialogs, m);
        // The picture comes after the box is answered, even with Cancel. One that cannot be shown
        // ends the scan without the closing message.
        if (similar && !showAttachedPicture())
            return;
        if (answer == platform::Answer::Cancel)
            return;
    }
    // the entries after the last hit were read too
    if (d->size() > 0 && fieldsOf != d->size() - 1)
        leggivoce(*d, d->size() - 1, m);
    // Reached only when no answer or picture stopped the walk. The broken entry is not counted in
    // size(): after 120 whole entries it is number 121.
    if (d->brokenAtEnd()) {
        leggivoceInterrotta(*d, m);
        erroreDizioBox(m_dialogs, Dictionary::inputPastEnd,
                       QStringLiteral("Input oltre la fine del file: l'ultima voce (numero %1) è incompleta")
                           .arg(d->size() + 1));
        return;
    }
    m_dialogs.message(found ? QStringLiteral("Fine Ricerca") : QStringLiteral("Non esiste una corrispondenza per questo termine !"),
                      platform::Buttons::Ok, platform::Icon::None, 1, QStringLiteral("Ricerca:"));
}

void Search::showHit(const Dictionary &d, qsizetype i)
{
    showEntrySigns(m_display, m.dirgeroglifici, d.field(i, 0));
    // The capitals go into the shared field itself, so the box that follows shows them.
    m.campoitaliano = maiuscolo(m.campoitaliano);
}

bool Search::showAttachedPicture()
{
    if (!m.camponote.startsWith(QLatin1Char('*')))
        return true;
    // The window comes first: AttachedPictureWindow::setPicture does nothing while no window is
    // loaded.
    m_picture.show();
    // Drops the asterisk: "*a.bmp" gives the path "a.bmp".
    const QString path = m.camponote.mid(1);
    const QImage picture = platform::loadPicture(path);
    if (picture.isNull()) {
        if (platform::fileExists(path))
            erroreDizioBox(m_dialogs, invalidPicture, QStringLiteral("Immagine non valida: %1").arg(path));
        else
            erroreDizioBox(m_dialogs, Dictionary::fileNotFound, QStringLiteral("Impossibile trovare il file %1").arg(path));
        return false;
    }
    m_picture.setPicture(picture);
    return true;
}

} // namespace dictionary
