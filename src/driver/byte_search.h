// Short searches of a line for one byte, inline.
#ifndef TARVELIN_DRIVER_BYTE_SEARCH_H_
#define TARVELIN_DRIVER_BYTE_SEARCH_H_

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define TARVELIN_SSE2 1
#endif

namespace tarvelin {

// The position of the first c at or after pos, or the end of the text. Lines
// are short, so the search is done in place rather than by a library call,
// sixteen bytes at a time where the processor allows.
inline std::size_t find_byte(std::string_view text, std::size_t pos, char c) {
  const char* const p = text.data();
  const std::size_t n = text.size();
#ifdef TARVELIN_SSE2
  const __m128i wanted = _mm_set1_epi8(c);
  for (; pos + 16 <= n; pos += 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + pos));
    unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
    if (found != 0) return pos + static_cast<std::size_t>(std::countr_zero(found));
  }
  if (pos < n && n >= 16) {
    // The last sixteen bytes, less those already searched.
    const std::size_t last = n - 16;
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last));
    unsigned found =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted))) >> (pos - last);
    return found != 0 ? pos + static_cast<std::size_t>(std::countr_zero(found)) : n;
  }
#endif
  while (pos < n && p[pos] != c) ++pos;
  return pos;
}

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_BYTE_SEARCH_H_
