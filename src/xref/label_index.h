// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// Labels kept in ascending numeric order. An addition only notes the label
// and the line, in constant time; the notes are sorted into the entries when
// these are asked for, in time linear in their number (a counting sort by
// label for the line-number range), so that neither a tree walk per reference
// nor an allocation per label slows a program with many labels.
class LabelIndex {
 public:
  struct Entry {
    std::uint32_t label;
    std::span<const std::uint32_t> lines;  // ascending, each line once
  };

  // Adds line to the label's list, making an entry for a new label. Lines
  // are added in ascending order.
  void add(std::uint32_t label, std::uint32_t line) {
    notes_.push_back(static_cast<std::uint64_t>(label) << 32 | line);
    sorted_ = false;
  }
  // One entry per label, in ascending order; valid until the next add.
  const std::vector<Entry>& entries() const;

 private:
  void sort_in() const;

  std::vector<std::uint64_t> notes_;  // label << 32 | line, in the order added
  mutable bool sorted_ = true;
  mutable std::vector<std::uint32_t> lines_;  // the lines of every entry, one after the other
  mutable std::vector<Entry> entries_;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
