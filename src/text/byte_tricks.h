// The byte tricks every quick scan is built from: tests of eight bytes held in
// one word and of sixteen bytes at once (SSE2), each beside its plain twin.
#ifndef TARVELIN_TEXT_BYTE_TRICKS_H_
#define TARVELIN_TEXT_BYTE_TRICKS_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The one switch: sixteen-byte tests where the compiler targets SSE2, unless
// TARVELIN_SCALAR asks for the plain twins of every trick (the word tests
// included), so that those are built and tested too.
#if !defined(TARVELIN_SCALAR) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define TARVELIN_SSE2 1
#include <emmintrin.h>
#endif

namespace tarvelin::bytes {

// Whether the scans take eight bytes at a time through the word tests below;
// when not, they go byte by byte.
#if defined(TARVELIN_SCALAR)
inline constexpr bool kWordTricks = false;
#else
inline constexpr bool kWordTricks = true;
#endif

// ---- Eight bytes in a word: the first byte in the lowest eight bits.

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighs = kOnes * 0x80;

// The eight bytes at p.
inline std::uint64_t load_word(const char* p) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, p, 8);
  } else {
    for (unsigned i = 0; i < 8; ++i)
      word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return word;
}

// The high bit of every byte of word that equals c, and no other bit (exact:
// no carry from one byte reaches the next).
constexpr std::uint64_t bytes_equal(std::uint64_t word, char c) {
  constexpr std::uint64_t lows = kOnes * 0x7F;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & lows) + lows) | x) & kHighs;
}
constexpr std::uint64_t bytes_equal_plain(std::uint64_t word, char c) {
  std::uint64_t marks = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (static_cast<unsigned char>(word >> (8 * i)) == static_cast<unsigned char>(c)) {
      marks |= std::uint64_t{0x80} << (8 * i);
    }
  }
  return marks;
}

// A byte other than 0 in every place where word differs from eight c.
constexpr std::uint64_t bytes_other_than(std::uint64_t word, char c) {
  return word ^ (kOnes * static_cast<unsigned char>(c));
}

// The place (0 to 7) of the first byte of marks that is not 0; marks is not 0.
constexpr std::size_t first_marked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// The first size bytes at p (size below 8) and NULs after them.
inline std::uint64_t load_short_word(const char* p, std::size_t size) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < size; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return word;
}

// A word of one to eight upper-case letters, to be found in the first bytes of
// a word in either case. A letter's two cases differ only in the bit 0x20,
// and no other byte loses that bit into an upper-case letter.
class Letters {
 public:
  constexpr Letters() = default;
  constexpr explicit Letters(std::string_view upper) {
    for (std::size_t i = 0; i < upper.size(); ++i) {
      letters_ |= std::uint64_t{static_cast<unsigned char>(upper[i])} << (8 * i);
      mask_ |= std::uint64_t{0xDF} << (8 * i);
    }
  }
  constexpr bool at(std::uint64_t word) const { return (word & mask_) == letters_; }

 private:
  std::uint64_t letters_ = 0;
  std::uint64_t mask_ = 0;
};

// True when the first upper.size() bytes of word (1 to 8) are the letters of
// upper (upper-case letters) in either case.
constexpr bool equal_letters(std::uint64_t word, std::string_view upper) {
  return Letters(upper).at(word);
}
constexpr bool equal_letters_plain(std::uint64_t word, std::string_view upper) {
  for (std::size_t i = 0; i < upper.size(); ++i) {
    auto c = static_cast<unsigned char>(word >> (8 * i));
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c != static_cast<unsigned char>(upper[i])) return false;
  }
  return true;
}

// ---- Sixteen bytes at once. A Block holds them; a test of each gives Lanes,
// of which bits() has bit i set when byte i passed.

#ifdef TARVELIN_SSE2
class SseLanes {
 public:
  explicit SseLanes(__m128i v) : v_(v) {}
  SseLanes operator|(SseLanes o) const { return SseLanes(_mm_or_si128(v_, o.v_)); }
  SseLanes operator&(SseLanes o) const { return SseLanes(_mm_and_si128(v_, o.v_)); }
  unsigned bits() const { return static_cast<unsigned>(_mm_movemask_epi8(v_)); }

 private:
  __m128i v_;
};

class SseBlock {
 public:
  explicit SseBlock(__m128i v) : v_(v) {}
  // The sixteen bytes at p.
  static SseBlock load(const char* p) {
    return SseBlock(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  }
  // The length bytes at p (1 to 16) and NULs after them, read with loads that
  // stay within those bytes.
  static SseBlock load_short(const char* p, std::size_t length) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    auto half = [](const char* q) {
      std::uint32_t h;
      std::memcpy(&h, q, 4);
      return std::uint64_t{h};
    };
    auto word = [](const char* q) {
      std::uint64_t w;
      std::memcpy(&w, q, 8);
      return w;
    };
    if (length > 8) {
      low = word(p);
      high = word(p + length - 8) >> (8 * (16 - length));
    } else if (length == 8) {
      low = word(p);
    } else if (length >= 4) {
      low = half(p) | half(p + length - 4) << (8 * (length - 4));
    } else {
      low = std::uint64_t{static_cast<unsigned char>(p[0])} |
            std::uint64_t{static_cast<unsigned char>(p[length / 2])} << (8 * (length / 2)) |
            std::uint64_t{static_cast<unsigned char>(p[length - 1])} << (8 * (length - 1));
    }
    return SseBlock(_mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low)));
  }
  // Each byte replaced by the one after it, the last by a NUL.
  SseBlock next() const { return SseBlock(_mm_srli_si128(v_, 1)); }
  // Each byte with the bit 0x20 set: a letter in lower case.
  SseBlock folded() const { return SseBlock(_mm_or_si128(v_, _mm_set1_epi8(0x20))); }
  SseLanes equal(char c) const { return SseLanes(_mm_cmpeq_epi8(v_, _mm_set1_epi8(c))); }
  // The bytes from first to last, as unsigned codes (first <= last).
  SseLanes within(char first, char last) const {
    // v - first is at most last - first: the bytes from first to last.
    const __m128i above = _mm_sub_epi8(v_, _mm_set1_epi8(first));
    return SseLanes(
        _mm_cmpeq_epi8(_mm_min_epu8(above, _mm_set1_epi8(static_cast<char>(last - first))), above));
  }

 private:
  __m128i v_;
};
#endif

class PlainLanes {
 public:
  explicit PlainLanes(unsigned bits) : bits_(bits) {}
  PlainLanes operator|(PlainLanes o) const { return PlainLanes(bits_ | o.bits_); }
  PlainLanes operator&(PlainLanes o) const { return PlainLanes(bits_ & o.bits_); }
  unsigned bits() const { return bits_; }

 private:
  unsigned bits_;
};

class PlainBlock {
 public:
  static PlainBlock load(const char* p) {
    PlainBlock b;
    std::memcpy(b.b_.data(), p, 16);
    return b;
  }
  static PlainBlock load_short(const char* p, std::size_t length) {
    PlainBlock b;
    std::memcpy(b.b_.data(), p, length);
    return b;
  }
  PlainBlock next() const {
    PlainBlock b;
    for (unsigned i = 0; i + 1 < 16; ++i) b.b_[i] = b_[i + 1];
    return b;
  }
  PlainBlock folded() const {
    PlainBlock b;
    for (unsigned i = 0; i < 16; ++i) b.b_[i] = static_cast<unsigned char>(b_[i] | 0x20);
    return b;
  }
  PlainLanes equal(char c) const {
    unsigned bits = 0;
    for (unsigned i = 0; i < 16; ++i) bits |= unsigned{b_[i] == static_cast<unsigned char>(c)} << i;
    return PlainLanes(bits);
  }
  PlainLanes within(char first, char last) const {
    unsigned bits = 0;
    for (unsigned i = 0; i < 16; ++i) {
      bits |= unsigned{b_[i] >= static_cast<unsigned char>(first) &&
                       b_[i] <= static_cast<unsigned char>(last)}
              << i;
    }
    return PlainLanes(bits);
  }

 private:
  std::array<unsigned char, 16> b_{};
};

#ifdef TARVELIN_SSE2
using Block = SseBlock;
#else
using Block = PlainBlock;
#endif

// The bits of the bytes at p[0..count) (count at most 64, all 64 bytes at p
// readable) that equal c.
inline std::uint64_t equal_bits64(const char* p, std::size_t count, char c) {
  std::uint64_t bits = 0;
  for (unsigned i = 0; i < 4; ++i)
    bits |= std::uint64_t{Block::load(p + 16 * i).equal(c).bits()} << (16 * i);
  return count < 64 ? bits & ((std::uint64_t{1} << count) - 1) : bits;
}

}  // namespace tarvelin::bytes

#endif  // TARVELIN_TEXT_BYTE_TRICKS_H_
