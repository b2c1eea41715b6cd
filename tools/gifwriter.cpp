/*
 * Encodes an indexed picture as a GIF in memory with giflib. The picture is checked first, its
 * colour table becomes a giflib map, and then giflib sends the header and the rows through
 * appendBytes into a QByteArray.
 */
#include "gifwriter.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace demo {
namespace {

// giflib hands back the pointer given to EGifOpen as UserData; returning less than `length` would
// count as a write error.
int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

struct MapDeleter
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

} // namespace

std::optional<QByteArray> gifBytes(const QImage &indexed, QString *error)
{
    const QList<QRgb> table = indexed.colorTable();
    const int colours = int(table.size());
    // Finds the smallest power of two that holds the table: 4 colours give 2 bits and pass; 5 give
    // 3 bits, and as 8 is not 5 they are refused.
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    if (indexed.format() != QImage::Format_Indexed8 || colours < 2 || colours > 256 || (1 << bits) != colours) {
        *error = QStringLiteral("a GIF needs an indexed picture of 2 to 256 colours, a power of two");
        return std::nullopt;
    }
    std::vector<GifColorType> entries;
    for (const QRgb rgb : table)
        entries.push_back({GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))});
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(colours, entries.data()));

    QByteArray bytes;
    int status = 0;
    GifFileType *gif = EGifOpen(&bytes, appendBytes, &status);
    const auto fail = [&](int code) {
        *error = QStringLiteral("giflib: ") + QString::fromLatin1(GifErrorString(code));
        return std::nullopt;
    };
    if (!gif || !map)
        return fail(status ? status : E_GIF_ERR_NOT_ENOUGH_MEM);
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map.get()) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // EGifPutLine takes a writable row, so the pixels of the const picture are copied; only
    // width() bytes go, without the padding of the scan line.
    std::vector<GifPixelType> row(indexed.width());
    for (int y = 0; ok && y < indexed.height(); ++y) {
        std::copy_n(indexed.constScanLine(y), indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    // Taken now because EGifCloseFile frees `gif`.
    const int writeError = gif->Error;
    if (EGifCloseFile(gif, &status) != GIF_OK)
        return fail(status);
    if (!ok)
        return fail(writeError);
    return bytes;
}

} // namespace demo
