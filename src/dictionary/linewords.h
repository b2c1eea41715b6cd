#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

namespace dictionary {

class Dictionary;

// The words the split can meet in one sign line: every text that the split
// may try as a candidate (a beginning of the line, or of what remains of it
// once words are taken off its front), each with the first entry, in file
// order, whose codici it is. Built in one pass over the entries, each looked
// up in a small table of the line's candidates.
class LineWords
{
public:
    // `line` holds the bytes of the line's characters up to the first one the
    // file's code page cannot hold; `length` is the whole line's length.
    LineWords(const Dictionary &d, const QByteArray &line, qsizetype length);

    // The first entry whose codici are the `n` characters of the line at
    // `from`, a start the split reaches; -1 for none.
    qsizetype first(qsizetype from, qsizetype n) const;

private:
    struct Slot
    {
        quint32 tag = 0;
        quint32 start = 0;
        quint32 length = 0; // 0: an empty slot
        qint32 entry = -1;
    };
    // The slot that holds `text`, or the empty slot where it would go.
    size_t find(QByteArrayView text, quint64 hash) const;

    QByteArray m_line;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    qsizetype m_longest = 0; // of the candidates, and so of the words
    std::vector<bool> m_lengths; // the lengths some candidate has
};

} // namespace dictionary
