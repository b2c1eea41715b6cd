// The card page of Form6: the window's life, the card load, the tab change
// and the sign click.
#include "cards/signcards.h"

#include "cards/cardfiles.h"
#include "platform/picture.h"
#include "shared/fixedpaths.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"

namespace cards {

// Without a loader, platform::loadPicture is used. The insertion may be empty too; Cmd_Click tests
// it before the call.
SignCards::SignCards(shared::Modulo1 &m, shared::MainTexts &texts, platform::Dialogs &dialogs, Insertion inserisci,
                     PictureLoader loadPicture)
    : m(m)
    , m_texts(texts)
    , m_dialogs(dialogs)
    , m_inserisci(std::move(inserisci))
    , m_loadPicture(loadPicture ? std::move(loadPicture) : PictureLoader(platform::loadPicture))
{
}

// Resets the state by hand because this object is not owned by the window: Form6 holds a reference
// and calls this each time it is constructed.
void SignCards::Form_Load()
{
    m_tab = 1;
    m_personalCaption = personalCaption;
    m_personalVisible = false;
    m_combo1List.clear();
    m_combo1Text = personalCaption;
    hideButtons();
    loadCard(shared::paths::uominiTxt, shared::paths::cardsSignFolder);
}

void SignCards::Form_Unload()
{
    m.schedeaperte = false;
}

void SignCards::open()
{
    m.schedeaperte = true;
}

// Any number outside 1 to 26 gives an empty text, which cardFile then refuses.
QString SignCards::tabCaption(int tab) const
{
    if (tab == personalTab)
        return m_personalCaption;
    return tab >= 1 && tab < personalTab ? tabCaptions[size_t(tab - 1)] : QString();
}

// Only the flag is cleared. Code and picture stay behind, so visible must be tested before they
// are used, as Cmd_Click does.
void SignCards::hideButtons()
{
    for (CardButton &button : m_buttons)
        button.visible = false;
}

// Shows buttons but never hides one, so hideButtons has to run first; otherwise a shorter card
// would leave signs of the former one at the end.
void SignCards::loadCard(const std::optional<QString> &path, const QString &pictureFolder)
{
    const auto codes = path ? readFields(*path) : std::nullopt;
    if (!codes)
        return;
    for (qsizetype k = 0; k < codes->size() && k < buttonCount; ++k) {
        const QString &code = codes->at(k);
        QImage picture = m_loadPicture(pictureFolder + code + QStringLiteral(".gif"));
        // Ends the whole card, not just this entry: if the second of three pictures fails, only
        // button 0 is shown.
        if (picture.isNull())
            return;
        m_buttons[size_t(k)] = {true, code, std::move(picture)};
    }
}

void SignCards::loadCardNamed(const QString &name, const QString &pictureFolder)
{
    loadCard(cardFile(name), pictureFolder);
}

void SignCards::fillCombo1()
{
    m_combo1List.clear();
    m_combo1Text.clear();
    for (const QString &name : readFields(shared::paths::specialeTxt).value_or(QStringList()))
        if (!name.isEmpty())
            m_combo1List << name;
}

void SignCards::setPersonalCard(const QString &name)
{
    m_personalCaption = name;
    m_combo1Text = name;
}

void SignCards::TabStrip1_Click(int tab)
{
    if (tab < 1 || tab > tabCount)
        return;
    m_tab = tab;
    hideButtons();
    if (tab != personalTab) {
        m_personalVisible = false;
        loadCardNamed(tabCaptions[size_t(tab - 1)], shared::paths::cardsSignFolder);
        return;
    }
    // missing or empty files give an empty list and an empty page
    fillCombo1();
    // Has to follow fillCombo1, which empties the combo text that this sets.
    setPersonalCard(firstField(shared::paths::schedeprefTxt));
    m_personalVisible = true;
    loadCardNamed(m_personalCaption, shared::paths::cardsSignFolder);
}

void SignCards::Cmd_Click(int index)
{
    if (index < 0 || index >= buttonCount || !m_buttons[size_t(index)].visible)
        return;
    // The insertion gets the shared code and position by reference, so what it changes there stays
    // changed. The status text is made before that, from the button's own code.
    m.codicecorrente = m_buttons[size_t(index)].code;
    m_texts.statusCodice = QStringLiteral("Codice: ") + m.codicecorrente;
    // straight to the insertion: no line limit, no rule for the missing sign
    if (m_inserisci)
        m_inserisci(m.codicecorrente, m.posinserimento);
}

} // namespace cards
