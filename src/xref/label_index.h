// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tarvelin {

// Labels kept in ascending numeric order. An addition only notes the label
// and the line, in constant time; the notes are sorted into the entries when
// these are asked for, in time linear in their number (a counting sort by
// label for the line-number range), so that neither a tree walk per reference
// nor an allocation per label slows a program with many labels. The notes of
// that range take two bytes each and a few per line, in blocks that are
// never copied, as every page a run touches costs it time.
class LabelIndex {
 public:
  struct Entry {
    std::uint32_t label;
    std::span<const std::uint32_t> lines;  // ascending, each line once
  };

 private:
  struct Group {
    std::uint32_t label;
    std::uint32_t end;  // where its lines end; they start where the previous group's end
  };

 public:
  // The entries as a range, ascending by label.
  class Entries {
   public:
    class iterator {
     public:
      iterator(const Group* at, const std::uint32_t* lines) : at_(at), lines_(lines) {}
      Entry operator*() const {
        return {at_->label, {lines_ + at_[-1].end, at_->end - at_[-1].end}};
      }
      iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator==(const iterator&) const = default;

     private:
      const Group* at_;
      const std::uint32_t* lines_;
    };
    Entries(std::span<const Group> groups, const std::uint32_t* lines)
        : groups_(groups), lines_(lines) {}
    iterator begin() const { return {groups_.data() + 1, lines_}; }
    iterator end() const { return {groups_.data() + groups_.size(), lines_}; }
    std::size_t size() const { return groups_.size() - 1; }

   private:
    std::span<const Group> groups_;  // the first one only marks where the lines start
    const std::uint32_t* lines_;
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
      if (line != notes_line_) note_line(line);
      note(static_cast<std::uint16_t>(label));
    } else {
      large_notes_.push_back(static_cast<std::uint64_t>(label) << 32 | line);
    }
    sorted_ = false;
  }
  // One entry per label, in ascending order; valid until the next add.
  Entries entries() const;

 private:
  // Labels below it, the line numbers, are sorted by counting; the others by
  // comparison. The words above its range mark where the notes of a line
  // start: kNextLine + n - 1 the nth line after the last, kFarLine a line
  // given whole in the two words after it.
  static constexpr std::uint32_t kCountedLabels = 65530;
  static constexpr std::uint16_t kNextLine = 65530;
  static constexpr std::uint32_t kMostLinesOn = 5;
  static constexpr std::uint16_t kFarLine = 65535;
  static constexpr std::size_t kBlockWords = 32768;

  struct Counted {
    std::uint32_t count = 0;  // of its lines
    std::uint32_t last = 0;   // its last line, when it has one
  };
  struct Block {
    std::unique_ptr<std::uint16_t[]> words = std::make_unique_for_overwrite<std::uint16_t[]>(kBlockWords);
    std::size_t size = 0;
  };

  void note(std::uint16_t word) {
    if (notes_room_ == 0) new_block();
    --notes_room_;
    *notes_++ = word;
  }
  void note_line(std::uint32_t line) {
    std::uint32_t on = line - notes_line_;
    notes_line_ = line;
    if (on <= kMostLinesOn) {
      note(static_cast<std::uint16_t>(kNextLine + on - 1));
    } else {
      note_far_line(line);
    }
  }
  // The mark and the line in two words, all in one block.
  void note_far_line(std::uint32_t line);
  void new_block();
  void sort_in() const;

  mutable std::vector<Counted> counted_ = std::vector<Counted>(kCountedLabels);
  std::vector<Block> blocks_;  // the notes of the counted labels: a line mark, then its labels
  std::uint16_t* notes_ = nullptr;  // where the next word goes
  std::size_t notes_room_ = 0;
  std::uint32_t notes_line_ = 0;  // the line of the last notes; the first are on line 0 unless marked
  std::vector<std::uint64_t> large_notes_;  // label << 32 | line, repeats kept
  mutable bool sorted_ = true;
  mutable std::vector<std::uint32_t> lines_;  // the lines of every entry, one after the other
  mutable std::vector<Group> groups_ = std::vector<Group>(1, Group{0, 0});
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
