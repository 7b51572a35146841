/*
 * Checks a label set at its edges. A full-size set starts empty and refuses numbers from its count
 * up, and a 20-number set shows the weight a test returns and that clearing one bit leaves the
 * rest alone.
 */
#include "lines/label_set.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

TEST(LabelSet, HoldsExactlyTheNumbersBelowItsCount) {
  std::optional<LabelSet> set = label_set_create(kLabelCount);
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(set->bit_count(), kLabelCount);
  // The counter is wider than 16 bits because a std::uint16_t would wrap from 65535 to 0 and the
  // loop would never end.
  for (unsigned n = 0; n <= 65535; ++n) {
    ASSERT_EQ(label_set_test(static_cast<std::uint16_t>(n), *set), 0) << n;
  }
  EXPECT_EQ(label_set_mark(65529, *set, 1), 1);
  EXPECT_NE(label_set_test(65529, *set), 0);
  EXPECT_EQ(label_set_test(65528, *set), 0);
  EXPECT_EQ(label_set_mark(65530, *set, 1), 0);
  EXPECT_EQ(label_set_mark(65535, *set, 1), 0);
  EXPECT_EQ(label_set_test(65530, *set), 0);
  EXPECT_EQ(label_set_test(65535, *set), 0);
}

TEST(LabelSet, TestGivesTheBitWeightAndMarkOffClears) {
  std::optional<LabelSet> set = label_set_create(20);
  ASSERT_TRUE(set.has_value());
  // Marking with 5 shows that any non-zero value sets just the one bit. 13 is bit 5 of byte 1, so
  // its weight is 32.
  for (int n : {0, 7, 8, 13, 19}) label_set_mark(static_cast<std::uint16_t>(n), *set, 5);
  EXPECT_EQ(label_set_test(0, *set), 1);
  EXPECT_EQ(label_set_test(7, *set), 128);
  EXPECT_EQ(label_set_test(8, *set), 1);
  EXPECT_EQ(label_set_test(13, *set), 32);
  EXPECT_EQ(label_set_test(19, *set), 8);  // in the last, partly used byte
  // 20 would be bit 4 of the byte that holds 19, so only the comparison with the count refuses it.
  EXPECT_EQ(label_set_mark(20, *set, 1), 0);
  EXPECT_EQ(label_set_test(20, *set), 0);
  EXPECT_EQ(label_set_mark(13, *set, 0), 1);
  EXPECT_EQ(label_set_test(13, *set), 0);
  EXPECT_EQ(label_set_test(8, *set), 1);  // its neighbours keep their bits
  EXPECT_EQ(label_set_test(19, *set), 8);
}

}  // namespace
}  // namespace tarvelin
