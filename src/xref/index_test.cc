// The name and label indexes: order, one entry per key, lists without repeats,
// and entries that show what was added up to the last finish().
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "xref/label_index.h"
#include "xref/name_index.h"

namespace tarvelin {
namespace {

using Lines = std::vector<std::uint32_t>;

Lines lines_of(const LineList& list) { return Lines(list.lines().begin(), list.lines().end()); }
Lines lines_of(std::span<const std::uint32_t> lines) { return Lines(lines.begin(), lines.end()); }

// The lines of a label in the index, none when it has no entry.
Lines lines_of(const LabelIndex& index, std::uint32_t label) {
  for (const LabelIndex::Entry& entry : index.entries()) {
    if (entry.label == label) return lines_of(entry.lines);
  }
  return {};
}

TEST(NameIndex, KeepsNamesInUnsignedByteOrder) {
  NameIndex index;
  index.add("B", 1);
  index.add("A%", 1);
  index.add("A", 2);
  index.add("A$", 2);
  index.add("A1", 3);
  index.add("A.", 3);
  index.add("A\xC4", 3);  // a high byte sorts after the letters
  index.add("AB", 4);
  index.add("A", 4);
  index.finish();
  std::vector<std::string> names;
  for (const auto& [name, list] : index.entries()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "A$", "A%", "A.", "A1", "AB", "A\xC4", "B"}));
  EXPECT_EQ(lines_of(index.entries().at("A")), (Lines{2, 4}));
}

TEST(NameIndex, ListsEachLineOnce) {
  NameIndex index;
  for (std::uint32_t line : {1u, 1u, 1u, 5u, 5u, 6u, 100000u, 100000u}) index.add("X", line);
  index.finish();
  ASSERT_EQ(index.entries().size(), 1u);
  EXPECT_EQ(lines_of(index.entries().begin()->second), (Lines{1, 5, 6, 100000}));
}

// Names of every length, names that differ only in their last byte, and
// repeats on a line and across lines: each name keeps its own entry and
// lines, as an ordinary map keeps them.
TEST(NameIndex, AgreesWithAMapOnNamesShortAndLong) {
  std::mt19937 random(65);
  std::vector<std::string> names;
  for (std::size_t length = 1; length <= 70; ++length) {
    std::string name(length, 'A');
    names.push_back(name);
    name.back() = 'B';
    names.push_back(name);
  }
  NameIndex index;
  std::map<std::string, Lines> expected;
  std::uint32_t line = 1;
  for (int i = 0; i < 20000; ++i) {
    if (random() % 4 == 0) ++line;
    const std::string& name = names[random() % names.size()];
    index.add(name, line);
    Lines& lines = expected[name];
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  index.finish();
  ASSERT_EQ(index.entries().size(), expected.size());
  for (const auto& [name, lines] : expected) {
    EXPECT_EQ(lines_of(index.entries().at(name)), lines) << name.size() << " " << name.back();
  }
}

// Lines far apart, up to the last 32-bit one, looks at the entries between
// additions, and a repeat after a look, which must still be dropped; names
// long and short, some passed over.
TEST(NameIndex, KeepsItsListsAcrossLooksAndFarApartLines) {
  NameIndex index([](std::string_view name) { return name.find('X') == std::string_view::npos; });
  const std::string long_name(30, 'L');
  const std::string long_other = long_name + "M";
  const std::string long_passed = long_name + "X";
  const std::uint32_t lines[] = {0, 0, 1, 5, 0x80000005u, 0x80000005u, 0x80000006u, 0xFFFFFFFFu};
  std::map<std::string, Lines> expected;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    for (const std::string& name : {std::string("A"), long_name, long_passed, long_other}) {
      if (name == long_other && i % 2 == 0) continue;
      index.add(name, lines[i]);
      if (name != long_passed) {
        Lines& list = expected[name];
        if (list.empty() || list.back() != lines[i]) list.push_back(lines[i]);
      }
    }
    if (i == 2 || i == 4) {
      index.finish();
      ASSERT_EQ(index.entries().size(), 3u);
      index.add("A", lines[i]);  // already on this line
    }
  }
  index.finish();
  ASSERT_EQ(index.entries().size(), expected.size());
  for (const auto& [name, list] : expected) {
    EXPECT_EQ(lines_of(index.entries().at(name)), list) << name;
  }
}

// The filter is asked once per distinct name; the names it turns down get no
// entry however often they come, and do not disturb the others.
int g_asked = 0;
bool only_short(std::string_view name) {
  ++g_asked;
  return name.size() < 3;
}

TEST(NameIndex, ListsOnlyTheWantedNamesAndAsksOncePerName) {
  g_asked = 0;
  NameIndex index(only_short);
  for (std::uint32_t line = 1; line <= 3000; ++line) {
    index.add("LONG", line);
    index.add("AB", line);
    index.add("N" + std::to_string(line % 700), line);  // enough names to grow the table
  }
  EXPECT_EQ(g_asked, 2 + 700);
  index.finish();
  EXPECT_EQ(index.entries().count("LONG"), 0u);
  EXPECT_EQ(index.entries().size(), 1u + 10u);  // AB and N0 to N9
  EXPECT_EQ(index.entries().at("AB").lines().size(), 3000u);
  EXPECT_EQ(lines_of(index.entries().at("N7")).front(), 7u);
  EXPECT_EQ(lines_of(index.entries().at("N7")).back(), 2807u);
}

TEST(LabelIndex, OrdersByNumberNotByText) {
  LabelIndex index;
  for (std::uint32_t label : {100u, 20u, 65529u, 5u, 20u}) index.add(label, 7);
  index.add(20, 9);
  index.finish();
  std::vector<std::uint32_t> labels;
  for (const LabelIndex::Entry& entry : index.entries()) labels.push_back(entry.label);
  EXPECT_EQ(labels, (std::vector<std::uint32_t>{5, 20, 100, 65529}));
  EXPECT_EQ(lines_of(index, 20), (Lines{7, 9}));
}

// Repeats on one line with other labels between them, and a line 0.
TEST(LabelIndex, DropsRepeatsOfALineAcrossOtherLabels) {
  LabelIndex index;
  index.add(3, 0);
  index.add(3, 0);
  for (std::uint32_t label : {10u, 20u, 10u, 65529u, 20u, 65529u, 10u}) index.add(label, 5);
  index.add(20, 6);
  index.add(10, 6);
  index.finish();
  EXPECT_EQ(lines_of(index, 3), (Lines{0}));
  EXPECT_EQ(lines_of(index, 10), (Lines{5, 6}));
  EXPECT_EQ(lines_of(index, 20), (Lines{5, 6}));
  EXPECT_EQ(lines_of(index, 65529), (Lines{5}));
  EXPECT_EQ(index.entries().size(), 4u);
}

// Numbers past the line numbers are passed over, and additions after a look
// at the entries are sorted in as well.
TEST(LabelIndex, PassesOverLargeNumbersAndTakesLaterAdditions) {
  LabelIndex index;
  index.add(70000, 1);
  index.add(10, 1);
  index.add(LabelIndex::kLabels, 1);
  index.finish();
  EXPECT_EQ(index.entries().size(), 1u);
  index.add(10, 1);
  index.add(65529, 2);
  index.add(10, 3);
  index.add(65536, 4);
  index.finish();
  std::vector<std::uint32_t> labels;
  for (const LabelIndex::Entry& entry : index.entries()) labels.push_back(entry.label);
  EXPECT_EQ(labels, (std::vector<std::uint32_t>{10, 65529}));
  EXPECT_EQ(lines_of(index, 10), (Lines{1, 3}));
  EXPECT_EQ(lines_of(index, 65529), (Lines{2}));
}

// Seventy thousand keys in ascending order, as a program's line numbers come:
// every label up to 65529 and every name is kept, none past it.
TEST(LabelIndex, KeepsSeventyThousandAscendingLabelsAndNames) {
  LabelIndex labels;
  NameIndex names;
  std::string name;
  for (std::uint32_t n = 0; n < 70000; ++n) {
    labels.add(n, n + 1);
    labels.add(n, n + 2);
    name = "A" + std::to_string(1000000 + n);
    names.add(name, n + 1);
  }
  labels.finish();
  names.finish();
  EXPECT_EQ(labels.entries().size(), LabelIndex::kLabels);
  EXPECT_EQ(names.entries().size(), 70000u);
  EXPECT_EQ(lines_of(labels, 65529), (Lines{65530, 65531}));
}

// Many notes over many lines, near and far apart and past 16 bits, against a plain map.
TEST(LabelIndex, AgreesWithAMapOverManyNotes) {
  std::mt19937 rng(65535);
  auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); };
  LabelIndex index;
  std::map<std::uint32_t, Lines> model;
  const std::uint32_t picks[] = {0, 1, 65529, 65530, 65535, 70000};
  std::uint32_t line = 60000;
  for (int n = 0; n < 200000; ++n) {
    if (below(3) == 0) line += below(50) == 0 ? 6 + below(100000) : 1 + below(5);  // near and far
    std::uint32_t label = below(4) == 0 ? picks[below(6)] : below(66000);
    index.add(label, line);
    if (label < LabelIndex::kLabels) {
      Lines& lines = model[label];
      if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    if (n % 50000 == 49999) {
      // A look between the additions, then a repeat that must still be dropped.
      index.finish();
      EXPECT_EQ(index.entries().size(), model.size());
      index.add(label, line);
    }
  }
  index.finish();
  ASSERT_EQ(index.entries().size(), model.size());
  auto expected = model.begin();
  for (const LabelIndex::Entry& entry : index.entries()) {
    ASSERT_EQ(entry.label, expected->first);
    ASSERT_EQ(lines_of(entry.lines), expected->second) << "label " << entry.label;
    ++expected;
  }
}

}  // namespace
}  // namespace tarvelin
