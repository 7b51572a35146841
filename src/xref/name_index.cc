#include "xref/name_index.h"

#include <algorithm>
#include <cassert>
#include <new>

namespace tarvelin {

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

NameIndex::NameIndex(Wanted wanted) : wanted_(wanted), slots_(kFirstSlots) {}

void NameIndex::add_new(std::string_view name, std::uint64_t hash, std::uint32_t line) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  // Record numbers stay clear of the passed-over bit and the free mark, and
  // the size fits its field.
  if (records_.size() >= kPassedOver || name.size() > UINT32_MAX) throw std::bad_alloc();
  const auto record = static_cast<std::uint32_t>(records_.size());
  Slot slot;
  slot.hash = hash;
  slot.size = static_cast<std::uint32_t>(name.size());
  if (name.size() <= kShortName) std::memcpy(slot.text, name.data(), name.size());
  if (wanted_ == nullptr || wanted_(name)) {
    // map entries stay where they are, so the record may point into them
    auto it = entries_.emplace_hint(entries_.lower_bound(name), std::string(name), LineList());
    records_.push_back({it->first.data(), &it->second, {}});
    // Room for a few lines from the start spares a short list its first copies.
    records_.back().lines.reserve(8);
    records_.back().lines.push_back(line);
    slot.record = record;
    slot.last_line = line;
  } else {
    records_.push_back({passed_over_.emplace_back(name).data(), nullptr, {}});
    slot.record = record | kPassedOver;
  }
  std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].record != kFree) i = (i + 1) & mask;
  slots_[i] = slot;
  ++used_;
}

void NameIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.record == kFree) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].record != kFree) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

void NameIndex::finish() {
  for (Record& record : records_) {
    if (record.lines.empty()) continue;
    record.list->append(std::move(record.lines));
    record.lines = {};
  }
}

const NameIndex::Entries& NameIndex::entries() const {
  assert(std::all_of(records_.begin(), records_.end(),
                     [](const Record& record) { return record.lines.empty(); }));
  return entries_;
}

}  // namespace tarvelin
