#pragma once
#include "dictionary/dictionarystore.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "signline/display.h"
#include "testinstall.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// One dictionary entry of a fixture, its four fields.
struct Entry
{
    QString codici, significato, traslitterazione, note;
};

// Entries written as "codici|significato|traslitterazione|note".
QList<Entry> entries(const QStringList &rows);

// The four quoted lines of each entry, as the insertion writes them.
QByteArray dizioBytes(const QList<Entry> &entries);

// A drive C holding a sign folder with small pictures, a fixture dictionary,
// the shared block, the display and scripted dialogs.
struct WordsRig
{
    WordsRig();

    void writeDizio(const QList<Entry> &entries) const { install.write(QStringLiteral("dizio.txt"), dizioBytes(entries)); }
    void writeDizio(const QByteArray &bytes) const { install.write(QStringLiteral("dizio.txt"), bytes); }
    QByteArray dizio() const { return install.read(QStringLiteral("dizio.txt")); }
    // Writes a picture for each code into the sign folder.
    void pictures(const QStringList &codes) const;
    // The codes the twelve cells show, empty for an empty cell.
    QStringList cellCodes() const;
    QStringList cellTooltips() const;

    TestInstall install;
    shared::Modulo1 m;
    signline::Display display;
    ScriptedDialogs dialogs;
    dictionary::DictionaryStore store;
};

// Twelve cell texts: the given ones, then empty ones.
QStringList twelve(QStringList cells);

// The signs of a text of codes, one code each.
QStringList codes(const QString &line);

// The codes of n signs a01, a02, ... as one text.
QString signs(int n, int from = 1);
