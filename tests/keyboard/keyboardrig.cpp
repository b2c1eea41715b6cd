/*
 * Connects a keyboard to callbacks that note what it does. Each insertion, normal or facilitated,
 * goes through record(), which stores it and then either calls the sign line or just raises
 * cursore. Picture loads pass through a counter before the real loader.
 */
#include "keyboardrig.h"

#include "platform/busypointer.h"
#include "platform/picture.h"
#include "shared/fixedpaths.h"

#include "keyboard/groups.h"

#include <QFile>

KeyboardRig::KeyboardRig(Setup setup)
    : install(setup == Setup::RealLineOnDemo)
    , line(m, display, menu, dialogs)
    , kb(m, keys, menu, texts, dialogs,
         [this](QString &code, int16_t &pos) { record(code, pos, false); },
         [this](const QString &path) {
             // Counted before loading, so failed loads count too.
             ++loads;
             if (platform::BusyPointer::depth() == 0)
                 ++loadsWithoutHourglass;
             return platform::loadPicture(path);
         })
    , m_realLine(setup == Setup::RealLineOnDemo)
{
    if (!m_realLine) {
        for (int g = keyboard::firstGroup; g <= keyboard::lastGroup; ++g)
            for (int k = 0; k < keyboard::keyCount; ++k)
                install.writeSign(QStringLiteral("GR"), keyboard::keyCode(g, k));
    }
    kb.setFacilitatedStep([this](QString &code, int16_t &pos) { record(code, pos, true); });
    // as the start-up leaves them
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    m.gruppo = 1;
    m.modoricerca = shared::terminepresente;
    kb.assegna();
    // Drops the loads made by assegna(), leaving tests only their own.
    resetLoads();
}

void KeyboardRig::removePicture(const QString &code)
{
    QFile::remove(install.host(QStringLiteral("GR/") + code + QStringLiteral(".gif")));
}

void KeyboardRig::record(QString &code, int16_t &pos, bool facilitated)
{
    // Comparing addresses shows whether the caller passed the shared variables themselves or
    // copies. Noted first, since inserisci receives both by reference.
    inserted << Insertion{code, pos, facilitated, &code == &m.codicecorrente && &pos == &m.posinserimento};
    if (m_realLine)
        line.inserisci(code, pos);
    else if (!code.isEmpty()) // a sign that lands raises cursore
        m.cursore = shared::byte(m.cursore + 1);
}
