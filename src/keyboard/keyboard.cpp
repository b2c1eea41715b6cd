/*
 * Keeps the sign group, its keys, the letter box and the scroll position in step, and turns a key
 * click into an insertion. Choosing a group ends in assegna, which reloads the codes and pictures;
 * a changed scroll position gets there through HScroll1_Change. tasto_Click reads the code that
 * loading left in m.tabellatasti, works out m.posinserimento and passes both to easy, which picks
 * normal or facilitated insertion.
 */
#include "keyboard/keyboard.h"

#include "keyboard/groups.h"
#include "platform/busypointer.h"
#include "shared/signpicture.h"

#include <algorithm>

namespace keyboard {
namespace {

constexpr int enterKey = 13;
constexpr uint8_t lineLimit = 254;

bool isGroup(int g)
{
    return g >= firstGroup && g <= lastGroup;
}

} // namespace

Keyboard::Keyboard(shared::Modulo1 &m, Keys &keys, shared::SearchMenu &menu, shared::MainTexts &texts,
                   platform::Dialogs &dialogs, Insertion inserisci, PictureLoader loadPicture)
    : m(m)
    , m_keys(keys)
    , m_menu(menu)
    , m_texts(texts)
    , m_dialogs(dialogs)
    , m_inserisci(std::move(inserisci))
    , m_loadPicture(std::move(loadPicture))
{
}

void Keyboard::assegna()
{
    platform::BusyPointer busy;
    // All keys are emptied first, so if loading stops part way the rest stay blank instead of
    // showing the former group.
    m_keys.fill(Key{});
    loadGroupKeys();
}

bool Keyboard::loadGroupKeys()
{
    // gruppo only ever holds 1 to 14; anything else loads nothing
    if (!isGroup(m.gruppo))
        return false;
    for (int k = 0; k < keyCount; ++k) {
        const QString code = keyCode(m.gruppo, k);
        // The code is stored before its picture is tried, so the first key without a picture still
        // has its code in the table; the entries after it are not touched.
        m.tabellatasti[m.gruppo][k] = code;
        QImage picture = m_loadPicture(shared::immaginesegno(m.dirgeroglifici, code));
        if (picture.isNull())
            return false;
        m_keys[k] = Key{std::move(picture), code};
    }
    return true;
}

void Keyboard::Text1_KeyPress(int KeyAscii)
{
    if (KeyAscii == enterKey) {
        {
            platform::BusyPointer busy;
            // an empty box chooses A, like every character outside A to P; only
            // a to p upper-case into A to P (the capital of the dotless i is I)
            const QChar first = m_text1.isEmpty() ? QChar(u'A') : m_text1.at(0);
            int c = first.unicode() < 128 ? first.toUpper().unicode() : first.unicode();
            if (c < 'A' || c > 'P')
                c = 'A';
            if (c == 'J' || c == 'K')
                c = 'L';
            m_text1 = QChar(c);
            // The reverse of boxLetter: I (73) gives 9 and L (76) gives 10.
            m.gruppo = shared::byte(c < 'L' ? c - 64 : c - 66);
        }
        assegna();
    }
    // a new group chosen with Enter is loaded a second time here
    setHScroll1(m.gruppo);
}

void Keyboard::HScroll1_Scroll(int value)
{
    // Dragging only previews the letter; the group and its keys change in HScroll1_Change.
    m_text1 = boxLetter(std::clamp(value, firstGroup, lastGroup));
}

void Keyboard::HScroll1_Change()
{
    m.gruppo = shared::byte(m_hscroll1);
    m_text1 = boxLetter(m_hscroll1);
    assegna();
}

void Keyboard::setHScroll1(int value)
{
    value = std::clamp(value, firstGroup, lastGroup);
    // An unchanged position ends here, so a key press that leaves the group as it was causes no
    // reload.
    if (value == m_hscroll1)
        return;
    m_hscroll1 = value;
    HScroll1_Change();
}

void Keyboard::tasto_Click(int index)
{
    if (index < 0 || index >= keyCount)
        return;
    if (m.cursore == lineLimit) {
        m_dialogs.message(QStringLiteral("attenzione limite massimo caratteri 84"), platform::Buttons::Ok,
                          platform::Icon::Critical, 1, QStringLiteral("SISTEMA"));
        m.cursore = 253;
        // 759 is 3 x 253, which keeps the position in line with the cursore value just set.
        m.posinserimento = 759;
        return;
    }
    // A group past the end of the table gives an empty code instead of an out-of-range read.
    m.codicecorrente = m.gruppo < m.tabellatasti.size() ? m.tabellatasti[m.gruppo][index] : QString();
    m_texts.statusCodice = QStringLiteral("Codice: ") + m.codicecorrente;
    if (m.codicecorrente == shared::segnomancante) {
        // Only the first press switches the mode and goes on to insert the sign; while the mode is
        // already on, a further press stops here.
        if (m.modoricerca == shared::geroglificomancante) {
            m_dialogs.message(QStringLiteral("Questo carattere sostituisce già uno o più geroglifici. "
                                             "Pertanto è sufficiente premerlo una volta."),
                              platform::Buttons::Ok, platform::Icon::Information, 1, QStringLiteral("Info"));
            return;
        }
        // the new mode is not stored in conf.cfg and Label1 keeps its caption
        m_menu.mancanteEnabled = true;
        m_menu.checkOnlyMancante();
        m.modoricerca = shared::geroglificomancante;
        m_dialogs.message(QStringLiteral("Hai selezionato un carattere speciale che attiva la ricerca "
                                         "'Geroglifico mancante'"),
                          platform::Buttons::Ok, platform::Icon::Information, 1, QStringLiteral("Informazione"));
    }
    // A key code takes three characters, so the next one begins three further on. That sum stands
    // from cursore 11 up; below it the position is recomputed, so cursore 4 gives 12.
    m.posinserimento = shared::word(m.posinserimento + 3);
    // while the line fills its first cells the new code begins at 3 x cursore
    if (m.cursore < 11)
        m.posinserimento = shared::word(3 * m.cursore);
    // Both arguments are passed by reference, so the insertion works on the shared fields
    // themselves.
    easy(m.codicecorrente, m.posinserimento);
}

void Keyboard::easy(QString &code, int16_t &pos)
{
    m.numsuggerimenti = 0;
    // Without a handler in m_facilitated, the sign is inserted normally even in facilitated mode.
    if (m.inserimentofacilitato && m_facilitated)
        m_facilitated(code, pos);
    else
        m_inserisci(code, pos);
}

} // namespace keyboard
