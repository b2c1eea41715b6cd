#pragma once
#include <QString>
#include <cstdint>

namespace shared {

// The four one-line settings files.
enum class SettingStatus {
    Ok,
    Missing, // cannot be opened: the installation is broken
    Invalid, // empty, or not a value of its kind: the caller falls back
};

template <typename T>
struct Setting
{
    SettingStatus status = SettingStatus::Missing;
    T value{};
};

Setting<uint8_t> readSearchMode(const QString &path);
Setting<QString> readSignFolder(const QString &path);
// A COLORREF of 24 bits.
Setting<quint32> readColour(const QString &path);

// Each rewrite goes aside first, so a failure leaves the old file whole; the
// error text is Italian, ready to be shown. A text Windows-1252 cannot hold is refused.
bool writeSearchMode(const QString &path, uint8_t mode, QString *error = nullptr);
bool writeSignFolder(const QString &path, const QString &folder, QString *error = nullptr);
bool writeColour(const QString &path, quint32 colour, QString *error = nullptr);

// Reset values of the colour settings.
constexpr quint32 originalDisplayColour = 0 + 256 * 128 + 65536 * 128;
constexpr quint32 originalWindowColour = 192 + 256 * 192 + 65536 * 192;

} // namespace shared
