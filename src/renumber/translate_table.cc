/*
 * Allocates the zeroed map from old to new numbers, throwing when memory runs out, and lists its
 * entries by running a cursor over it.
 */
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
  // count_ is exactly the number of entries the cursor gives.
  all.reserve(count_);
  TranslateCursor cursor(*this);
  for (TranslateEntry entry; cursor.next(entry);) all.push_back(entry);
  return all;
}

}  // namespace tarvelin
