#include "lines/pair_scan.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "driver/text.h"

namespace tarvelin {

namespace {

// The bits of 16 positions: where a pair begins and where a literal may end.
struct BlockBits {
  unsigned pairs = 0;
  unsigned closers = 0;
};

#if defined(__SSE2__)
// The 16 positions at p, each with the character after it (p[16] is read).
// Setting bit 5 folds the case of a letter, and a folded byte equals a lower
// case letter only when the byte was that letter in either case, so the
// letter pairs are found exactly; quotes and apostrophes are compared as read.
template <PairSet set>
BlockBits block_bits(__m128i raw, __m128i next) {
  const __m128i case_bit = _mm_set1_epi8(0x20);
  const __m128i first = _mm_or_si128(raw, case_bit);
  const __m128i second = _mm_or_si128(next, case_bit);
  auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const __m128i quote = is(raw, '"');
  const __m128i first_r = is(first, 'r');
  const __m128i data = _mm_and_si128(is(first, 'd'), is(second, 'a'));
  __m128i hits = _mm_or_si128(_mm_or_si128(quote, is(raw, '\'')),
                              _mm_or_si128(_mm_and_si128(first_r, is(second, 'e')), data));
  if constexpr (set == PairSet::references) {
    const __m128i e = _mm_and_si128(is(first, 'e'), _mm_or_si128(is(second, 'l'), is(second, 'r')));
    const __m128i g = _mm_and_si128(is(first, 'g'), is(second, 'o'));
    const __m128i r = _mm_and_si128(first_r, is(second, 'u'));
    const __m128i t = _mm_and_si128(is(first, 't'), is(second, 'h'));
    hits = _mm_or_si128(_mm_or_si128(hits, _mm_or_si128(e, g)), _mm_or_si128(r, t));
  }
  const __m128i closers = _mm_or_si128(_mm_or_si128(quote, is(raw, '\n')), is(raw, kCtrlZ));
  return {static_cast<unsigned>(_mm_movemask_epi8(hits)),
          static_cast<unsigned>(_mm_movemask_epi8(closers))};
}

template <PairSet set>
BlockBits block_bits(const char* p) {
  return block_bits<set>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)));
}

std::uint64_t load_word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

std::uint32_t load_half(const char* p) {
  std::uint32_t half;
  std::memcpy(&half, p, 4);
  return half;
}

// The length bytes at p, 1 to 16, as a register padded with NULs, put
// together from loads that stay within the bytes (so also no store to
// memory and a load of it back, which would wait on each other).
__m128i load_short(const char* p, std::size_t length) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  if (length > 8) {
    low = load_word(p);
    high = load_word(p + length - 8) >> (8 * (16 - length));
  } else if (length == 8) {
    low = load_word(p);
  } else if (length >= 4) {
    low = load_half(p) | std::uint64_t{load_half(p + length - 4)} << (8 * (length - 4));
  } else {
    low = std::uint64_t{static_cast<unsigned char>(p[0])} |
          std::uint64_t{static_cast<unsigned char>(p[length / 2])} << (8 * (length / 2)) |
          std::uint64_t{static_cast<unsigned char>(p[length - 1])} << (8 * (length - 1));
  }
  return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
}

// The last positions of a line: each takes a NUL after the line's end as its
// partner, which begins no pair, closes no literal, and after a letter makes none.
template <PairSet set>
BlockBits last_block_bits(const char* p, std::size_t length) {
  const __m128i raw = load_short(p, length);
  return block_bits<set>(raw, _mm_srli_si128(raw, 1));
}

// The 16 positions at p that end a line, the last taking a NUL as its partner.
template <PairSet set>
BlockBits last_block_bits(const char* p) {
  const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return block_bits<set>(raw, _mm_srli_si128(raw, 1));
}
#else
constexpr std::uint8_t kPairEL = 0x01, kPairER = 0x02, kPairGO = 0x04, kPairRE = 0x08,
                       kPairRU = 0x10, kPairTH = 0x20, kOpensText = 0x40, kPairDA = 0x80;

constexpr void set_both_cases(std::array<std::uint8_t, 256>& table, char upper, std::uint8_t bits) {
  table[static_cast<unsigned char>(upper)] |= bits;
  table[static_cast<unsigned char>(upper - 'A' + 'a')] |= bits;
}

// Each character has a bit for every pair it can open and one for every pair
// it can close; a pair is there when the two share a bit.
constexpr std::array<std::uint8_t, 256> kOpensPair = [] {
  std::array<std::uint8_t, 256> table{};
  set_both_cases(table, 'E', kPairEL | kPairER);
  set_both_cases(table, 'G', kPairGO);
  set_both_cases(table, 'R', kPairRE | kPairRU);
  set_both_cases(table, 'T', kPairTH);
  set_both_cases(table, 'D', kPairDA);
  table[static_cast<unsigned char>('"')] = kOpensText;
  table[static_cast<unsigned char>('\'')] = kOpensText;
  return table;
}();

constexpr std::array<std::uint8_t, 256> kClosesPair = [] {
  std::array<std::uint8_t, 256> table{};
  for (auto& bits : table) bits = kOpensText;
  set_both_cases(table, 'L', kPairEL);
  set_both_cases(table, 'R', kPairER);
  set_both_cases(table, 'O', kPairGO);
  set_both_cases(table, 'E', kPairRE);
  set_both_cases(table, 'U', kPairRU);
  set_both_cases(table, 'H', kPairTH);
  set_both_cases(table, 'A', kPairDA);
  return table;
}();

constexpr bool closes_literal(char c) { return c == '"' || c == '\n' || c == kCtrlZ; }

template <PairSet set>
BlockBits block_bits(const char* p) {
  constexpr std::uint8_t wanted =
      set == PairSet::references ? 0xFF : static_cast<std::uint8_t>(kPairRE | kPairDA | kOpensText);
  BlockBits bits;
  for (unsigned i = 0; i < 16; ++i) {
    if ((kOpensPair[static_cast<unsigned char>(p[i])] &
         kClosesPair[static_cast<unsigned char>(p[i + 1])] & wanted) != 0) {
      bits.pairs |= 1u << i;
    }
    if (closes_literal(p[i])) bits.closers |= 1u << i;
  }
  return bits;
}

// The last positions of a line, read from a copy padded with NULs: a NUL
// begins no pair, closes no literal, and after a letter makes none.
template <PairSet set>
BlockBits last_block_bits(const char* p, std::size_t length) {
  char padded[32] = {};
  std::memcpy(padded, p, length);
  return block_bits<set>(padded);
}
#endif

}  // namespace

template <PairSet set>
void PairScan<set>::load(std::size_t base) {
  const char* p = line_.data() + base;
  const std::size_t avail = line_.size() - base;
  const std::size_t count = avail < 64 ? avail : 64;
  std::uint64_t pairs = 0;
  std::uint64_t closers = 0;
  auto take = [&](BlockBits bits, std::size_t at) {
    pairs |= std::uint64_t{bits.pairs} << at;
    closers |= std::uint64_t{bits.closers} << at;
  };
  std::size_t b = 0;
  for (; b < count && b + 16 < avail; b += 16) take(block_bits<set>(p + b), b);
  if (b < count) {
#if defined(__SSE2__)
    if (avail >= 16) {
      // The block that ends with the line, its last byte paired with a NUL;
      // the positions already taken are shifted out.
      const std::size_t r = avail - b;  // 1 to 16
      BlockBits bits = last_block_bits<set>(p + avail - 16);
      take({bits.pairs >> (16 - r), bits.closers >> (16 - r)}, b);
    } else {
      take(last_block_bits<set>(p + b, avail - b), b);
    }
#else
    take(last_block_bits<set>(p + b, avail - b), b);
#endif
  }
  base_ = base;
  end_ = base + count;
  pairs_ = pairs;
  closers_ = closers;
}

template class PairScan<PairSet::references>;
template class PairScan<PairSet::remarks>;

}  // namespace tarvelin
