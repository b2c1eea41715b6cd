#pragma once
#include "accessories/alphabet.h"
#include "shared/callback.h"

#include <QImage>
#include <QString>
#include <array>
#include <functional>

namespace shared {
struct Modulo1;
}
namespace signline {
class Display;
class SignLine;
}

namespace accessories {

// Form2 "Alfabeto": the chart of the sign alphabet and the name written in
// Text1, turned into the sign line at Enter.
class NameWriter
{
public:
    NameWriter(shared::Modulo1 &m, signline::Display &display, signline::SignLine &line);

    // Runs after each key in the box has changed the sign line, so Form1 follows.
    void setLineChanged(std::function<void()> changed) { m_lineChanged = std::move(changed); }

    // Fills the chart from the sign folder in force; a picture that does not
    // load leaves its button empty and the others are loaded all the same.
    void Form_Load();
    // The picture of chart button i, null when it shows none.
    const QImage &chart(int index) const { return m_chart[index]; }
    // The code chart button i shows, empty when it shows none.
    QString chartCode(int index) const;

    // Every character Text1 receives, Enter (13) and Backspace (8) included,
    // before the box takes it; text is the box's text at that moment.
    void Text1_KeyPress(int keyAscii, const QString &text);

private:
    shared::Modulo1 &m;
    signline::Display &m_display;
    signline::SignLine &m_line;
    shared::Callback m_lineChanged;
    std::array<QImage, alphabetChart.size()> m_chart;
};

} // namespace accessories
