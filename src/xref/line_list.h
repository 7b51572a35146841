// The physical lines on which one cross-referenced name occurs.
#ifndef TARVELIN_XREF_LINE_LIST_H_
#define TARVELIN_XREF_LINE_LIST_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// Ascending and free of repeats, as long as lines are added in ascending order
// (the reading phase counts lines upwards): a line equal to the last one is not
// added again, so each addition costs constant time.
class LineList {
 public:
  // Room for count more lines, taken in one step where it grows the list.
  void reserve_more(std::size_t count) {
    const std::size_t needed = lines_.size() + count;
    if (needed > lines_.capacity()) {
      lines_.reserve(needed > 2 * lines_.capacity() ? needed : 2 * lines_.capacity());
    }
  }
  void add(std::uint32_t line) {
    if (lines_.empty() || lines_.back() != line) lines_.push_back(line);
  }
  std::span<const std::uint32_t> lines() const { return lines_; }

 private:
  std::vector<std::uint32_t> lines_;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LINE_LIST_H_
