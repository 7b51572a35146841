// The table of old and new line numbers that renumbering works from.
#ifndef TARVELIN_RENUMBER_TRANSLATE_TABLE_H_
#define TARVELIN_RENUMBER_TRANSLATE_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tarvelin {

// One numbered line of the input: its number there and in the output.
struct TranslateEntry {
  std::uint16_t old_line = 0;
  std::uint16_t new_line = 0;
};

// One more than the largest 16-bit number: no program has more numbered
// lines than this, as old numbers ascend strictly.
inline constexpr std::size_t kTranslateCapacity = 65536;

// The entries of a program's numbered lines, kept as the new number of each
// old one. As old numbers ascend strictly along the input, going through the
// old numbers upwards gives the entries in input order, and looking up a
// reference costs one read; no list of the entries is kept beside the map,
// so more of what the rewrite reads stays in the processor's caches. A new
// number is never 0, which marks an old number no line carries. The map
// comes zeroed from the allocator, which for a block this size hands out
// pages that are touched only once a number is stored in them.
class TranslateTable {
 public:
  TranslateTable();

  // Appends an entry. The caller keeps old_line strictly ascending and
  // new_line not 0.
  void append(TranslateEntry entry) {
    new_line_of_[entry.old_line] = entry.new_line;
    ++count_;
  }
  std::size_t count() const { return count_; }
  // The new number of the line that carried old_line, or 0 when none did.
  std::uint16_t new_line_of(std::uint16_t old_line) const { return new_line_of_[old_line]; }
  // The entries in input order (a copy, for reports and tests).
  std::vector<TranslateEntry> entries() const;

 private:
  struct Release {
    void operator()(std::uint16_t* map) const { std::free(map); }
  };
  std::unique_ptr<std::uint16_t[], Release> new_line_of_;
  std::size_t count_ = 0;
};

// Goes through the entries of a table in input order.
class TranslateCursor {
 public:
  explicit TranslateCursor(const TranslateTable& table) : table_(&table), left_(table.count()) {}
  // The next entry, or false when all have been given.
  bool next(TranslateEntry& entry) {
    if (left_ == 0) return false;
    --left_;
    // An entry is left above the last one given, so the search ends.
    std::uint16_t new_line = 0;
    while (new_line == 0) new_line = table_->new_line_of(static_cast<std::uint16_t>(++old_line_));
    entry = {static_cast<std::uint16_t>(old_line_), new_line};
    return true;
  }

 private:
  const TranslateTable* table_;
  std::size_t left_;
  std::uint32_t old_line_ = 0;  // that of the last entry given; old numbers are not 0
};

}  // namespace tarvelin

#endif  // TARVELIN_RENUMBER_TRANSLATE_TABLE_H_
