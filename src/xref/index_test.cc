// The name and label indexes: order, one entry per key, lists without repeats.
#include <gtest/gtest.h>

#include <string>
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
  std::vector<std::string> names;
  for (const auto& [name, list] : index.entries()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "A$", "A%", "A.", "A1", "AB", "A\xC4", "B"}));
  EXPECT_EQ(lines_of(index.entries().at("A")), (Lines{2, 4}));
}

TEST(NameIndex, ListsEachLineOnce) {
  NameIndex index;
  for (std::uint32_t line : {1u, 1u, 1u, 5u, 5u, 6u, 100000u, 100000u}) index.add("X", line);
  ASSERT_EQ(index.entries().size(), 1u);
  EXPECT_EQ(lines_of(index.entries().begin()->second), (Lines{1, 5, 6, 100000}));
}

TEST(LabelIndex, OrdersByNumberNotByText) {
  LabelIndex index;
  for (std::uint32_t label : {100u, 20u, 65529u, 5u, 20u}) index.add(label, 7);
  index.add(20, 9);
  std::vector<std::uint32_t> labels;
  for (const LabelIndex::Entry& entry : index.entries()) labels.push_back(entry.label);
  EXPECT_EQ(labels, (std::vector<std::uint32_t>{5, 20, 100, 65529}));
  EXPECT_EQ(lines_of(index, 20), (Lines{7, 9}));
}

// Keys that arrive in ascending order (the line numbers of a program) must
// not make each addition walk all earlier keys.
TEST(LabelIndex, TakesManyAscendingLabelsQuickly) {
  LabelIndex labels;
  NameIndex names;
  std::string name;
  for (std::uint32_t n = 0; n < 70000; ++n) {
    labels.add(n, n + 1);
    labels.add(n, n + 2);
    name = "A" + std::to_string(1000000 + n);
    names.add(name, n + 1);
  }
  EXPECT_EQ(labels.entries().size(), 70000u);
  EXPECT_EQ(names.entries().size(), 70000u);
  EXPECT_EQ(lines_of(labels.entries().back().lines), (Lines{70000, 70001}));
}

}  // namespace
}  // namespace tarvelin
