// The table of old and new line numbers that renumbering works from.
#ifndef TARVELIN_RENUMBER_TRANSLATE_TABLE_H_
#define TARVELIN_RENUMBER_TRANSLATE_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// One numbered line of the input: its number there and in the output.
struct TranslateEntry {
  std::uint16_t old_line = 0;
  std::uint16_t new_line = 0;
};

// Room for every possible numbered line: old numbers ascend strictly, so no
// program has more entries than there are 16-bit numbers.
inline constexpr std::size_t kTranslateCapacity = 65536;

// Entries in input order; the room is taken once, when the table is made, so
// appending never allocates.
class TranslateTable {
 public:
  TranslateTable() { entries_.reserve(kTranslateCapacity); }

  // Appends an entry. The caller keeps old_line strictly ascending, which is
  // what lookup_translation relies on.
  void append(TranslateEntry entry) { entries_.push_back(entry); }
  std::size_t count() const { return entries_.size(); }
  std::span<const TranslateEntry> entries() const { return entries_; }

 private:
  std::vector<TranslateEntry> entries_;
};

// The index of the entry whose old_line is old_number, or -1 when there is
// none. A binary search over entries ascending by old_line; the table is only read.
std::int32_t lookup_translation(std::uint16_t old_number, std::span<const TranslateEntry> table);

}  // namespace tarvelin

#endif  // TARVELIN_RENUMBER_TRANSLATE_TABLE_H_
