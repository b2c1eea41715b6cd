/*
 * Provides the papyrus sheet, the lettering font and the row of signs that larger pictures are put
 * together from. Outlines may come in at any size, since drawSigns() fits them to the row it is
 * given.
 */
#include "signrow.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace demo {

QImage papyrusSheet(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(papyrus);
    return picture;
}

void drawSigns(QPainter &painter, const QList<QPainterPath> &outlines, const QRectF &row, const QColor &colour)
{
    const qreal step = row.width() / outlines.size();
    for (int i = 0; i < outlines.size(); ++i) {
        const QRectF box = outlines[i].boundingRect();
        // Each sign is scaled on its own, so relative sizes are not kept. Three signs in a row of
        // 150 by 70 get 50 pixels each and may be 42.5 wide and 70 high.
        const qreal scale = std::min(row.height() / box.height(), 0.85 * step / box.width());
        painter.save();
        painter.translate(row.left() + step * (i + 0.5), row.center().y());
        painter.scale(scale, scale);
        painter.translate(-box.center());
        painter.fillPath(outlines[i], colour);
        painter.restore();
    }
}

QFont latinFont(const QString &fontPath, int pixelSize)
{
    const QString path = QFileInfo(fontPath).dir().filePath(QStringLiteral("NotoSans-Regular.ttf"));
    const int id = QFontDatabase::addApplicationFont(path);
    QFont font;
    // If the font file cannot be loaded, the default font is used and no error is reported.
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        font = QFont(QFontDatabase::applicationFontFamilies(id).first());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace demo
