#include "xref/label_index.h"

#include <algorithm>

namespace tarvelin {

namespace {

constexpr std::uint32_t kCountedLabels = 65536;  // sorted by counting; larger ones by comparison

std::uint32_t label_of(std::uint64_t note) { return static_cast<std::uint32_t>(note >> 32); }
std::uint32_t line_of(std::uint64_t note) { return static_cast<std::uint32_t>(note); }

}  // namespace

// Notes in ascending label order, lines of one label in the order they came,
// go into the entries in one sweep over them.
void LabelIndex::sort_in(const std::vector<std::uint64_t>& notes) const {
  auto at = entries_.begin();
  for (std::uint64_t note : notes) {
    std::uint32_t label = label_of(note);
    while (at != entries_.end() && at->first < label) ++at;
    if (at != entries_.end() && at->first == label) {
      at->second.add(line_of(note));
    } else {
      at = entries_.emplace_hint(at, label, LineList(line_of(note)));
    }
  }
}

const LabelIndex::Entries& LabelIndex::entries() const {
  if (notes_.empty()) return entries_;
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
  std::vector<std::uint64_t> sorted(start[kCountedLabels]);
  for (std::uint64_t note : notes_) {
    if (label_of(note) < kCountedLabels) sorted[start[label_of(note)]++] = note;
  }
  std::stable_sort(large.begin(), large.end(),
                   [](std::uint64_t a, std::uint64_t b) { return label_of(a) < label_of(b); });
  notes_.clear();
  notes_.shrink_to_fit();
  sort_in(sorted);
  sort_in(large);
  return entries_;
}

}  // namespace tarvelin
