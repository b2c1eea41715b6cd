#include "dictionary/writtenlines.h"

#include <algorithm>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace dictionary::writtenlines {

#ifdef __x86_64__
namespace {

// Bit i set where an odd number of bits at i and below are.
[[gnu::always_inline]] inline quint64 prefixParity(quint64 x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The bits set in x, without the popcnt instruction that not every x86-64 has.
[[gnu::always_inline]] inline int bitCount(quint64 x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// Where the 64 bytes of a block are quotes, CR and LF.
struct Masks
{
    quint64 quotes = 0, cr = 0, lf = 0;
};

struct Sse2
{
    static constexpr bool popcnt = false;
    static Masks masks(const char *p)
    {
        const auto bits = [p](char c) {
            const __m128i wanted = _mm_set1_epi8(c);
            const auto part = [&](int k) {
                return quint64(unsigned(_mm_movemask_epi8(
                    _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k)), wanted))));
            };
            return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
        };
        return {bits('"'), bits('\r'), bits('\n')};
    }
    static quint64 parity(quint64 quotes) { return prefixParity(quotes); }
};

struct Avx2
{
    static constexpr bool popcnt = true;
    [[gnu::target("avx2")]] static Masks masks(const char *p)
    {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
        const __m256i quote = _mm256_set1_epi8('"'), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
        return {bits(_mm256_cmpeq_epi8(low, quote), _mm256_cmpeq_epi8(high, quote)),
                bits(_mm256_cmpeq_epi8(low, cr), _mm256_cmpeq_epi8(high, cr)),
                bits(_mm256_cmpeq_epi8(low, lf), _mm256_cmpeq_epi8(high, lf))};
    }
    [[gnu::target("avx2")]] static quint64 bits(__m256i low, __m256i high)
    {
        return quint64(unsigned(_mm256_movemask_epi8(low))) | quint64(unsigned(_mm256_movemask_epi8(high))) << 32;
    }
    // a carry-less multiply by all ones
    [[gnu::target("pclmul")]] static quint64 parity(quint64 quotes)
    {
        return quint64(_mm_cvtsi128_si64(
            _mm_clmulepi64_si128(_mm_cvtsi64_si128(qint64(quotes)), _mm_set1_epi8(char(0xFF)), 0)));
    }
};

// Each block is judged with the masks of the one after it, for the CR LF
// after its last quotes. Its closing quotes' places are written eight at a
// time, used or not: a loop that stopped after each block's own count would
// end at a different count every time, and the processor would guess wrong.
template <typename Isa>
inline int readBlocks(Stretch &s, int blocks, quint32 *closes)
{
    const char *const base = s.base;
    qsizetype block = s.block;
    const qsizetype lastFit = s.size - 128; // the last block with a block after it
    const qsizetype last = std::min(lastFit, block + 64 * qsizetype(blocks - 1));
    quint64 inside = s.inside;
    quint64 carriedOpens = s.carriedOpens;
    quint32 *out = closes;
    bool broken = false;
    Masks m = block <= last ? Isa::masks(base + block) : Masks();
    for (; block <= last; block += 64) {
        const Masks next = Isa::masks(base + block + 64);
        const quint64 crAfter = m.cr >> 1 | next.cr << 63;
        const quint64 lfTwoAfter = m.lf >> 2 | next.lf << 62;
        const quint64 inQuotes = Isa::parity(m.quotes) ^ inside; // opening quotes and the text after them
        const quint64 closing = m.quotes & ~inQuotes;
        if ((closing & ~(crAfter & lfTwoAfter)) | ((m.quotes & inQuotes) ^ (closing << 3 | carriedOpens))) {
            broken = true;
            break;
        }
        const quint32 at = quint32(block);
        quint64 k = closing;
        // the high bit keeps the count defined once k is spent, with no branch
#pragma GCC unroll 8
        for (int i = 0; i < roomPast; ++i, k &= k - 1)
            out[i] = at + quint32(__builtin_ctzll(k | quint64(1) << 63));
        for (int i = roomPast; k != 0; ++i, k &= k - 1)
            out[i] = at + quint32(__builtin_ctzll(k));
        if constexpr (Isa::popcnt)
            out += __builtin_popcountll(closing);
        else
            out += bitCount(closing);
        inside = quint64(qint64(inQuotes) >> 63);
        carriedOpens = closing >> 61;
        m = next;
    }
    s.block = block;
    s.inside = inside;
    s.carriedOpens = carriedOpens;
    s.stopped = broken || block > lastFit;
    return int(out - closes);
}

} // namespace

[[gnu::flatten]] int closingQuotesSse2(Stretch &s, int blocks, quint32 *closes)
{
    return readBlocks<Sse2>(s, blocks, closes);
}

[[gnu::target("avx2,bmi,popcnt,pclmul"), gnu::flatten]] int closingQuotesAvx2(Stretch &s, int blocks, quint32 *closes)
{
    return readBlocks<Avx2>(s, blocks, closes);
}

bool avx2()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")
        && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("pclmul");
    return has;
}

int closingQuotes(Stretch &s, int blocks, quint32 *closes)
{
    return avx2() ? closingQuotesAvx2(s, blocks, closes) : closingQuotesSse2(s, blocks, closes);
}

#else

// elsewhere the field reading takes every field
int closingQuotes(Stretch &s, int, quint32 *)
{
    s.stopped = true;
    return 0;
}

#endif

} // namespace dictionary::writtenlines
