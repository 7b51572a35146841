// The index of /l: every line-number label with the physical lines it occurs on.
#ifndef TARVELIN_XREF_LABEL_INDEX_H_
#define TARVELIN_XREF_LABEL_INDEX_H_

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tarvelin {

// Labels kept in ascending numeric order. An addition only notes the label
// and the line, in constant time; finish() sorts the notes into the entries
// by counting, in time linear in their number and the label range, so that
// neither a tree walk per reference nor an allocation per label slows a
// program with many labels. A note takes two bytes, and a line a few, in
// blocks that are never copied, as every page a run touches costs it time.
class LabelIndex {
 public:
  // Labels are below it, as line numbers are.
  static constexpr std::uint32_t kLabels = 65530;

 private:
  struct Slot {
    std::uint32_t count = 0;  // of the label's lines; once sorted, where they end
    std::uint32_t last = 0;   // its last line, when it has one
  };

 public:
  struct Entry {
    std::uint32_t label;
    std::span<const std::uint32_t> lines;  // ascending, each line once
  };

  // The entries as a range, ascending by label: the labels with lines.
  class Entries {
   public:
    class iterator {
     public:
      iterator(const Slot* slots, const Slot* at, const Slot* end, const std::uint32_t* lines,
               std::uint32_t begin)
          : slots_(slots), at_(at), end_(end), lines_(lines), begin_(begin) {
        skip_empty();
      }
      Entry operator*() const {
        return {static_cast<std::uint32_t>(at_ - slots_), {lines_ + begin_, at_->count - begin_}};
      }
      iterator& operator++() {
        begin_ = at_->count;
        ++at_;
        skip_empty();
        return *this;
      }
      bool operator==(const iterator& other) const { return at_ == other.at_; }

     private:
      void skip_empty() {
        while (at_ != end_ && at_->count == begin_) ++at_;
      }
      const Slot* slots_;
      const Slot* at_;
      const Slot* end_;
      const std::uint32_t* lines_;
      std::uint32_t begin_;  // where the lines of at_ start
    };

    Entries(std::span<const Slot> slots, const std::uint32_t* lines, std::size_t size)
        : slots_(slots), lines_(lines), size_(size) {}
    iterator begin() const { return {slots_.data(), slots_.data(), end_slot(), lines_, 0}; }
    iterator end() const { return {slots_.data(), end_slot(), end_slot(), lines_, 0}; }
    std::size_t size() const { return size_; }

   private:
    const Slot* end_slot() const { return slots_.data() + slots_.size(); }
    std::span<const Slot> slots_;  // each holding where the label's lines end
    const std::uint32_t* lines_;
    std::size_t size_;
  };

  // Adds line to the label's list, making an entry for a new label; a label
  // of kLabels or more is passed over. Lines are added in ascending order, so
  // a repeat is the label's last line and is dropped here.
  // REQUIRES: line is no smaller than the line of any addition before.
  void add(std::uint32_t label, std::uint32_t line) {
    assert(line >= notes_line_);
    if (label >= kLabels) return;
    if (sorted_) {
      if (slots_hold_ends_) hold_counts();
      sorted_ = false;
    }
    Slot& slot = slots_[label];
    if (slot.count != 0 && slot.last == line) return;
    ++slot.count;
    slot.last = line;
    if (line != notes_line_) note_line(line);
    note(static_cast<std::uint16_t>(label));
  }
  // Sorts the additions since the last finish() into the entries.
  void finish();
  // One entry per label, in ascending order; valid until the next add.
  // REQUIRES: finish() since the last add.
  Entries entries() const {
    assert(sorted_);
    return Entries(slots_, lines_.data(), entry_count_);
  }

 private:
  // The words above the label range mark where the notes of a line start:
  // kNextLine + n - 1 the nth line after the last, kFarLine a line given
  // whole in the two words after it.
  static constexpr std::uint16_t kNextLine = kLabels;
  static constexpr std::uint32_t kMostLinesOn = 5;
  static constexpr std::uint16_t kFarLine = 65535;
  static constexpr std::size_t kBlockWords = 32768;

  struct Block {
    std::unique_ptr<std::uint16_t[]> words =
        std::make_unique_for_overwrite<std::uint16_t[]>(kBlockWords);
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
  // The slots hold their counts again after a sort left their ends in them.
  void hold_counts();
  void sort_in();

  std::vector<Slot> slots_ = std::vector<Slot>(kLabels);
  bool slots_hold_ends_ = false;
  std::vector<Block> blocks_;       // the notes: a line mark, then the labels on that line
  std::uint16_t* notes_ = nullptr;  // where the next word goes
  std::size_t notes_room_ = 0;
  std::uint32_t notes_line_ = 0;  // of the last notes; the first are on line 0 unless marked
  bool sorted_ = true;
  std::vector<std::uint32_t> lines_;  // the lines of every entry, one after the other
  std::size_t entry_count_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LABEL_INDEX_H_
