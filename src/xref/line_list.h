// The physical lines on which one cross-referenced name occurs.
#ifndef TARVELIN_XREF_LINE_LIST_H_
#define TARVELIN_XREF_LINE_LIST_H_

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace tarvelin {

// Ascending and free of repeats: the index hands on each name's lines in
// the order they were read, a line once however often the name is on it.
class LineList {
 public:
  // Appends lines that go on after the last one here.
  // REQUIRES: lines ascending, each above the last one here.
  void append(std::vector<std::uint32_t>&& lines) {
    assert(std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<>()) == lines.end());
    assert(lines_.empty() || lines.empty() || lines.front() > lines_.back());
    if (lines_.empty()) {
      lines_ = std::move(lines);
    } else {
      lines_.insert(lines_.end(), lines.begin(), lines.end());
    }
  }
  std::span<const std::uint32_t> lines() const { return lines_; }

 private:
  std::vector<std::uint32_t> lines_;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_LINE_LIST_H_
