#include "renumber/translate_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelin {
namespace {

// The table keeps the entries as a map from old to new numbers: they come
// back in the order they went in, and each old number finds its own.
TEST(TranslateTable, GivesTheEntriesBackInOrderAndLooksUpEachOldNumber) {
  const std::vector<TranslateEntry> appended = {
      {1, 10}, {2, 20}, {300, 30}, {65534, 40}, {65535, 50}};
  TranslateTable table;
  EXPECT_TRUE(table.entries().empty());
  for (const TranslateEntry& entry : appended) table.append(entry);
  EXPECT_EQ(table.count(), appended.size());
  const std::vector<TranslateEntry> back = table.entries();
  ASSERT_EQ(back.size(), appended.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].old_line, appended[i].old_line) << i;
    EXPECT_EQ(back[i].new_line, appended[i].new_line) << i;
  }
  EXPECT_EQ(table.new_line_of(300), 30);
  EXPECT_EQ(table.new_line_of(65535), 50);
  EXPECT_EQ(table.new_line_of(0), 0) << "no line carries 0";
  EXPECT_EQ(table.new_line_of(299), 0);
  // A cursor runs out after the last entry, however often it is asked.
  TranslateCursor cursor(table);
  TranslateEntry entry;
  for (std::size_t i = 0; i < appended.size(); ++i) ASSERT_TRUE(cursor.next(entry));
  EXPECT_EQ(entry.old_line, 65535);
  EXPECT_FALSE(cursor.next(entry));
  EXPECT_FALSE(cursor.next(entry));
}

// The fullest table a program can give: every number from 1 to 65535.
TEST(TranslateTable, HoldsEveryNumberFrom1To65535) {
  TranslateTable table;
  for (std::uint32_t n = 1; n <= 65535; ++n) {
    table.append({static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(65536 - n)});
  }
  ASSERT_EQ(table.count(), 65535u);
  const std::vector<TranslateEntry> entries = table.entries();
  ASSERT_EQ(entries.size(), 65535u);
  for (std::uint32_t n = 1; n <= 65535; ++n) {
    ASSERT_EQ(entries[n - 1].old_line, n) << n;
    ASSERT_EQ(table.new_line_of(static_cast<std::uint16_t>(n)), 65536 - n) << n;
  }
  EXPECT_EQ(table.new_line_of(0), 0);
}

}  // namespace
}  // namespace tarvelin
