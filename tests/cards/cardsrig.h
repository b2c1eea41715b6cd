#pragma once
#include "cards/signcards.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "shared/maintexts.h"
#include "testinstall.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The sign cards on an install of their own: a picture for every code a01 to
// d53 in GR, the insertion and the picture loads recorded.
struct CardsRig
{
    struct Insertion
    {
        QString code;
        int16_t pos = 0;
        bool ownVariables = false; // handed codicecorrente and posinserimento themselves
    };

    CardsRig();

    // Cartavo/<name>.txt
    void writeCard(const QString &name, const QByteArray &bytes) const;
    QByteArray card(const QString &name) const;
    bool cardExists(const QString &name) const;
    // The codes of the visible buttons from Cmd(0); empty when a hidden one
    // comes before a visible one, which no load may leave.
    QStringList shown() const;
    // Every file of the install but the sign pictures, by its path under programmi/Sabrel.
    QMap<QString, QByteArray> files() const;

    TestInstall install;
    shared::Modulo1 m;
    shared::MainTexts texts;
    ScriptedDialogs dialogs;
    QList<Insertion> inserted;
    QStringList loads;
    cards::SignCards cards;
};

// A box of the cards: its text, title, buttons and icon, OK the default button.
void verifyBox(const ScriptedDialogs::Box &box, const QString &text, const QString &title, platform::Buttons buttons,
               platform::Icon icon);

// A card file of printed lines, one per code.
QByteArray cardBytes(const QStringList &codes);
// n codes a01, a02, ...: the first n of the sign folder.
QStringList firstCodes(int n);
