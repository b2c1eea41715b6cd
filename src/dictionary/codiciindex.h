#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace dictionary {

class Dictionary;

// The first entry, in file order, of each `codici` of one dictionary snapshot:
// what a read from the first entry would find, in one lookup.
class CodiciIndex
{
public:
    explicit CodiciIndex(std::shared_ptr<const Dictionary> dictionary);

    const std::shared_ptr<const Dictionary> &dictionary() const { return m_dictionary; }
    // The entry whose codici are exactly `codici`, the first in the file; -1 for none.
    qsizetype first(QByteArrayView codici) const;
    // The length of the longest codici: no longer text can be one.
    qsizetype longest() const { return m_longest; }

private:
    std::shared_ptr<const Dictionary> m_dictionary; // keeps the bytes the keys point into
    std::unordered_map<std::string_view, qsizetype> m_first;
    qsizetype m_longest = 0;
};

// Keeps the index of the snapshot seen last and builds a new one only when the
// store hands out another snapshot.
class CodiciIndexCache
{
public:
    const CodiciIndex &of(const std::shared_ptr<const Dictionary> &dictionary);

private:
    std::unique_ptr<CodiciIndex> m_index;
};

} // namespace dictionary
