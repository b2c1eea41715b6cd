/*
 * Wires the real sign line, keyboard, bar and pages to one shared block, so a test can act through
 * clicks and read the result from the bar, the cells or the files. A sign enters through press(),
 * which picks group and key and clicks it; the keyboard, the facilitated insertion and the
 * favourites bar all insert through the same sign line. The constructor also puts the settings and
 * the bar in their starting state.
 */
#include "favouritesrig.h"

#include "keyboard/groups.h"
#include "platform/beep.h"
#include "shared/fixedpaths.h"
#include "shared/textforms.h"

#include <QFile>

namespace {

favourites::Insertion insertionOf(signline::SignLine &line)
{
    // The line is captured by reference, so it must outlive each holder of the returned function;
    // the rig declares it before them.
    return [&line](QString &code, int16_t &pos) { line.inserisci(code, pos); };
}

} // namespace

QStringList names(QStringList codes)
{
    while (codes.size() < favourites::barButtons)
        codes << QString();
    return codes;
}

FavouritesRig::FavouritesRig()
    : line(m, display, menu, dialogs)
    , kb(m, keys, menu, texts, dialogs, insertionOf(line))
    , facilitated(m, bar, dialogs, store, insertionOf(line))
    , favs(m, bar, display, dialogs, insertionOf(line), facilitated)
    , pages(m, bar, texts, dialogs)
{
    platform::setBeepHandler([this] { ++beeps; });
    // The keyboard is built before facilitated, so the two are joined here.
    kb.setFacilitatedStep([this](QString &code, int16_t &pos) { facilitated.step(code, pos); });
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    m.modoricerca = shared::terminepresente;
    m.memoriapreferiti = 1;
    display.setBorder(0, true);
    // as the load handler leaves the bar
    bar.hideAll();
    bar.Command2Visible = false;
    for (int n = 1; n <= 60; ++n)
        addPicture(QStringLiteral("a%1").arg(n, 2, 10, QLatin1Char('0')));
}

FavouritesRig::~FavouritesRig()
{
    // The handler set in the constructor captures this rig; left in place, a later beep would
    // write to a destroyed counter.
    platform::setBeepHandler({});
}

QString FavouritesRig::path(const QString &code)
{
    return shared::paths::defaultSignFolder + QLatin1Char('\\') + code + QStringLiteral(".gif");
}

QByteArray FavouritesRig::lines(const QStringList &values, int count)
{
    QByteArray out;
    // Values past count are cut, missing ones become empty lines.
    for (int i = 0; i < count; ++i)
        out += *shared::rigastampa(i < values.size() ? values[i] : QString());
    return out;
}

void FavouritesRig::addPicture(const QString &code, const QString &folder)
{
    install.writeSign(folder, code);
}

void FavouritesRig::removePicture(const QString &code)
{
    QFile::remove(install.host(QStringLiteral("GR/") + code + QStringLiteral(".gif")));
}

void FavouritesRig::press(const QString &code)
{
    int group = keyboard::firstGroup;
    while (group < keyboard::lastGroup && keyboard::codeLetter(group) != code.at(0))
        ++group;
    // Codes count from 1 and keys from 0: a01 is key 0.
    const int key = code.mid(1).toInt() - 1;
    m.gruppo = uint8_t(group);
    // The code is written straight into the key table, so its group need not be loaded first.
    m.tabellatasti[group][key] = code;
    // Pictures of the a codes come from the constructor. Not writing them here lets a test remove
    // one and still press its key.
    if (!code.startsWith(QLatin1Char('a')))
        addPicture(code);
    kb.tasto_Click(key);
}

void FavouritesRig::addFavourites(const QStringList &codes)
{
    for (const QString &code : codes) {
        // The click below takes its sign from codicecorrente, which the press sets.
        press(code);
        favs.inserici_Click();
    }
}

void FavouritesRig::writeDictionary(const QStringList &codici)
{
    QByteArray bytes;
    for (const QString &c : codici) {
        for (const QString &field : {c, QStringLiteral("m") + c, QStringLiteral("t") + c, QString()})
            bytes += *shared::rigavirgolettata(field);
    }
    install.write(QStringLiteral("dizio.txt"), bytes);
}

void FavouritesRig::writePage(const QString &name, const QStringList &values)
{
    QByteArray bytes;
    for (const QString &value : values)
        bytes += *shared::rigastampa(value);
    install.write(QStringLiteral("prefe/") + name, bytes);
}

QStringList FavouritesRig::barNames() const
{
    QStringList out;
    for (const favourites::BarButton &button : bar.Cmd)
        out << button.name();
    return out;
}

QStringList FavouritesRig::tooltips() const
{
    QStringList out;
    for (const favourites::BarButton &button : bar.Cmd)
        out << button.tooltip;
    return out;
}

QStringList FavouritesRig::entries(int count) const
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << m.listapreferiti[i];
    return out;
}

QList<int> FavouritesRig::marked() const
{
    QList<int> out;
    for (int i = 0; i < favourites::barButtons; ++i)
        if (bar.Cmd[i].caption == favourites::marker)
            out << i;
    return out;
}

QStringList FavouritesRig::shown() const
{
    QStringList out;
    for (int i = 0; i < signline::Display::cells; ++i)
        out << (display.hasPicture(i) ? display.cell(i).code : QString());
    return out;
}
