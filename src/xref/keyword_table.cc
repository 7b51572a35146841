/*
 * Finds a token in the sorted keyword table by halving the range, with the table's order proved at
 * compile time.
 */
#include "xref/keyword_table.h"

#include "xref/byte_order.h"

namespace tarvelin {

namespace {

constexpr bool strictly_ascending() {
  for (std::size_t i = 1; i < keyword_table.size(); ++i) {
    // Equal neighbours fail too, so no keyword stands twice.
    if (compare_unsigned(keyword_table[i - 1], keyword_table[i]) >= 0) return false;
  }
  return true;
}

// The binary search depends on it.
static_assert(strictly_ascending());

}  // namespace

const std::string_view* keyword_lookup(std::string_view token) {
  // A match can only lie in [low, high); an empty range means none.
  std::size_t low = 0;
  std::size_t high = keyword_table.size();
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
