// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cstdint>
#include <map>
#include <vector>

#include "xref/line_list.h"

namespace tarvelin {

// Labels kept in ascending numeric order. An addition only notes the label
// and the line, in constant time; the notes are sorted into the entries when
// these are asked for, in time linear in their number (a counting sort by
// label for the line-number range), so that neither a tree walk per reference
// nor entries scattered over the memory slow a program with many labels.
class LabelIndex {
 public:
  using Entries = std::map<std::uint32_t, LineList>;

  // Adds line to the label's list, making an entry for a new label.
  void add(std::uint32_t label, std::uint32_t line) {
    notes_.push_back(static_cast<std::uint64_t>(label) << 32 | line);
  }
  const Entries& entries() const;

 private:
  void sort_in(const std::vector<std::uint64_t>& notes) const;

  mutable Entries entries_;
  mutable std::vector<std::uint64_t> notes_;  // label << 32 | line, in the order added
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
