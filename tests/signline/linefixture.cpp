/*
 * Drives a sign line and a keyboard the way a user would, and reads back what the twelve cells
 * show. Key presses go through the keyboard, whose callback hands the code to the line; the line
 * draws on the display, and both work on the one state in m. Tests type signs, run a script of
 * clicks and then compare the readings with lists built by cells() and window(). Beeps and
 * openings of the cards window are counted through callbacks.
 */
#include "linefixture.h"

#include "platform/beep.h"
#include "shared/fixedpaths.h"

#include <QFile>
#include <QTest>

// The callbacks capture this, so the fixture must stay where it was built. The members are
// constructed in the order of the header, which puts m, display, menu and dialogs before the line
// that receives them.
LineFixture::LineFixture(int pictures)
    : line(m, display, menu, dialogs, [this] { ++cardsShown; })
    , keyboard(m, keys, menu, texts, dialogs, [this](QString &code, int16_t &pos) { line.inserisci(code, pos); })
{
    platform::setBeepHandler([this] { ++beeps; });
    m.dirgeroglifici = shared::paths::defaultSignFolder;
    m.modoricerca = shared::terminepresente;
    m.gruppo = 1;
    display.setBorder(0, true);
    for (int n = 1; n <= pictures; ++n)
        addPicture(sign(n));
}

LineFixture::~LineFixture()
{
    // The handler set in the constructor points into this fixture, so it is taken away before the
    // members go.
    platform::setBeepHandler({});
}

QString LineFixture::sign(int n)
{
    static const QString groups = QStringLiteral("abcdefghilmnop");
    // There are 53 signs to a letter: 53 gives a53, 54 gives b01 and 60 gives b07. With 14
    // letters, n may go from 1 to 742.
    return groups[(n - 1) / 53] + QStringLiteral("%1").arg((n - 1) % 53 + 1, 2, 10, QLatin1Char('0'));
}

QString LineFixture::codes(int first, int last)
{
    // Codes are three characters long, so the result has 3 characters for each sign. It is empty
    // when last is below first, as in codes(1, 0).
    QString out;
    for (int n = first; n <= last; ++n)
        out += sign(n);
    return out;
}

void LineFixture::addPicture(const QString &code)
{
    install.writeSign(QStringLiteral("GR"), code);
}

void LineFixture::removePicture(const QString &code)
{
    QFile::remove(install.host(QStringLiteral("GR/") + code + QStringLiteral(".gif")));
}

void LineFixture::press(const QString &code)
{
    m.tabellatasti[m.gruppo][0] = code;
    keyboard.tasto_Click(0);
}

void LineFixture::type(int n)
{
    for (int i = 1; i <= n; ++i)
        press(sign(i));
}

void LineFixture::run(const QString &script)
{
    const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const QChar what = step[0];
        // A step without digits gives cell 0, which matters only for s and d.
        const int cell = step.mid(1).toInt();
        if (what == 'L')
            line.CSX_Click();
        else if (what == 'R')
            line.CDX_Click();
        else if (what == 'S')
            line.Command3_Click();
        else if (what == 'E')
            line.Command4_Click();
        else if (what == 'F')
            line.frase_Click();
        else if (what == 'I')
            press(sign(int(m.lineadisplay.size()) / 3 + 1));
        else if (what == 'C')
            line.Command10_Click();
        else if (what == 'U')
            line.undo_Click();
        else if (what == 's')
            line.Tavrel_Click(cell);
        else if (what == 'D')
            line.Command1_Click();
        else if (what == 'd') {
            line.Tavrel_Click(cell);
            line.Command1_Click();
        } else
            QTest::qFail(qPrintable(QStringLiteral("unknown step ") + step), __FILE__, __LINE__);
    }
}

QStringList LineFixture::shown() const
{
    QStringList out;
    // A cell's code is reported only while the cell has a picture, so a code without one reads as
    // empty.
    for (int i = 0; i < signline::Display::cells; ++i)
        out << (display.hasPicture(i) ? display.cell(i).code : QString());
    return out;
}

QStringList LineFixture::tooltips() const
{
    QStringList out;
    for (int i = 0; i < signline::Display::cells; ++i)
        out << display.cell(i).tooltip;
    return out;
}

QList<int> LineFixture::borders() const
{
    QList<int> out;
    for (int i = 0; i < signline::Display::cells; ++i)
        if (display.cell(i).border)
            out << i;
    return out;
}

QList<int> LineFixture::raised() const
{
    QList<int> out;
    for (int i = 0; i < signline::Display::cells; ++i)
        if (display.cell(i).raised)
            out << i;
    return out;
}

QStringList LineFixture::cells(const QList<int> &signs)
{
    QStringList out;
    // The list {1, 0, 2} gives a01, an empty cell and a02, followed by nine empty cells. A list of
    // more than twelve signs is not cut.
    for (int n : signs)
        out << (n > 0 ? sign(n) : QString());
    while (out.size() < signline::Display::cells)
        out << QString();
    return out;
}

QStringList LineFixture::window(int first, int last)
{
    QList<int> signs;
    for (int n = first; n <= last; ++n)
        signs << n;
    return cells(signs);
}
