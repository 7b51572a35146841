// The physical lines on which one cross-referenced name or label occurs.
#ifndef TARVELIN_XREF_LINE_LIST_H_
#define TARVELIN_XREF_LINE_LIST_H_

#include <cstdint>
#include <span>
#include <vector>

namespace tarvelin {

// Ascending and free of repeats, as long as lines are added in ascending order
// (the reading phase counts lines upwards): a line equal to the last one is not
// added again, so each addition costs constant time.
class LineList {
 public:
  // Room for a few lines from the start spares a short list its first copies.
  explicit LineList(std::uint32_t first) {
    lines_.reserve(8);
    lines_.push_back(first);
  }

  void add(std::uint32_t line) {
    if (lines_.back() != line) lines_.push_back(line);
  }
  std::span<const std::uint32_t> lines() const { return lines_; }

 private:
  std::vector<std::uint32_t> lines_;  // never empty
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LINE_LIST_H_
