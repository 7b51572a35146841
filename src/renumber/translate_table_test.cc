#include "renumber/translate_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelin {
namespace {

TEST(LookupTranslation, FindsTheEntryOfAnOldNumberOrGivesMinusOne) {
  const std::vector<TranslateEntry> small = {
      {10, 100}, {20, 110}, {30, 120}, {40000, 130}, {65535, 140}};
  const std::vector<TranslateEntry> one = {{7, 10}};
  struct Row {
    const char* name;
    const std::vector<TranslateEntry>& table;
    std::uint16_t old_number;
    std::int32_t expected;
  } rows[] = {
      {"first", small, 10, 0},
      {"middle", small, 20, 1},
      {"third", small, 30, 2},
      {"above 32767 compares unsigned", small, 40000, 3},
      {"last, the largest 16-bit number", small, 65535, 4},
      {"0", small, 0, -1},
      {"below the first", small, 5, -1},
      {"between two entries", small, 25, -1},
      {"between the last two", small, 50000, -1},
      {"the only entry", one, 7, 0},
      {"not the only entry", one, 8, -1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(lookup_translation(row.old_number, row.table), row.expected) << row.name;
  }
  EXPECT_EQ(lookup_translation(10, std::span<const TranslateEntry>()), -1) << "empty table";
}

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
TEST(LookupTranslation, SearchesAFullTable) {
  TranslateTable table;
  for (std::uint32_t n = 1; n <= 65535; ++n) {
    table.append({static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(65536 - n)});
  }
  ASSERT_EQ(table.count(), 65535u);
  const std::vector<TranslateEntry> entries = table.entries();
  EXPECT_EQ(lookup_translation(1, entries), 0);
  EXPECT_EQ(lookup_translation(65535, entries), 65534);
  EXPECT_EQ(lookup_translation(32768, entries), 32767);
  EXPECT_EQ(lookup_translation(0, entries), -1);
  for (std::uint32_t n = 1; n <= 65535; n += 997) {
    std::int32_t index = lookup_translation(static_cast<std::uint16_t>(n), entries);
    ASSERT_EQ(index, static_cast<std::int32_t>(n - 1)) << n;
  }
}

}  // namespace
}  // namespace tarvelin
