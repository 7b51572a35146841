#include "xref/name_index.h"

#include <new>

namespace tarvelin {

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

NameIndex::NameIndex(Wanted wanted) : wanted_(wanted), slots_(kFirstSlots) {}

void NameIndex::add_new(std::string_view name, std::uint64_t hash, std::uint32_t line) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  // Record numbers stay below the marks of the notes and the passed-over bit.
  if (records_.size() >= kPassedOver || name.size() > UINT32_MAX) throw std::bad_alloc();
  const auto record = static_cast<std::uint32_t>(records_.size());
  Slot slot;
  slot.hash = hash;
  slot.size = static_cast<std::uint32_t>(name.size());
  if (name.size() <= kShortName) std::memcpy(slot.text, name.data(), name.size());
  if (wanted_ == nullptr || wanted_(name)) {
    // map entries stay where they are, so the record may point into them
    auto it = entries_.emplace_hint(entries_.lower_bound(name), std::string(name), LineList());
    records_.push_back({it->first.data(), &it->second});
    slot.record = record;
    slot.last_line = line;
    note(record, line);
  } else {
    records_.push_back({passed_over_.emplace_back(name).data(), nullptr});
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

void NameIndex::new_block() {
  blocks_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kBlockWords));
  notes_ = blocks_.back().get();
  notes_room_ = kBlockWords;
}

void NameIndex::note_line(std::uint32_t line) {
  const std::uint32_t on = line - notes_line_;  // not 0: the line changed
  notes_line_ = line;
  if (on - 1 < kFarLine - kNextLine) {
    put_note(kNextLine + (on - 1));
  } else {
    put_note(kFarLine);
    put_note(line);
  }
}

void NameIndex::sort_in() const {
  // Goes through the words of the notes in order, with the line each is on.
  auto walk = [this](auto&& take) {
    std::uint32_t line = sorted_line_;
    bool far = false;
    std::size_t left = note_count_;
    for (std::size_t b = 0; left != 0; ++b) {
      const std::uint32_t* word = blocks_[b].get();
      const std::uint32_t* end = word + (left < kBlockWords ? left : kBlockWords);
      left -= static_cast<std::size_t>(end - word);
      for (; word != end; ++word) {
        if (far) {
          line = *word;
          far = false;
        } else if (*word < kNextLine) {
          take(*word, line);
        } else if (*word == kFarLine) {
          far = true;
        } else {
          line += *word - kNextLine + 1;
        }
      }
    }
  };
  // Counted first, so that each list takes its room once.
  std::vector<std::uint32_t> counts(records_.size(), 0);
  walk([&](std::uint32_t record, std::uint32_t) { ++counts[record]; });
  for (std::size_t r = 0; r < records_.size(); ++r) {
    if (counts[r] != 0) records_[r].list->reserve_more(counts[r]);
  }
  walk([&](std::uint32_t record, std::uint32_t line) { records_[record].list->add(line); });
  blocks_.clear();
  notes_ = nullptr;
  notes_room_ = 0;
  note_count_ = 0;
  sorted_line_ = notes_line_;
}

}  // namespace tarvelin
