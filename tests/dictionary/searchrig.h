#pragma once
#include "dictionary/attachedpicture.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/search.h"
#include "scripteddialogs.h"
#include "shared/modulo1.h"
#include "signline/display.h"
#include "testinstall.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// What the search would show in imm1.
struct PictureRecorder : dictionary::AttachedPicture
{
    int shown = 0;
    QList<QImage> pictures;
    void show() override { ++shown; }
    void setPicture(const QImage &picture) override { pictures << picture; }
};

// The four quoted lines of one entry.
QByteArray entry(const QString &codici, const QString &significato, const QString &traslitterazione = {},
                 const QString &note = {});

// The small dictionary most search tests run on.
QByteArray fixtureDictionary();
// Its meanings, in file order, by entry index.
extern const QStringList fixtureMeanings;

// A search on a copy of the demo install (sign pictures a01..p53), its
// dictionary replaced by the fixture. Copying the install takes long, so one
// copy serves every rig of a test program.
struct SearchRig
{
    explicit SearchRig(TestInstall &install);

    void setDictionary(const QByteArray &bytes) { install.write(QStringLiteral("dizio.txt"), bytes); }
    // A picture file of that size under the install folder; returns its Windows path.
    QString writePicture(const QString &relative, QSize size);
    // Runs the search on `line` in `mode`.
    void search(uint8_t mode, const QString &line);
    // The codes the display cells show, empty cells included.
    QStringList cellCodes() const;
    // The meanings the translation boxes showed, in order.
    QStringList shownMeanings() const;

    TestInstall &install;
    shared::Modulo1 m;
    signline::Display display;
    ScriptedDialogs dialogs;
    dictionary::DictionaryStore store;
    PictureRecorder picture;
    dictionary::Search searchButton{m, display, dialogs, store, picture};
};
