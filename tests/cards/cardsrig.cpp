/*
 * Sets up an install with sign pictures, joins a SignCards to callbacks that record, and supplies
 * the readers and checks the card tests share. A test writes files through writeCard, drives the
 * cards member, then compares the disk through card, cardExists or files and the page through
 * shown. The free functions build expected bytes and codes and check one recorded box.
 */
#include "cardsrig.h"

#include "platform/picture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

CardsRig::CardsRig()
    : cards(m, texts, dialogs,
            [this](QString &code, int16_t &pos) {
                // Comparing addresses tells m's own two variables from copies that merely hold
                // equal values.
                inserted.append({code, pos, &code == &m.codicecorrente && &pos == &m.posinserimento});
            },
            [this](const QString &path) {
                loads << path;
                return platform::loadPicture(path);
            })
{
    QDir().mkpath(install.host(QStringLiteral("Cartavo")));
    // Four groups of 53 make 212 signs; the number is padded to two digits, so a and 1 give a01.
    for (QChar group : QStringLiteral("abcd"))
        for (int k = 1; k <= 53; ++k)
            install.writeSign(QStringLiteral("GR"), group + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
}

void CardsRig::writeCard(const QString &name, const QByteArray &bytes) const
{
    install.write(QStringLiteral("Cartavo/") + name + QStringLiteral(".txt"), bytes);
}

QByteArray CardsRig::card(const QString &name) const
{
    return install.read(QStringLiteral("Cartavo/") + name + QStringLiteral(".txt"));
}

bool CardsRig::cardExists(const QString &name) const
{
    return install.exists(QStringLiteral("Cartavo/") + name + QStringLiteral(".txt"));
}

QStringList CardsRig::shown() const
{
    QStringList codes;
    bool ended = false;
    for (const cards::CardButton &button : cards.buttons()) {
        if (!button.visible) {
            ended = true;
            continue;
        }
        // A visible button after a hidden one, or one without a picture, turns the whole result
        // into the one entry <gap>, which matches no list of codes.
        if (ended || button.picture.isNull())
            return {QStringLiteral("<gap>")};
        codes << button.code;
    }
    return codes;
}

QMap<QString, QByteArray> CardsRig::files() const
{
    QMap<QString, QByteArray> out;
    const QString root = install.host(QString());
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        if (relative.startsWith(QLatin1String("GR/")))
            continue;
        QFile file(path);
        // An unreadable file still gets an entry, so it cannot pass for a missing one.
        out.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}

void verifyBox(const ScriptedDialogs::Box &box, const QString &text, const QString &title, platform::Buttons buttons,
               platform::Icon icon)
{
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, title);
    QCOMPARE(int(box.buttons), int(buttons));
    QCOMPARE(int(box.icon), int(icon));
    QCOMPARE(box.defaultButton, 1);
}

QByteArray cardBytes(const QStringList &codes)
{
    QByteArray bytes;
    for (const QString &code : codes)
        bytes += code.toLatin1() + "\r\n";
    return bytes;
}

QStringList firstCodes(int n)
{
    QStringList codes;
    // i runs across the groups of 53: 52 gives a53, 53 gives b01, and 211 gives d53, the last code
    // with a picture.
    for (int i = 0; i < n; ++i)
        codes << QStringLiteral("%1%2").arg(QChar(u'a' + i / 53)).arg(i % 53 + 1, 2, 10, QLatin1Char('0'));
    return codes;
}
