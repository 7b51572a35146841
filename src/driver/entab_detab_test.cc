#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "driver/whitespace.h"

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
    // Where only the indentation is said to change, the text after it comes
    // out as it stands.
    if (std::size_t head = only_indentation_changes(source); head != std::string_view::npos) {
      ASSERT_EQ(reference_entab(source, 8),
                reference_entab(source.substr(0, head), 8) + source.substr(head))
          << "indentation only of [" << source << "]";
    }
    // Text said to hold no run outside quotes comes out of the conversion as
    // it stands, and so does the same text with its tabs expanded.
    bool quoted = false;
    bool run_outside = false;
    for (std::size_t k = 0; k < source.size(); ++k) {
      if (source[k] == '"') quoted = !quoted;
      const bool blank_after =
          k + 1 < source.size() && (source[k + 1] == ' ' || source[k + 1] == '\t');
      if (!quoted && (source[k] == '\t' || (source[k] == ' ' && blank_after))) run_outside = true;
    }
    ASSERT_EQ(holds_no_run_outside_quotes(source), !run_outside) << "[" << source << "]";
    if (!run_outside) {
      detab_line(source, detabbed);
      entab_line(detabbed, entabbed);
      ASSERT_EQ(entabbed, detabbed) << "expanded [" << source << "]";
      entab_line(source, entabbed);
      ASSERT_EQ(entabbed, source) << "[" << source << "]";
    }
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

// The quick tests for a line that changes in its indentation only read blocks
// of 16 and 8 bytes, moved back to end with the text: one tab or two blanks
// at any position of a text of any length must still be seen, and inside
// quotes they change nothing.
TEST(EntabLine, SeesASingleRunAtEveryPosition) {
  for (std::size_t length = 1; length <= 140; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (std::string_view run : {"\t", "  ", "\"  \""}) {
        std::string source;
        for (std::size_t i = 0; source.size() < length; ++i)
          source.push_back(i % 2 == 0 ? 'A' : ' ');
        source.replace(at, std::min(run.size(), length - at), run.substr(0, length - at));
        bool has_run =
            source.find('\t') != std::string::npos || source.find("  ") != std::string::npos;
        ASSERT_EQ(holds_no_run(source), !has_run) << "[" << source << "]";
        std::string indented = "     " + source;
        std::string entabbed;
        entab_line(indented, entabbed);
        ASSERT_EQ(entabbed, reference_entab(indented, 8)) << "[" << indented << "]";
        // Blanks at the start of the text join the indentation.
        const std::string text =
            indented.substr(std::min(indented.find_first_not_of(' '), indented.size()));
        // A tab changes nothing by itself, but the blank before one may go;
        // between quotes nothing changes.
        bool changes_inside = text.starts_with('\t');
        bool quoted = false;
        for (std::size_t k = 0; k + 1 < text.size(); ++k) {
          if (text[k] == '"') quoted = !quoted;
          if (!quoted && text[k] == ' ' && (text[k + 1] == ' ' || text[k + 1] == '\t')) {
            changes_inside = true;
          }
        }
        EXPECT_EQ(only_indentation_changes(indented) == std::string_view::npos, changes_inside)
            << "[" << indented << "]";
        // A tab outside quotes counts here as well.
        EXPECT_EQ(holds_no_run_outside_quotes(source), run == "\"  \"" || !has_run)
            << "[" << source << "]";
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
