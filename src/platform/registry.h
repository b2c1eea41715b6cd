#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// Linux has no registry: its stand-in is a file in the text form of a
// registry export (a "REGEDIT4" first line, "[HKEY_...\key]" sections,
// "name"="text", "name"=dword:0000abcd and "name"=hex(n):.. values), read
// only. Keys and value names are matched without regard to letter case.

using RegRoot = uint32_t;
constexpr RegRoot HKEY_CLASSES_ROOT = 0x80000000u;
constexpr RegRoot HKEY_CURRENT_USER = 0x80000001u;
constexpr RegRoot HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr RegRoot HKEY_USERS = 0x80000003u;
constexpr RegRoot HKEY_CURRENT_CONFIG = 0x80000005u;

// Access rights asked when a key is opened.
constexpr uint32_t KEY_READ = 0x20019;
constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

// Kinds of value.
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_EXPAND_SZ = 2;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;

struct RegValue
{
    uint32_t kind = REG_SZ;
    // As the registry returns it: a text in Windows-1252 with its final NUL,
    // a number in four bytes, low byte first.
    QByteArray data;
};

// One open key; it holds the values read when it was opened.
class RegKey
{
public:
    // The value of that name ("" is the key's default value), or nothing.
    std::optional<RegValue> query(const QString &name) const;

private:
    friend class RegistryFile;
    QHash<QString, RegValue> m_values; // by case-folded name
};

class RegistryFile
{
public:
    explicit RegistryFile(const QString &windowsPath) : m_path(windowsPath) {}

    // Opens root\path. Nothing when the file is missing or not an export,
    // the key is not in it, or write access is asked: the stand-in is read only.
    std::optional<RegKey> open(RegRoot root, const QString &path, uint32_t access) const;

private:
    QString m_path;
};

} // namespace platform
