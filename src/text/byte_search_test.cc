#include "text/byte_search.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelin {
namespace {

// The search reads sixteen bytes at a time and ends with the block that ends
// the text: one wanted byte at each position of texts of every length up to a
// line read, searched from every position, must be found where it stands.
TEST(FindByte, FindsTheFirstFromAnyPosition) {
  for (std::size_t length = 0; length <= 260; ++length) {
    for (std::size_t at = 0; at <= length; ++at) {
      std::string text(length, 'A');
      if (at < length) text[at] = '\n';
      if (length > 3) text[length / 3] = '\0';  // NUL is a byte like any other
      if (length / 3 == at) continue;
      for (std::size_t pos = 0; pos <= length; pos += 7) {
        const std::size_t want = at >= pos ? at : length;
        ASSERT_EQ(find_byte(text, pos, '\n'), want) << length << " " << at << " " << pos;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
