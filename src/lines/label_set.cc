#include "lines/label_set.h"

#include <new>

namespace tarvelin {

LabelSet::LabelSet(std::uint16_t bit_count)
    : bit_count_(bit_count), bits_(bit_count / 8u + (bit_count % 8u != 0 ? 1u : 0u), 0) {}

std::optional<LabelSet> label_set_create(std::uint16_t bit_count) {
  try {
    return LabelSet(bit_count);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::uint16_t label_set_mark(std::uint16_t number, LabelSet& set, int on) {
  if (number >= set.bit_count_) return 0;
  auto weight = static_cast<std::uint8_t>(1u << (number % 8u));
  std::uint8_t& byte = set.bits_[number / 8u];
  byte = static_cast<std::uint8_t>(on != 0 ? byte | weight : byte & ~weight);
  return 1;
}

std::uint16_t label_set_test(std::uint16_t number, const LabelSet& set) {
  if (number >= set.bit_count_) return 0;
  return static_cast<std::uint16_t>(set.bits_[number / 8u] & (1u << (number % 8u)));
}

}  // namespace tarvelin
