#include "xref/label_index.h"

namespace tarvelin {

void LabelIndex::new_block() {
  if (!blocks_.empty()) blocks_.back().size = kBlockWords - notes_room_;
  blocks_.emplace_back();
  notes_ = blocks_.back().words.get();
  notes_room_ = kBlockWords;
}

void LabelIndex::note_far_line(std::uint32_t line) {
  if (notes_room_ < 3) new_block();
  notes_room_ -= 3;
  notes_[0] = kFarLine;
  notes_[1] = static_cast<std::uint16_t>(line);
  notes_[2] = static_cast<std::uint16_t>(line >> 16);
  notes_ += 3;
}

void LabelIndex::hold_counts() {
  std::uint32_t begin = 0;
  for (Slot& slot : slots_) {
    std::uint32_t end = slot.count;
    slot.count = end - begin;
    begin = end;
  }
  slots_hold_ends_ = false;
}

void LabelIndex::finish() {
  if (!sorted_) sort_in();
}

// Each label's lines go to lines_ where the counts before it place them, in
// the order their notes came (so ascending); the slot's count becomes where
// they start, and as they are put in place, where they end.
void LabelIndex::sort_in() {
  std::uint32_t at = 0;
  entry_count_ = 0;
  for (Slot& slot : slots_) {
    if (slot.count != 0) ++entry_count_;
    std::uint32_t count = slot.count;
    slot.count = at;
    at += count;
  }
  lines_.assign(at, 0);
  std::uint32_t* lines = lines_.data();
  Slot* slots = slots_.data();
  std::uint32_t line = 0;
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const std::uint16_t* word = blocks_[b].words.get();
    const std::uint16_t* end =
        word + (b + 1 < blocks_.size() ? blocks_[b].size : kBlockWords - notes_room_);
    while (word != end) {
      if (*word < kLabels) {
        lines[slots[*word].count++] = line;
        ++word;
      } else if (*word != kFarLine) {
        line += *word - kNextLine + 1u;
        ++word;
      } else {
        line = static_cast<std::uint32_t>(word[1]) | static_cast<std::uint32_t>(word[2]) << 16;
        word += 3;
      }
    }
  }
  slots_hold_ends_ = true;
  sorted_ = true;
}

}  // namespace tarvelin
