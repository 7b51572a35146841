#include "xref/label_index.h"

#include <algorithm>

namespace tarvelin {

namespace {

std::uint32_t label_of(std::uint64_t note) { return static_cast<std::uint32_t>(note >> 32); }
std::uint32_t line_of(std::uint64_t note) { return static_cast<std::uint32_t>(note); }

}  // namespace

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

LabelIndex::Entries LabelIndex::entries() const {
  if (!sorted_) sort_in();
  return Entries(groups_, lines_.data());
}

// The lines of the notes go to lines_ grouped by label, each group in the
// order the notes came (so ascending): the counted labels' groups where
// their counts place them, then the larger labels' after a stable sort, with
// their repeats dropped. One group per label.
void LabelIndex::sort_in() const {
  std::vector<std::uint64_t> large(large_notes_);
  std::stable_sort(large.begin(), large.end(),
                   [](std::uint64_t a, std::uint64_t b) { return label_of(a) < label_of(b); });

  // While the lines are put in place, each label's last line serves as where
  // its next line goes, and is its last line again afterwards.
  std::vector<Counted>& counted = counted_;
  std::size_t labels = 0;
  std::uint32_t at = 0;
  for (Counted& c : counted) {
    if (c.count != 0) ++labels;
    c.last = at;
    at += c.count;
  }
  lines_.assign(at + large.size(), 0);  // sized once, before the entries point into it
  std::uint32_t* lines = lines_.data();
  std::uint32_t line = 0;
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const std::uint16_t* word = blocks_[b].words.get();
    const std::uint16_t* end = word + (b + 1 < blocks_.size() ? blocks_[b].size : kBlockWords - notes_room_);
    while (word != end) {
      if (*word == kFarLine) {
        line = static_cast<std::uint32_t>(word[1]) | static_cast<std::uint32_t>(word[2]) << 16;
        word += 3;
      } else if (*word >= kNextLine) {
        line += *word - kNextLine + 1u;
        ++word;
      } else {
        lines[counted[*word].last++] = line;
        ++word;
      }
    }
  }

  groups_.resize(1);
  groups_.reserve(1 + labels + large.size());
  for (std::uint32_t label = 0; label < kCountedLabels; ++label) {
    Counted& c = counted[label];
    if (c.count == 0) continue;
    groups_.push_back({label, c.last});
    c.last = lines[c.last - 1];
  }
  std::uint32_t kept = at;
  for (std::size_t i = 0; i < large.size(); ++i) {
    std::uint32_t label = label_of(large[i]);
    lines[kept++] = line_of(large[i]);
    for (; i + 1 < large.size() && label_of(large[i + 1]) == label; ++i) {
      if (line_of(large[i + 1]) != lines[kept - 1]) lines[kept++] = line_of(large[i + 1]);
    }
    groups_.push_back({label, kept});
  }
  sorted_ = true;
}

}  // namespace tarvelin
