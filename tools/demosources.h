#pragma once
#include "signtable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace demo {

// A dictionary entry with its signs already turned into codes.
struct Entry
{
    QString codici;
    QString significato;
    QString traslitterazione;
    QString note;
};

// A sign card: its name and its codes in button order.
struct Card
{
    QString name;
    QStringList codes;
};

// Everything the demo install is made from, read from the folder that holds
// signs.tsv, dizio.tsv, cards.tsv and personal.tsv.
struct DemoSources
{
    SignTable signs;
    QList<Entry> dictionary;
    QList<Card> cards;
    Card personal;
};

std::optional<DemoSources> readSources(const QString &folder, QString *error);

} // namespace demo
