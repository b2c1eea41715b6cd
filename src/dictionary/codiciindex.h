#pragma once
#include <QByteArrayView>
#include <QtGlobal>
#include <memory>
#include <vector>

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
    std::shared_ptr<const Dictionary> m_dictionary; // the entries the slots name
    // open addressing: per slot the high half of the hash and entry + 1, 0 for an empty slot
    std::vector<quint64> m_slots;
    size_t m_mask = 0;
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
