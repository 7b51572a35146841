#include "xref/label_index.h"

namespace tarvelin {

namespace {
constexpr std::uint32_t kSlots = 65536;
}

void LabelIndex::add(std::uint32_t label, std::uint32_t line) {
  LineList** slot = nullptr;
  if (label < kSlots) {
    if (by_number_.empty()) by_number_.resize(kSlots, nullptr);
    slot = &by_number_[label];
    if (*slot != nullptr) {
      (*slot)->add(line);
      return;
    }
  }
  auto it = entries_.lower_bound(label);
  if (it != entries_.end() && it->first == label) {
    it->second.add(line);
  } else {
    it = entries_.emplace_hint(it, label, LineList(line));
  }
  if (slot != nullptr) *slot = &it->second;  // map entries stay where they are
}

}  // namespace tarvelin
