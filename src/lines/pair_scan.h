// The quick search under the reference grammar: where in a line two characters
// in a row could begin a keyword, a literal or a remark, and where a literal ends.
#ifndef TARVELIN_LINES_PAIR_SCAN_H_
#define TARVELIN_LINES_PAIR_SCAN_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvelin {

// The pairs a search stops at. Both sets hold a double quote and an apostrophe
// followed by anything (or by nothing, at the end of the line), and the first
// two letters of DATA (DA in any case); `references` adds those of every
// reference keyword (EL, ER, GO, RE, RU, TH), `remarks` only those of REM.
enum class PairSet { references, remarks };

// Goes through one line's positions in order. The line is read 64 positions
// at a time, each position with the character after it, and the positions of
// that stretch where a pair begins and where a literal may end are kept as
// bits, so that finding the next one costs a few instructions however many
// are asked for.
template <PairSet set>
class PairScan {
 public:
  explicit PairScan(std::string_view line) : line_(line) {}

  // The first position at or after pos at which a pair of the set begins, or
  // the line's size when there is none.
  std::size_t next_pair(std::size_t pos) {
    const std::size_t n = line_.size();
    while (pos < n) {
      if (pos < base_ || pos >= end_) load(pos);
      const std::uint64_t hits = pairs_ & (~std::uint64_t{0} << (pos - base_));
      if (hits != 0) return base_ + static_cast<std::size_t>(std::countr_zero(hits));
      pos = end_;
    }
    return n;
  }

  // With k at an opening double quote: the position just past the character
  // that closes the literal (a double quote, a line feed or a Ctrl-Z), or npos
  // when the line ends first.
  std::size_t literal_end(std::size_t k) {
    const std::size_t n = line_.size();
    std::size_t pos = k + 1;
    while (pos < n) {
      if (pos < base_ || pos >= end_) load(pos);
      const std::uint64_t hits = closers_ & (~std::uint64_t{0} << (pos - base_));
      if (hits != 0) return base_ + static_cast<std::size_t>(std::countr_zero(hits)) + 1;
      pos = end_;
    }
    return std::string_view::npos;
  }

 private:
  // Reads the positions from base on, up to 64 of them.
  void load(std::size_t base);

  std::string_view line_;
  std::size_t base_ = 0;  // the positions read are [base_, end_)
  std::size_t end_ = 0;
  std::uint64_t pairs_ = 0;    // bit i: a pair begins at base_ + i
  std::uint64_t closers_ = 0;  // bit i: a literal may end at base_ + i
};

extern template class PairScan<PairSet::references>;
extern template class PairScan<PairSet::remarks>;

}  // namespace tarvelin

#endif  // TARVELIN_LINES_PAIR_SCAN_H_
