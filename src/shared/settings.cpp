/*
 * Reads and writes settings files that hold one value. A read loads the whole file, takes its
 * first field through FieldReader and pairs the value with a status; later fields are ignored. A
 * write builds the complete line first, so a text that cannot be encoded is refused before the
 * file is touched.
 */
#include "shared/settings.h"

#include "platform/textfile.h"
#include "shared/textforms.h"

namespace shared {
namespace {

template <typename T>
Setting<T> readNumber(const QString &path, qint64 low, qint64 high)
{
    const auto bytes = platform::readWhole(path);
    // An empty file gets past this test and ends as Invalid, because the reader then has no field.
    if (!bytes)
        return {SettingStatus::Missing, T{}};
    FieldReader reader(*bytes);
    const auto value = wholeNumber(reader.nextNumber(), low, high);
    if (!value)
        return {SettingStatus::Invalid, T{}};
    return {SettingStatus::Ok, static_cast<T>(*value)};
}

bool writeLine(const QString &path, const std::optional<QByteArray> &line, QString *error)
{
    if (!line) {
        if (error)
            *error = QStringLiteral("Il testo contiene caratteri che il file %1 non può contenere.").arg(path);
        return false;
    }
    return platform::writeWhole(path, *line, error);
}

} // namespace

Setting<uint8_t> readSearchMode(const QString &path)
{
    return readNumber<uint8_t>(path, 0, 255);
}

Setting<QString> readSignFolder(const QString &path)
{
    const auto bytes = platform::readWhole(path);
    if (!bytes)
        return {SettingStatus::Missing, {}};
    FieldReader reader(*bytes);
    const auto folder = reader.nextText();
    // Trimming serves only the test: a quoted folder keeps its outer blanks in the returned value.
    if (!folder || folder->trimmed().isEmpty())
        return {SettingStatus::Invalid, {}};
    return {SettingStatus::Ok, *folder};
}

Setting<quint32> readColour(const QString &path)
{
    // 16777215 is the largest value accepted; 16777216 gives Invalid.
    return readNumber<quint32>(path, 0, 0xFFFFFF);
}

bool writeSearchMode(const QString &path, uint8_t mode, QString *error)
{
    return writeLine(path, rigastampa(qint64(mode)), error);
}

bool writeSignFolder(const QString &path, const QString &folder, QString *error)
{
    return writeLine(path, rigastampa(folder), error);
}

bool writeColour(const QString &path, quint32 colour, QString *error)
{
    return writeLine(path, rigastampa(qint64(colour)), error);
}

} // namespace shared
