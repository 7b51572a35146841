#include "xref/label_index.h"

#include <algorithm>

namespace tarvelin {

namespace {

std::uint32_t label_of(std::uint64_t note) { return static_cast<std::uint32_t>(note >> 32); }
std::uint32_t line_of(std::uint64_t note) { return static_cast<std::uint32_t>(note); }

}  // namespace

const std::vector<LabelIndex::Entry>& LabelIndex::entries() const {
  if (!sorted_) sort_in();
  return entries_;
}

// The lines of the notes go to lines_ grouped by label, each group in the
// order the notes came (so ascending): the counted labels' groups where
// their counts place them, then the larger labels' after a stable sort, with
// their repeats dropped. One entry per group.
void LabelIndex::sort_in() const {
  std::vector<std::uint64_t> large(large_notes_);
  std::stable_sort(large.begin(), large.end(),
                   [](std::uint64_t a, std::uint64_t b) { return label_of(a) < label_of(b); });

  // Sized once, before any span points into it.
  lines_.assign(counted_notes_.size() + large.size(), 0);
  std::uint32_t* lines = lines_.data();
  std::vector<std::uint32_t> next(kCountedLabels);  // where the label's next line goes
  std::uint32_t at = 0;
  std::size_t labels = 0;
  for (std::uint32_t label = 0; label < kCountedLabels; ++label) {
    next[label] = at;
    at += counted_[label].count;
    if (counted_[label].count != 0) ++labels;
  }
  for (std::uint64_t note : counted_notes_) lines[next[label_of(note)]++] = line_of(note);

  entries_.clear();
  entries_.reserve(labels + large.size());
  for (std::uint32_t label = 0; label < kCountedLabels; ++label) {
    std::uint32_t count = counted_[label].count;
    if (count != 0) entries_.push_back({label, {lines + next[label] - count, count}});
  }
  std::size_t kept = at;
  for (std::size_t i = 0; i < large.size(); ++i) {
    std::uint32_t label = label_of(large[i]);
    std::size_t first = kept;
    lines[kept++] = line_of(large[i]);
    for (; i + 1 < large.size() && label_of(large[i + 1]) == label; ++i) {
      if (line_of(large[i + 1]) != lines[kept - 1]) lines[kept++] = line_of(large[i + 1]);
    }
    entries_.push_back({label, {lines + first, kept - first}});
  }
  sorted_ = true;
}

}  // namespace tarvelin
