/*
 * Loads the pictures of the alphabet chart and passes a typed name on as sign codes. The codes
 * gather in codicecorrente of the shared Modulo1, from which each key rebuilds the display line.
 */
#include "accessories/namewriter.h"

#include "platform/picture.h"
#include "shared/modulo1.h"
#include "shared/signpicture.h"
#include "signline/display.h"
#include "signline/signline.h"

namespace accessories {

NameWriter::NameWriter(shared::Modulo1 &m, signline::Display &display, signline::SignLine &line)
    : m(m)
    , m_display(display)
    , m_line(line)
{
}

void NameWriter::Form_Load()
{
    for (std::size_t i = 0; i < alphabetChart.size(); ++i)
        m_chart[i] = platform::loadPicture(shared::immaginesegno(m.dirgeroglifici, QLatin1String(alphabetChart[i].code)));
}

QString NameWriter::chartCode(int index) const
{
    // The index is not checked and must be 0 to 26.
    return m_chart[index].isNull() ? QString() : QString::fromLatin1(alphabetChart[index].code);
}

void NameWriter::Text1_KeyPress(int keyAscii, const QString &text)
{
    // Appended, not replaced: Enter on AB adds p19c31 to the codes already there.
    if (keyAscii == 13)
        m.codicecorrente += convertName(text);
    // every key, not only Enter, puts codicecorrente in the line
    m_display.clearAll();
    m.lineadisplay = m.codicecorrente;
    m_line.alfa(m.codicecorrente);
    m_lineChanged();
}

} // namespace accessories
