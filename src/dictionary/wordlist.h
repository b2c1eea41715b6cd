#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace dictionary {

class Dictionary;

// The items of the Italian search's word list: the dictionary's meanings in
// file order, a run of one meaning in any letter case once, in the order of
// the sorted list. The distinct meanings are copied into one block, so the
// list holds no snapshot of the file, and a meaning is compared with those
// met before in a few cached bytes, not at random places of the file.
class WordList
{
public:
    void build(const Dictionary &d);
    void clear();

    qsizetype size() const { return qsizetype(m_items.size()); }
    QString item(qsizetype i) const;

private:
    // The number of the distinct meaning `text`, whose hash is `hash`; added when new.
    quint32 distinct(QByteArrayView text, quint64 hash);
    void place(quint64 hash, quint32 record);
    QByteArrayView text(quint32 record) const;

    // per distinct meaning a record: its number, its length, its bytes
    QByteArray m_block;
    std::vector<quint32> m_records; // where each distinct meaning's record begins
    std::vector<quint32> m_items;   // the distinct meaning of each item, in list order
    // per slot the hash's high half and the record's place + 1, 0 for none
    std::vector<quint64> m_table;
};

} // namespace dictionary
