#pragma once
// The lines the program writes in the dictionary file, found 64 bytes a step.
#include <QtGlobal>

namespace dictionary::writtenlines {

// A stretch of the file read block by block, as long as every field in it
// stands as the program writes it: a quote, a text without quotes, a quote,
// CR LF. The quotes' parity tells opening from closing ones; each closing
// quote must have CR LF after it and an opening quote after that, so nothing
// else stands outside the quotes.
struct Stretch
{
    const char *base = nullptr;
    qsizetype size = 0;
    qsizetype block = 0;       // where the next block begins; the first begins with an opening quote
    quint64 inside = 0;        // all ones when the block before ended inside quotes
    quint64 carriedOpens = 1;  // the opening quotes due in the next block: the first at its start
    bool stopped = false;      // the block at `block` breaks the form, or too few bytes are left
};

// Room in `closes` for each block read: the most closing quotes a block holds
// (a field takes four bytes at least), and a few written past those.
constexpr int roomPerBlock = 16;
constexpr int roomPast = 8;

// Reads up to `blocks` (one or more) blocks from s.block on, each reading the block
// after it too; writes the place of each closing quote in them to `closes`
// and returns how many. Once a block breaks the form or fewer than 128 bytes
// are left, s.stopped is set and s.block stays at that block.
int closingQuotes(Stretch &s, int blocks, quint32 *closes);

#ifdef __x86_64__
// The same with one set of instructions: SSE2, which every x86-64 processor
// has, or AVX2, only where avx2() says the processor has it.
int closingQuotesSse2(Stretch &s, int blocks, quint32 *closes);
int closingQuotesAvx2(Stretch &s, int blocks, quint32 *closes);
bool avx2();
#endif

} // namespace dictionary::writtenlines
