#include "lines/label_set.h"

#include <new>

namespace tarvelin {

std::optional<LabelSet> label_set_create(std::uint16_t bit_count) {
  std::size_t bytes = bit_count / 8u + (bit_count % 8u != 0 ? 1u : 0u);
  // Asked for without an exception: a set that cannot be had is the caller's
  // to report, with its own message.
  std::unique_ptr<std::uint8_t[]> bits(new (std::nothrow) std::uint8_t[bytes]());
  if (bits == nullptr) return std::nullopt;
  return LabelSet(bit_count, std::move(bits));
}

}  // namespace tarvelin
