#include "platform/largebuffer.h"

#include <cstdlib>
#include <sys/mman.h>
#include <utility>

namespace platform {
namespace {

constexpr size_t hugePage = size_t(2) << 20;
// below this, malloc's own memory, soon reused, costs less than fresh huge pages
constexpr size_t mappedFrom = size_t(8) << 20;

} // namespace

LargeBuffer::LargeBuffer(size_t capacity)
    : m_capacity(capacity)
{
    if (capacity >= mappedFrom) {
        // one huge page more, so that the buffer can begin on a huge-page boundary
        const size_t length = (capacity + 2 * hugePage - 1) & ~(hugePage - 1);
        void *map = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map != MAP_FAILED) {
            const auto start = (reinterpret_cast<quintptr>(map) + hugePage - 1) & ~quintptr(hugePage - 1);
            ::madvise(reinterpret_cast<void *>(start), length - (start - reinterpret_cast<quintptr>(map)),
                      MADV_HUGEPAGE);
            m_mapped = length;
            // the bytes begin where the huge pages do; the head before it stays untouched
            m_data = reinterpret_cast<char *>(start);
            m_head = start - reinterpret_cast<quintptr>(map);
            return;
        }
        // no mapping: plain memory still serves
    }
    m_data = static_cast<char *>(std::malloc(capacity == 0 ? 1 : capacity));
    if (!m_data)
        m_capacity = 0;
}

LargeBuffer::~LargeBuffer()
{
    release();
}

LargeBuffer::LargeBuffer(LargeBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_capacity(std::exchange(other.m_capacity, 0))
    , m_mapped(std::exchange(other.m_mapped, 0))
    , m_head(std::exchange(other.m_head, 0))
{
}

LargeBuffer &LargeBuffer::operator=(LargeBuffer &&other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_mapped = std::exchange(other.m_mapped, 0);
        m_head = std::exchange(other.m_head, 0);
    }
    return *this;
}

void LargeBuffer::release()
{
    if (m_mapped)
        ::munmap(m_data - m_head, m_mapped);
    else
        std::free(m_data);
    m_data = nullptr;
    m_capacity = m_mapped = m_head = 0;
}

} // namespace platform
