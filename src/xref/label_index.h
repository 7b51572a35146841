// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cstdint>
#include <map>
#include <vector>

#include "xref/line_list.h"

namespace tarvelin {

// Labels kept in ascending numeric order; a new label costs time logarithmic
// in the number of labels, also when they arrive in ascending order, and a
// label already there constant time (a table by number, for the line-number
// range, finds its entry without walking the tree).
class LabelIndex {
 public:
  using Entries = std::map<std::uint32_t, LineList>;

  // Adds line to the label's list, making an entry for a new label.
  void add(std::uint32_t label, std::uint32_t line);
  const Entries& entries() const { return entries_; }

 private:
  Entries entries_;
  std::vector<LineList*> by_number_;  // 65536 slots once the first label comes
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
