#include "xref/keyword_table.h"

#include "xref/byte_order.h"

namespace tarvelin {

namespace {

constexpr bool strictly_ascending() {
  for (std::size_t i = 1; i < keyword_table.size(); ++i) {
    if (compare_unsigned(keyword_table[i - 1], keyword_table[i]) >= 0) return false;
  }
  return true;
}

// The binary search depends on it.
static_assert(strictly_ascending());

// The entries that begin with each byte value, as [begin, end) in the table:
// the search then looks only among the keywords of the token's first letter.
struct FirstByteRange {
  std::size_t begin = 0, end = 0;
};
constexpr std::array<FirstByteRange, 256> kByFirstByte = [] {
  std::array<FirstByteRange, 256> ranges{};
  for (std::size_t i = keyword_table.size(); i-- > 0;) {
    FirstByteRange& r = ranges[static_cast<unsigned char>(keyword_table[i][0])];
    if (r.begin == r.end) r.end = i + 1;
    r.begin = i;
  }
  return ranges;
}();

}  // namespace

const std::string_view* keyword_lookup(std::string_view token) {
  if (token.empty()) return nullptr;
  const FirstByteRange& range = kByFirstByte[static_cast<unsigned char>(token[0])];
  std::size_t low = range.begin;
  std::size_t high = range.end;
  while (low < high) {
    std::size_t mid = low + (high - low) / 2;
    int order = compare_unsigned(token, keyword_table[mid]);
    if (order < 0) {
      high = mid;
    } else if (order > 0) {
      low = mid + 1;
    } else {
      return &keyword_table[mid];
    }
  }
  return nullptr;
}

}  // namespace tarvelin
