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
// order the notes came (so ascending), repeats dropped; then one entry per group.
void LabelIndex::sort_in() const {
  std::vector<std::uint32_t> start(kCountedLabels + 1, 0);
  std::vector<std::uint64_t> large;
  for (std::uint64_t note : notes_) {
    if (label_of(note) < kCountedLabels) {
      ++start[label_of(note) + 1];
    } else {
      large.push_back(note);
    }
  }
  for (std::uint32_t i = 0; i < kCountedLabels; ++i) start[i + 1] += start[i];
  std::vector<std::uint32_t> grouped(start[kCountedLabels]);
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  for (std::uint64_t note : notes_) {
    if (label_of(note) < kCountedLabels) grouped[next[label_of(note)]++] = line_of(note);
  }
  std::stable_sort(large.begin(), large.end(),
                   [](std::uint64_t a, std::uint64_t b) { return label_of(a) < label_of(b); });

  // Spans into lines_ are made once it is complete, so that it no longer moves.
  struct Group {
    std::uint32_t label;
    std::size_t begin, end;
  };
  std::vector<Group> groups;
  lines_.clear();
  lines_.reserve(notes_.size());
  auto add_line = [&](std::uint32_t label, std::uint32_t line) {
    if (!groups.empty() && groups.back().label == label) {
      if (lines_.back() != line) lines_.push_back(line);
    } else {
      groups.push_back({label, lines_.size(), 0});
      lines_.push_back(line);
    }
    groups.back().end = lines_.size();
  };
  for (std::uint32_t label = 0; label < kCountedLabels; ++label) {
    for (std::uint32_t i = start[label]; i < start[label + 1]; ++i) add_line(label, grouped[i]);
  }
  for (std::uint64_t note : large) add_line(label_of(note), line_of(note));

  entries_.clear();
  entries_.reserve(groups.size());
  for (const Group& g : groups) {
    entries_.push_back({g.label, std::span<const std::uint32_t>(lines_).subspan(g.begin, g.end - g.begin)});
  }
  sorted_ = true;
}

}  // namespace tarvelin
