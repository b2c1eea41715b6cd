#include "dictionary/codiciindex.h"

#include "dictionary/dictionarystore.h"

namespace dictionary {
namespace {

std::string_view viewOf(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), size_t(bytes.size()));
}

} // namespace

CodiciIndex::CodiciIndex(std::shared_ptr<const Dictionary> dictionary)
    : m_dictionary(std::move(dictionary))
{
    const qsizetype n = m_dictionary->size();
    m_first.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView codici = m_dictionary->codiciBytes(i);
        m_first.try_emplace(viewOf(codici), i); // a later duplicate keeps the first
        m_longest = std::max(m_longest, codici.size());
    }
}

qsizetype CodiciIndex::first(QByteArrayView codici) const
{
    const auto it = m_first.find(viewOf(codici));
    return it == m_first.end() ? -1 : it->second;
}

const CodiciIndex &CodiciIndexCache::of(const std::shared_ptr<const Dictionary> &dictionary)
{
    if (!m_index || m_index->dictionary() != dictionary)
        m_index = std::make_unique<CodiciIndex>(dictionary);
    return *m_index;
}

} // namespace dictionary
