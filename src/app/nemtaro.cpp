/*
 * Builds the models around one shared block, connects them to Form1 and keeps the windows in step
 * with the state. A click or menu item connected here goes through run, which calls the handler
 * and then refresh; refresh passes the state to Form1 and then runs the added redraws. Once
 * endSystem has set m_ended, run and the boxes no longer redraw.
 */
#include "app/nemtaro.h"

#include "app/wiring.h"
#include "cards/windows/form6.h"

#include <QAbstractButton>
#include <QAction>

#include <csignal>

namespace app {

Nemtaro::Nemtaro(platform::Dialogs &screen, std::function<void()> endSystem)
    : dialogs(screen, [this] {
        if (m_form1 && !m_ended)
            refresh();
    })
    , signLine(modulo1, display, searchMenu, dialogs)
    , keyboard(modulo1, keys, searchMenu, mainTexts, dialogs,
               [this](QString &code, int16_t &pos) { inserisci(code, pos); })
    , dictionaryActions(modulo1, display, dictionaryStore, dialogs)
    , dictionaryWindows(dictionaryActions.translatedWords, dictionaryActions.italianSearch, dictionaryActions.insertion,
                        [this](const std::function<void()> &h) { run(h); })
    , searchModes(modulo1, searchMenu, dialogs)
    , search(modulo1, display, dialogs, dictionaryStore, imm1)
    , signCards(modulo1, mainTexts, dialogs, [this](QString &code, int16_t &pos) { inserisci(code, pos); })
    , facilitated(modulo1, bar, dialogs, dictionaryStore,
                  [this](QString &code, int16_t &pos) { inserisci(code, pos); })
    , favouritesBar(modulo1, bar, display, dialogs,
                    [this](QString &code, int16_t &pos) { inserisci(code, pos); }, facilitated)
    , favouritesPages(modulo1, bar, mainTexts, dialogs)
    , nameWriter(modulo1, display, signLine)
    , printing(modulo1, dialogs, printers)
    , printWindow(printing)
    , m_endSystem(std::move(endSystem))
    , m_form1(std::make_unique<Form1>())
    , m_form6([this] { return new cards::Form6(signCards, [this](const std::function<void()> &h) { run(h); }); })
{
    // a write past a file-size limit then fails with EFBIG, which the file
    // functions undo and report, instead of killing the program halfway
    std::signal(SIGXFSZ, SIG_IGN);
    // The wiring connects to Form1's own controls, so it has to wait until m_form1 is made.
    wireAll(*this);
}

Nemtaro::~Nemtaro() = default;

cards::Form6 &Nemtaro::form6()
{
    return m_form6.get();
}

void Nemtaro::endSystem()
{
    // Set before the callback, so a handler still on its way back into run finds the flag and
    // skips the redraw.
    m_ended = true;
    if (m_endSystem)
        m_endSystem();
}

void Nemtaro::run(const std::function<void()> &handler)
{
    handler();
    // Tested after the handler, since the handler itself may have ended the program.
    if (!m_ended)
        refresh();
}

void Nemtaro::onClicked(QAbstractButton *button, std::function<void()> handler)
{
    // With the button as context object, Qt drops the connection when the button is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button, [this, handler = std::move(handler)] { run(handler); });
}

void Nemtaro::onTriggered(QAction *action, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, action, [this, handler = std::move(handler)] { run(handler); });
}

void Nemtaro::refresh()
{
    // The designated initialisers must keep the order in which the struct declares its fields.
    m_form1->refresh({.display = display,
                      .keys = keys,
                      .letter = keyboard.text1(),
                      .group = keyboard.hscroll1(),
                      .searchMenu = searchMenu,
                      .texts = mainTexts,
                      .colours = colours,
                      .bar = bar,
                      .command1Enabled = signLine.command1Enabled()});
    // Runs in the order of registration. A redraw must not call onRefresh, as push_back could move
    // the vector under this loop, nor open a box through dialogs, which would call refresh again.
    for (const auto &redraw : m_redraws)
        redraw();
}

} // namespace app
