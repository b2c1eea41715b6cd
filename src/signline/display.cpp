/*
 * Keeps the picture, code and line position of each display cell in step: show sets the three
 * together and clearPicture resets them together. Borders, raising and tooltips change separately,
 * so clearing pictures leaves them alone.
 */
#include "signline/display.h"

#include "platform/picture.h"
#include "shared/signpicture.h"

#include <utility>

namespace signline {

bool Display::show(int i, const QString &folder, const QString &code, int lineSign)
{
    QImage picture = platform::loadPicture(shared::immaginesegno(folder, code));
    if (picture.isNull())
        return false;
    Cell &c = m_cells[i];
    c.picture = std::move(picture);
    c.code = code;
    c.lineSign = lineSign;
    return true;
}

void Display::clearPicture(int i)
{
    Cell &c = m_cells[i];
    c.picture = QImage();
    c.code.clear();
    c.lineSign = -1;
}

void Display::clearAll()
{
    for (int i = 0; i < cells; ++i)
        clearPicture(i);
}

void Display::clearBorders()
{
    for (Cell &c : m_cells)
        c.border = false;
}

int Display::signOfLine(int i, const QString &line) const
{
    const Cell &c = m_cells[i];
    // With lineSign 2, characters 6 to 8 of the line must still equal the cell's code.
    if (c.lineSign < 0 || c.code.isEmpty() || line.mid(3 * qsizetype(c.lineSign), 3) != c.code)
        return -1;
    return c.lineSign;
}

} // namespace signline
