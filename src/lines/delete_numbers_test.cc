/*
 * Runs lines through a NumberDeleter and compares what it wrote, first with results spelled out by
 * hand, then with a rebuild made from separate steps. Since the deleter spares the number of its
 * first line, tests of the ordinary rule put a throwaway line in front and look at the second
 * result. The label set is made first and must outlive the deleter, which keeps a reference to it.
 */
#include "lines/delete_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/text.h"
#include "text/whitespace.h"

namespace tarvelin {
namespace {

LabelSet labels_of(std::initializer_list<int> numbers) {
  std::optional<LabelSet> set = label_set_create(kLabelCount);
  for (int n : numbers) label_set_mark(static_cast<std::uint16_t>(n), *set, 1);
  // The set sits inside an optional, so it has to be moved out explicitly; a plain return would
  // ask for a copy.
  return std::move(*set);
}

std::vector<std::string> rebuilt(const LabelSet& labels,
                                 std::initializer_list<std::string_view> lines) {
  NumberDeleter deleter(labels);
  std::vector<std::string> out;
  std::string written;
  for (std::string_view line : lines) {
    deleter.rebuild(line, written);
    out.push_back(written);
  }
  return out;
}

TEST(NumberDeleter, KeepsTargetsAndBlanksTheOtherNumbers) {
  using namespace std::string_view_literals;
  // Tab stops are counted in the rebuilt line: 200 blanked out plus its five blanks fills columns
  // 0 to 7, which makes one tab.
  struct Row {
    const char* name;
    std::string_view line;
    std::string_view written;
  } rows[] = {
      {"a target keeps its number", "20 PRINT\r\n", "20 PRINT\r\n"},
      {"two digits become blanks", "10 PRINT\r\n", "   PRINT\r\n"},
      {"four digits: no tab short of column 8", "1000 PRINT X\r\n", "     PRINT X\r\n"},
      {"eight blanks reach the tab stop", "200     PRINT\r\n", "\tPRINT\r\n"},
      {"a kept number and blanks to the stop", "100     PRINT\r\n", "100\tPRINT\r\n"},
      {"a tab after the number", "40\tX\r\n", "\tX\r\n"},
      {"blanks inside quotes stay", "40 PRINT \"a       b\"\r\n", "   PRINT \"a       b\"\r\n"},
      {"a line holding only its number", "40\r\n", "  \r\n"},
      {"no line end stays without one", "40 END", "   END"},
      {"no number: only tab conversion", "        PRINT\r\n", "\tPRINT\r\n"},
      {"an empty line", "\r\n", "\r\n"},
      {"numbered 0 stays as it is", "0 PRINT\r\n", "0 PRINT\r\n"},
      {"65536 is 0 in 16 bits and stays", "65536 X\r\n", "65536 X\r\n"},
      {"NUL bytes are kept", "40 A\0B\r\n"sv, "   A\0B\r\n"sv},
      // The number's text is all that the parse took: whitespace, sign, digits.
      {"leading zeros of a target", "0020 X\r\n", "20 X\r\n"},
      {"leading zeros of a non-target", "0040 X\r\n", "     X\r\n"},
      {"a blank before a target", " 20 X\r\n", "20 X\r\n"},
      {"a blank before a non-target", " 40 X\r\n", "    X\r\n"},
      {"a sign", "+20 X\r\n", "20 X\r\n"},
      {"a tab before a non-target", "\t40 X\r\n", "    X\r\n"},
      {"above 16 bits, not a target", "70000 X\r\n", "      X\r\n"},
      {"above 16 bits, a target", "65556 X\r\n", "20 X\r\n"},
  };
  // 65556 is 20 in its low 16 bits, so that row counts as a target; 70000 is 4464 and does not.
  LabelSet labels = labels_of({20, 100});
  for (const Row& row : rows) {
    // Without the line in front, 10 PRINT would itself be first and keep its 10.
    EXPECT_EQ(rebuilt(labels, {"1 first line", row.line})[1], row.written) << row.name;
  }
}

TEST(NumberDeleter, TheFirstLineKeepsItsNumber) {
  LabelSet none = labels_of({});
  EXPECT_EQ(rebuilt(none, {"10 A\r\n", "20 B\r\n", "30 C\r\n"}),
            (std::vector<std::string>{"10 A\r\n", "   B\r\n", "   C\r\n"}));
  // An unnumbered first line uses up the rule.
  EXPECT_EQ(rebuilt(none, {"A\r\n", "20 B\r\n"}), (std::vector<std::string>{"A\r\n", "   B\r\n"}));
}

TEST(NumberDeleter, AnOverlongLineIsNeverCut) {
  std::string line = "40 PRINT \"" + std::string(300, 'x') + "\"\r\n";
  // The two blanks for 40 and the one after it end at column 3, short of a stop, so no tab
  // appears.
  std::string expected = "  " + line.substr(2);
  EXPECT_EQ(rebuilt(labels_of({}), {"1", line})[1], expected);
  // Longer indentation than a line read can hold.
  LabelSet none = labels_of({});
  // The blanks before X fill 300 columns in the first string and 302 in the second, where 40 gives
  // two more: 37 tabs each, then 4 and 6 blanks.
  for (std::string indented : {std::string(300, ' ') + "X", "40" + std::string(300, ' ') + "X"}) {
    EXPECT_EQ(rebuilt(none, {"1", indented})[1], std::string((indented.size() - 1) / 8, '\t') +
                                                     std::string((indented.size() - 1) % 8, ' ') +
                                                     "X");
  }
}

// The line is built where it is written and converted there; it must be what
// the plain steps give (the number or as many blanks as its text, the rest of
// the line, then the tab conversion), whatever the number text, the blanks
// after it and the rest of the line.
TEST(NumberDeleter, AgreesWithThePlainRebuild) {
  const std::string_view numbers[] = {"",     "7",     "20",   "1234",   "12345", "65535",
                                      "0020", " 20",   "+20",  "-7",     "70000", "65556",
                                      "100",  "99999", "\t40", "1000000"};
  const std::string_view rests[] = {"PRINT X\r\n", "A  B\r\n", "\tX\r\n", "", "\"a   b\"\r\n", "X"};
  LabelSet labels = labels_of({20, 100, 1234, 65535, 7});
  for (std::string_view number : numbers) {
    // Up to 17 blanks cross two tab stops whatever the length of the number before them.
    for (std::size_t blanks = 0; blanks <= 17; ++blanks) {
      for (std::string_view rest : rests) {
        const std::string line = std::string(number) + std::string(blanks, ' ') + std::string(rest);
        for (bool first : {true, false}) {
          NumberDeleter deleter(labels);
          std::string written;
          // Uses up the first-line rule, so the next line is judged by the label set alone.
          if (!first) deleter.rebuild("1 A\r\n", written);
          deleter.rebuild(line, written);
          const LeadingNumber n = parse_leading_number(line);
          std::string plain = line;
          // With zero in the low 16 bits the text is left as read, so plain stays a copy of the
          // line.
          if (n.low16() != 0) {
            const bool keep = first || label_set_test(n.low16(), labels) != 0;
            plain = (keep ? decimal(n.low16()) : std::string(n.end, ' ')) + line.substr(n.end);
          }
          std::string expected;
          // Converts from one string into another, while the deleter does it in place; a byte
          // overwritten there before it was read would show up as a difference.
          entab_line(plain, expected);
          EXPECT_EQ(written, expected) << "[" << line << "]" << (first ? " as the first line" : "");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
