#pragma once
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace demo {

// Where Debian's fonts-noto-core puts the hieroglyph font.
inline const QString defaultFontPath =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansEgyptianHieroglyphs-Regular.ttf");

// A sign picture is one display cell: 855 by 810 twips at 15 twips a pixel.
constexpr int pictureWidth = 57;
constexpr int pictureHeight = 54;

// Draws sign pictures from a hieroglyph font: black on white in 16 greys,
// as an 8-bit indexed image ready for a GIF.
class SignDrawing
{
public:
    explicit SignDrawing(const QString &fontPath);

    bool isValid() const { return m_font.isValid(); }
    // True when the font has a glyph with an outline for the character.
    bool hasGlyph(char32_t codepoint) const;
    // The outline of a character's glyph at the given pixel size.
    QPainterPath outline(char32_t codepoint, qreal pixelSize) const;

    QImage signPicture(char32_t codepoint) const;
    // The missing sign: a hatched square instead of a glyph.
    static QImage missingSignPicture();

private:
    QRawFont m_font;
};

// An RGB picture reduced to the 16 greys of the sign pictures.
QImage toGreys(const QImage &picture);

} // namespace demo
