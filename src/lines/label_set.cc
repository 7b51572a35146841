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

}  // namespace tarvelin
