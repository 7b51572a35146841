#include "xref/label_index.h"

namespace tarvelin {

void LabelIndex::add(std::uint32_t label, std::uint32_t line) {
  auto it = entries_.lower_bound(label);
  if (it != entries_.end() && it->first == label) {
    it->second.add(line);
  } else {
    entries_.emplace_hint(it, label, LineList(line));
  }
}

}  // namespace tarvelin
