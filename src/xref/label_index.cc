#include "xref/label_index.h"

#include <algorithm>

namespace tarvelin {

namespace {

constexpr std::uint32_t kCountedLabels = 65536;  // sorted by counting; larger ones by comparison

std::uint32_t label_of(std::uint64_t note) { return static_cast<std::uint32_t>(note >> 32); }
std::uint32_t line_of(std::uint64_t note) { return static_cast<std::uint32_t>(note); }

}  // namespace

const std::vector<LabelIndex::Entry>& LabelIndex::entries() const {
  if (!sorted_) sort_in();
  return entries_;
}

// The lines of the notes go to lines_ grouped by label, each group in the
// order the notes came (so ascending) with repeats dropped, and one entry per
// group. The labels of the counted range are sorted by counting; the few
// larger ones by a stable sort after them.
void LabelIndex::sort_in() const {
  // ends[label] counts the label's notes, then becomes where its group ends
  // in lines_ as the notes are put in place (it starts where the previous ends).
  std::vector<std::uint32_t> ends(kCountedLabels, 0);
  std::vector<std::uint64_t> large;
  for (std::uint64_t note : notes_) {
    if (label_of(note) < kCountedLabels) {
      ++ends[label_of(note)];
    } else {
      large.push_back(note);
    }
  }
  std::uint32_t at = 0;
  for (std::uint32_t& end : ends) {
    std::uint32_t count = end;
    end = at;
    at += count;
  }
  lines_.assign(notes_.size(), 0);  // sized once: the entries' spans point into it
  for (std::uint64_t note : notes_) {
    if (label_of(note) < kCountedLabels) lines_[ends[label_of(note)]++] = line_of(note);
  }
  std::stable_sort(large.begin(), large.end(),
                   [](std::uint64_t a, std::uint64_t b) { return label_of(a) < label_of(b); });

  // Each group moves down over the repeats dropped before it; the large
  // labels' lines follow.
  entries_.clear();
  std::uint32_t* lines = lines_.data();
  std::size_t kept = 0;
  auto add_entry = [&](std::uint32_t label, std::size_t begin) {
    entries_.push_back({label, std::span<const std::uint32_t>(lines + begin, kept - begin)});
  };
  std::uint32_t begin = 0;
  for (std::uint32_t label = 0; label < kCountedLabels; ++label) {
    std::uint32_t end = ends[label];
    if (begin == end) continue;
    std::size_t first = kept;
    lines[kept++] = lines[begin];
    for (std::uint32_t i = begin + 1; i < end; ++i) {
      if (lines[i] != lines[kept - 1]) lines[kept++] = lines[i];
    }
    add_entry(label, first);
    begin = end;
  }
  for (std::size_t i = 0; i < large.size(); ++i) {
    std::uint32_t label = label_of(large[i]);
    std::size_t first = kept;
    lines[kept++] = line_of(large[i]);
    for (; i + 1 < large.size() && label_of(large[i + 1]) == label; ++i) {
      if (line_of(large[i + 1]) != lines[kept - 1]) lines[kept++] = line_of(large[i + 1]);
    }
    add_entry(label, first);
  }
  sorted_ = true;
}

}  // namespace tarvelin
