// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// Labels kept in ascending numeric order. An addition only notes the label
// and the line, in constant time; the notes are sorted into the entries when
// these are asked for, in time linear in their number (a counting sort by
// label for the line-number range), so that neither a tree walk per reference
// nor an allocation per label slows a program with many labels.
class LabelIndex {
 public:
  struct Entry {
    std::uint32_t label;
    std::span<const std::uint32_t> lines;  // ascending, each line once
  };

  // Adds line to the label's list, making an entry for a new label. Lines
  // are added in ascending order, so a repeat is the label's last line and
  // is dropped here.
  void add(std::uint32_t label, std::uint32_t line) {
    if (label < kCountedLabels) {
      Counted& counted = counted_[label];
      if (counted.count != 0 && counted.last == line) return;
      ++counted.count;
      counted.last = line;
      counted_notes_.push_back(static_cast<std::uint64_t>(label) << 32 | line);
    } else {
      large_notes_.push_back(static_cast<std::uint64_t>(label) << 32 | line);
    }
    sorted_ = false;
  }
  // One entry per label, in ascending order; valid until the next add.
  const std::vector<Entry>& entries() const;

 private:
  static constexpr std::uint32_t kCountedLabels = 65536;  // sorted by counting; larger by comparison

  struct Counted {
    std::uint32_t count = 0;  // of its lines
    std::uint32_t last = 0;   // its last line, when it has one
  };

  void sort_in() const;

  std::vector<Counted> counted_ = std::vector<Counted>(kCountedLabels);
  std::vector<std::uint64_t> counted_notes_;  // label << 32 | line, in the order added
  std::vector<std::uint64_t> large_notes_;    // the same for the larger labels, repeats kept
  mutable bool sorted_ = true;
  mutable std::vector<std::uint32_t> lines_;  // the lines of every entry, one after the other
  mutable std::vector<Entry> entries_;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
