#include "renumber/translate_table.h"

#include <new>

namespace tarvelin {

TranslateTable::TranslateTable()
    : new_line_of_(
          static_cast<std::uint16_t*>(std::calloc(kTranslateCapacity, sizeof(std::uint16_t)))) {
  if (new_line_of_ == nullptr) throw std::bad_alloc();
}

std::vector<TranslateEntry> TranslateTable::entries() const {
  std::vector<TranslateEntry> all;
  all.reserve(count_);
  TranslateCursor cursor(*this);
  for (TranslateEntry entry; cursor.next(entry);) all.push_back(entry);
  return all;
}

std::int32_t lookup_translation(std::uint16_t old_number, std::span<const TranslateEntry> table) {
  std::int32_t low = 0;
  std::int32_t high = static_cast<std::int32_t>(table.size()) - 1;
  while (low <= high) {
    std::int32_t mid = low + (high - low) / 2;
    std::uint16_t old_line = table[static_cast<std::size_t>(mid)].old_line;
    if (old_number < old_line) {
      high = mid - 1;
    } else if (old_number > old_line) {
      low = mid + 1;
    } else {
      return mid;
    }
  }
  return -1;
}

}  // namespace tarvelin
