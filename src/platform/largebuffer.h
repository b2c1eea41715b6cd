#pragma once
#include <QtGlobal>
#include <cstddef>

namespace platform {

// Memory for the bytes of a big file and what is parsed from it. Past a few
// megabytes it is mapped on its own and advised for huge pages: a fresh
// buffer of small pages costs a fault for every 4 KiB, far more than reading
// the file into it. What lies beyond the bytes written is reserved only and
// takes no memory until written. Move-only; freed when it goes.
class LargeBuffer
{
public:
    LargeBuffer() = default;
    // Room for `capacity` bytes; isNull() when there is no memory for them.
    explicit LargeBuffer(size_t capacity);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer &&other) noexcept;
    LargeBuffer &operator=(LargeBuffer &&other) noexcept;
    LargeBuffer(const LargeBuffer &) = delete;
    LargeBuffer &operator=(const LargeBuffer &) = delete;

    bool isNull() const { return m_data == nullptr; }
    char *data() const { return m_data; }
    size_t capacity() const { return m_capacity; }

private:
    void release();

    char *m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_mapped = 0; // the length of the mapping, 0 when the memory came from malloc
    size_t m_head = 0;   // the mapping begins this much before the data
};

} // namespace platform
