/*
 * Prepares the dictionary and pictures that the search tests run on, and turns what a search did
 * into plain lists. The constructor writes the dictionary and two pictures into the install;
 * search() then puts the mode and the line into the shared state m and clicks the search button,
 * whose effects are read back from display and dialogs. The install outlives a rig, so the
 * constructor writes the dictionary again and a test does not start from what an earlier one
 * stored.
 */
#include "searchrig.h"

#include "shared/fixedpaths.h"
#include "shared/textforms.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QByteArray entry(const QString &codici, const QString &significato, const QString &traslitterazione,
                 const QString &note)
{
    QByteArray out;
    for (const QString &f : {codici, significato, traslitterazione, note})
        out += shared::rigavirgolettata(f).value();
    return out;
}

// Kept in step with fixtureDictionary() by hand. Entries 1 and 4 have the same codes a01a02, so
// only the meaning tells "casa, dimora" from "abitazione".
const QStringList fixtureMeanings{
    "sole", "casa, dimora", "acqua", "luna", "abitazione", "maiuscolo", "pane", "ignoto", "forno", "fine",
};

QByteArray fixtureDictionary()
{
    // the one-line form and the four-line form mixed, as hand edits leave them
    return QByteArray("\"a01\",\"sole\",\"ra\",\"\"\r\n")
        + entry("a01a02", "casa, dimora", "pr", "nota casa")
        + entry("b01a01a02", "acqua", "mw")
        + entry("a02a01", "luna", "iah")
        + entry("a01a02", "abitazione", "pr", "la stessa voce, scritta due volte")
        + entry("A01", "maiuscolo")
        + entry("c01a01", "pane", "t", "*C:\\programmi\\Sabrel\\img\\pane.png")
        + entry("p47a01", "ignoto")
        + entry("c01c02", "forno", "", "*C:\\programmi\\Sabrel\\img\\forno.png")
        + entry("d01", "fine", "ult", "ultima");
}

SearchRig::SearchRig(TestInstall &install)
    : install(install)
{
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    setDictionary(fixtureDictionary());
    writePicture(QStringLiteral("img/pane.png"), QSize(30, 20));
    writePicture(QStringLiteral("img/forno.png"), QSize(40, 10));
}

QString SearchRig::writePicture(const QString &relative, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QDir().mkpath(QFileInfo(install.host(relative)).path());
    image.save(install.host(relative), "PNG");
    // The result has the form the notes use after their asterisk: img/pane.png ends in
    // \img\pane.png. replace() changes its string in place, hence the copy of the const argument.
    return shared::paths::installFolder + QLatin1Char('\\') + QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

void SearchRig::search(uint8_t mode, const QString &line)
{
    m.modoricerca = mode;
    m.lineadisplay = line;
    searchButton.Command12_Click();
}

QStringList SearchRig::cellCodes() const
{
    QStringList out;
    for (int i = 0; i < signline::Display::cells; ++i)
        out << display.cell(i).code;
    return out;
}

QStringList SearchRig::shownMeanings() const
{
    // A dot does not match a line break here, so a box of another form yields an empty string,
    // which still takes its place in the list.
    static const QRegularExpression meaning(QStringLiteral("^1\\) -  (.*)\n\n2\\) -  "));
    QStringList out;
    for (const auto &box : dialogs.boxes())
        if (box.title == QLatin1String("Traduzione"))
            out << meaning.match(box.text).captured(1);
    return out;
}
