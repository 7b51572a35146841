// The set of line numbers that statements use as jump targets: one bit each.
#ifndef TARVELIN_LINES_LABEL_SET_H_
#define TARVELIN_LINES_LABEL_SET_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace tarvelin {

// Room for the line numbers 0 to 65529.
inline constexpr std::uint16_t kLabelCount = 65530;

class LabelSet;
inline std::uint16_t label_set_mark(std::uint16_t number, LabelSet& set, int on);
inline std::uint16_t label_set_test(std::uint16_t number, const LabelSet& set);

// Line number n is bit n % 8 of byte n / 8; all bits start clear.
class LabelSet {
 public:
  std::uint16_t bit_count() const { return bit_count_; }

 private:
  LabelSet(std::uint16_t bit_count, std::unique_ptr<std::uint8_t[]> bits)
      : bit_count_(bit_count), bits_(std::move(bits)) {}
  friend std::optional<LabelSet> label_set_create(std::uint16_t bit_count);
  friend std::uint16_t label_set_mark(std::uint16_t number, LabelSet& set, int on);
  friend std::uint16_t label_set_test(std::uint16_t number, const LabelSet& set);

  std::uint16_t bit_count_;
  std::unique_ptr<std::uint8_t[]> bits_;
};

// A set for the numbers 0 to bit_count - 1, every bit clear; none when the
// memory cannot be had.
std::optional<LabelSet> label_set_create(std::uint16_t bit_count);

// Sets the number's bit (on non-zero) or clears it (on zero) and returns 1; a
// number at or above the bit count changes nothing and gives 0. (Inline: the
// scans call it for every reference of a program.)
inline std::uint16_t label_set_mark(std::uint16_t number, LabelSet& set, int on) {
  if (number >= set.bit_count_) return 0;
  auto weight = static_cast<std::uint8_t>(1u << (number % 8u));
  std::uint8_t& byte = set.bits_[number / 8u];
  byte = static_cast<std::uint8_t>(on != 0 ? byte | weight : byte & ~weight);
  return 1;
}

// Non-zero (the bit's weight within its byte) when the number is in the set;
// 0 when it is not, or is at or above the bit count.
inline std::uint16_t label_set_test(std::uint16_t number, const LabelSet& set) {
  if (number >= set.bit_count_) return 0;
  return static_cast<std::uint16_t>(set.bits_[number / 8u] & (1u << (number % 8u)));
}

}  // namespace tarvelin

#endif  // TARVELIN_LINES_LABEL_SET_H_
