/*
 * Draws the pictures of the demo install and hands them as bytes to the InstallWriter.
 * writePictures goes through the sign table first, one GIF a sign by way of gifBytes, then
 * composes three larger pictures with QPainter and encodes them in memory through QImageWriter.
 * The first failure ends the run, and its text is left with the writer.
 */
#include "demopictures.h"

#include "gifwriter.h"
#include "installfiles.h"
#include "signrow.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace demo {
namespace {

// Encodes into memory, so a picture that fails to encode leaves no half-written file behind.
std::optional<QByteArray> encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    encoder.setQuality(90);
    if (!encoder.write(picture))
        return std::nullopt;
    return bytes;
}

bool writeEncoded(InstallWriter &writer, const QString &relative, const QImage &picture, const char *format)
{
    const auto bytes = encoded(picture, format);
    return bytes ? writer.write(relative, bytes) : writer.fail(QStringLiteral("cannot encode ") + relative);
}

// Turns Gardiner numbers into paths in the given order; a sign whose outline comes out empty is
// left out, so the list can be shorter than `gardiner`.
QList<QPainterPath> outlines(const DemoSources &sources, const SignDrawing &drawing, const QStringList &gardiner)
{
    QList<QPainterPath> paths;
    for (const QString &number : gardiner) {
        const QPainterPath path = drawing.outline(sources.signs.codepointOf(number), 100);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QImage attachedPicture(const DemoSources &sources, const SignDrawing &drawing, const QString &fontPath)
{
    QImage picture = papyrusSheet(240, 320);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // On the 240 by 320 sheet the sign's box runs from y 20 to 250 and the caption's from 260 to
    // 300, so they do not overlap.
    drawSigns(painter, outlines(sources, drawing, {QStringLiteral("S34")}), QRectF(20, 20, 200, 230));
    painter.setPen(ink);
    painter.setFont(latinFont(fontPath, 22));
    painter.drawText(QRectF(0, 260, 240, 40), Qt::AlignCenter, QStringLiteral("anx - vita"));
    return picture;
}

QImage pageLogo(const DemoSources &sources, const SignDrawing &drawing, const QString &fontPath)
{
    QImage picture(320, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sign's box ends at x 72 and the name starts at 80, which leaves 8 pixels between them.
    drawSigns(painter, outlines(sources, drawing, {QStringLiteral("S34")}), QRectF(8, 8, 64, 64));
    QFont font = latinFont(fontPath, 44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 50, 110));
    painter.drawText(QRectF(80, 0, 240, 80), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zelmora"));
    return picture;
}

QImage pageBanner(const DemoSources &sources, const SignDrawing &drawing)
{
    QImage picture = papyrusSheet(480, 120);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QStringList row = {QStringLiteral("S34"), QStringLiteral("U28"), QStringLiteral("S29"),
                             QStringLiteral("F35"), QStringLiteral("R4"), QStringLiteral("R8"),
                             QStringLiteral("N5"), QStringLiteral("G5")};
    drawSigns(painter, outlines(sources, drawing, row), QRectF(10, 15, 460, 90));
    return picture;
}

} // namespace

bool writePictures(const DemoSources &sources, const SignDrawing &drawing, const QString &fontPath,
                   InstallWriter &writer)
{
    for (const Sign &sign : sources.signs.signs()) {
        const QString relative = files::signFolder + QLatin1Char('/') + sign.code + QStringLiteral(".gif");
        // Codepoint 0 marks a sign without a character, which gets the missing-sign picture below.
        // One with a codepoint must be in the font: if 0x132F9 is not, the run stops with a
        // message naming U+132F9.
        if (sign.codepoint && !drawing.hasGlyph(sign.codepoint))
            return writer.fail(QStringLiteral("the font has no glyph for %1 (U+%2)")
                                   .arg(sign.code, QString::number(sign.codepoint, 16).toUpper()));
        QString error;
        const auto gif = gifBytes(sign.codepoint ? drawing.signPicture(sign.codepoint)
                                                 : SignDrawing::missingSignPicture(), &error);
        if (!gif)
            return writer.fail(relative + QStringLiteral(": ") + error);
        if (!writer.write(relative, gif))
            return false;
    }
    const QString page = files::pageFolder + QLatin1Char('/');
    // pageLogo and pageBanner are relative to the page folder, giving
    // internet/index_file/image001.png for the logo, while attachedPicture already counts from the
    // install folder.
    return writeEncoded(writer, files::attachedPicture, attachedPicture(sources, drawing, fontPath), "jpg")
           && writeEncoded(writer, page + files::pageLogo, pageLogo(sources, drawing, fontPath), "png")
           && writeEncoded(writer, page + files::pageBanner, pageBanner(sources, drawing), "jpg");
}

} // namespace demo
