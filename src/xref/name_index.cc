#include "xref/name_index.h"

namespace tarvelin {

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

NameIndex::NameIndex(Wanted wanted) : wanted_(wanted), slots_(kFirstSlots) {}

void NameIndex::add_new(std::string_view name, std::uint64_t hash, std::uint32_t line) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  Slot slot{hash, nullptr, name.size(), nullptr};
  if (wanted_ == nullptr || wanted_(name)) {
    // map entries stay where they are, so the slot may point into them
    auto it = entries_.emplace_hint(entries_.lower_bound(name), std::string(name), LineList(line));
    slot.text = it->first.data();
    slot.list = &it->second;
  } else {
    slot.text = passed_over_.emplace_back(name).data();
  }
  std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].text != nullptr) i = (i + 1) & mask;
  slots_[i] = slot;
  ++used_;
}

void NameIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.text == nullptr) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].text != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace tarvelin
