#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "text/whitespace.h"

namespace tarvelin {
namespace {

TEST(EntabLine, HoldsBlanksBackUntilATabStopOrAnotherByte) {
  struct Row {
    const char* name;
    std::string_view source;
    std::string_view expected;
  } rows[] = {
      {"number and six blanks", "10      PRINT", "10\tPRINT"},
      {"single blank before the stop stays", "ABCDEFG X", "ABCDEFG X"},
      {"ten leading blanks", "          X", "\t  X"},
      {"blanks inside quotes stay", "PRINT \"        \"", "PRINT \"        \""},
      {"trailing run reaching a stop", "ABCD    ", "ABCD\t"},
      {"run short of the stop stays", "AB   C", "AB   C"},
      {"held blanks before a tab are dropped", "AB   \tC", "AB\tC"},
      {"a tab restarts the cell", "A\tB       C", "A\tB\tC"},
      {"quote in a remark flips for the rest", "' it\"s        x", "' it\"s        x"},
      {"two quotes close the string", "\"A\"     B", "\"A\"\tB"},
      {"tab inside quotes still a tab", "\"  \t  \"       X", "\"  \t  \"\t  X"},
      {"sixteen blanks", "                X", "\t\tX"},
      {"empty", "", ""},
      {"line end kept", "10  X   \r\n", "10  X\t\r\n"},
  };
  std::string target = "left over";
  for (const Row& row : rows) {
    entab_line(row.source, target);
    EXPECT_EQ(target, row.expected) << row.name;
  }
}

TEST(DetabLine, CountsEveryByteBeforeATabAsOneColumn) {
  struct Row {
    const char* name;
    std::string_view source;
    std::string_view expected;
  } rows[] = {
      {"tab at the start", "\tX", "        X"},
      {"two letters and a tab", "AB\tX", "AB      X"},
      {"seven letters and a tab", "ABCDEFG\tX", "ABCDEFG X"},
      {"eight letters and a tab", "ABCDEFGH\tX", "ABCDEFGH        X"},
      {"line end takes columns", "\r\n\tX", "\r\n      X"},
      {"two tabs", "\t\t", "                "},
      {"NUL takes one column", std::string_view("A\0\tB", 4), std::string_view("A\0      B", 9)},
      {"no tabs", "10 PRINT X\r\n", "10 PRINT X\r\n"},
      {"empty", "", ""},
  };
  std::string target = "left over";
  for (const Row& row : rows) {
    detab_line(row.source, target);
    EXPECT_EQ(target, row.expected) << row.name;
  }
}

// The conversions as plain per-byte loops: the fast versions must agree with
// them on every text.
std::string reference_entab(std::string_view source, int width) {
  std::string target;
  int column = 0;
  int held = 0;
  bool quoted = false;
  for (char c : source) {
    column = column == width ? 1 : column + 1;
    if (c == '"') quoted = !quoted;
    if (c == '\t') {
      target.push_back('\t');
      held = 0;
      column = 0;
    } else if (c == ' ' && !quoted) {
      if (column == width) {
        target.push_back(held > 0 ? '\t' : ' ');
        held = 0;
      } else {
        ++held;
      }
    } else {
      target.append(static_cast<std::size_t>(held), ' ');
      held = 0;
      target.push_back(c);
    }
  }
  target.append(static_cast<std::size_t>(held), ' ');
  return target;
}

std::string reference_detab(std::string_view source, int width) {
  std::string target;
  for (char c : source) {
    if (c == '\t') {
      do target.push_back(' ');
      while (target.size() % static_cast<std::size_t>(width) != 0);
    } else {
      target.push_back(c);
    }
  }
  return target;
}

TEST(EntabDetab, AgreeWithThePlainLoopsOnRandomText) {
  std::mt19937 random(1988);
  // Blank-heavy text, and text like a program's, with long stretches of plain bytes.
  const std::string_view alphabets[] = {std::string_view(" \t\"A1\r\n\0:   ", 12),
                                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789   \"\t"};
  std::uniform_int_distribution<std::size_t> length(0, 300);
  std::string source, entabbed, detabbed;
  for (int i = 0; i < 30000; ++i) {
    std::string_view alphabet = alphabets[i % 2];
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    source.clear();
    for (std::size_t n = length(random); n > 0; --n) source.push_back(alphabet[pick(random)]);
    if (i % 3 == 2) {
      // An indented line whose text has single blanks only, the common case.
      std::string text;
      for (char c : source) {
        if (c == '\t' || (c == ' ' && !text.empty() && text.back() == ' ')) continue;
        text.push_back(c);
      }
      source.assign(length(random) % 20, ' ');
      if (i % 2 == 0) source.insert(source.size() / 2, 1, '\t');
      source += text;
    }
    // Text that holds no run outside quotes comes out of the conversion as it
    // stands, and so does the same text with its tabs expanded.
    bool quoted = false;
    bool run_outside = false;
    for (std::size_t k = 0; k < source.size(); ++k) {
      if (source[k] == '"') quoted = !quoted;
      const bool blank_after =
          k + 1 < source.size() && (source[k + 1] == ' ' || source[k + 1] == '\t');
      if (!quoted && (source[k] == '\t' || (source[k] == ' ' && blank_after))) run_outside = true;
    }
    if (!run_outside) {
      detab_line(source, detabbed);
      entab_line(detabbed, entabbed);
      ASSERT_EQ(entabbed, detabbed) << "expanded [" << source << "]";
      entab_line(source, entabbed);
      ASSERT_EQ(entabbed, source) << "[" << source << "]";
    }
    // Converted where it stands, as the jobs convert the lines they build.
    std::string in_place = source;
    in_place.resize(
        static_cast<std::size_t>(entab_into(in_place, in_place.data()) - in_place.data()));
    ASSERT_EQ(in_place, reference_entab(source, 8)) << "in place [" << source << "]";
    for (int width : {8, 1, 3, 12}) {
      entab_line(source, entabbed, width);
      detab_line(source, detabbed, width);
      ASSERT_EQ(entabbed, reference_entab(source, width))
          << "entab width " << width << " of [" << source << "]";
      ASSERT_EQ(detabbed, reference_detab(source, width))
          << "detab width " << width << " of [" << source << "]";
    }
  }
}

// The quick searches for a line's runs read blocks of 16 and 8 bytes, moved
// back to end with the text: one tab or two blanks at any position of a text
// of any length must still be seen, and inside quotes they change nothing;
// after a number or indentation, and in place.
TEST(EntabLine, SeesASingleRunAtEveryPosition) {
  for (std::size_t length = 1; length <= 140; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (std::string_view run : {"\t", "  ", "\"  \""}) {
        std::string source;
        for (std::size_t i = 0; source.size() < length; ++i)
          source.push_back(i % 2 == 0 ? 'A' : ' ');
        source.replace(at, std::min(run.size(), length - at), run.substr(0, length - at));
        for (std::string_view before : {"", "     ", "10 ", "100     ", "         "}) {
          const std::string line = std::string(before) + source;
          std::string entabbed;
          entab_line(line, entabbed);
          ASSERT_EQ(entabbed, reference_entab(line, 8)) << "[" << line << "]";
          std::string in_place = line;
          in_place.resize(
              static_cast<std::size_t>(entab_into(in_place, in_place.data()) - in_place.data()));
          ASSERT_EQ(in_place, entabbed) << "in place [" << line << "]";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
