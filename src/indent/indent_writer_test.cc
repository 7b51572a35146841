/*
 * Feeds program lines to IndentWriter and compares the bytes it returns, line ends and tabs
 * included. The writer carries block depth and number width from line to line, so the order of the
 * lines is part of every case and each case starts with a new writer. Fixed examples pin single
 * rules, and a final sweep compares the writer with entab_line applied to a line put together the
 * plain way.
 */
#include "indent/indent_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/whitespace.h"

namespace tarvelin {
namespace {

using namespace std::string_view_literals;

// One writer takes all the lines, so state passes from each to the next. The writer replaces
// written on every call, which is why the text is gathered in out.
std::string indent_all(IndentWriter& writer, const std::vector<std::string_view>& lines) {
  std::string out, written;
  for (std::string_view line : lines) {
    writer.indent(line, written);
    out += written;
  }
  return out;
}

TEST(IndentWriter, WorkedExampleByteForByte) {
  IndentWriter writer(3, false);
  struct Step {
    std::string_view line;
    std::string_view written;
    // The level after a line can differ from the depth it is printed at: the IF line stands at
    // depth 1 and leaves the level at 2. The unnumbered PRINT then gets 3 blanks for the number
    // field and 6 for its depth; of those 9, the first 8 become a tab and one stays.
    int level_after;
  } steps[] = {
      {"10 FOR I = 1 TO 3\r\n", "10 FOR I = 1 TO 3\r\n", 1},
      {"20 IF I = 2 THEN\r\n", "20    IF I = 2 THEN\r\n", 2},
      {"\tPRINT I\r\n", "\t PRINT I\r\n", 2},
      {"30 END IF\r\n", "30    END IF\r\n", 1},
      {"40 NEXT I\r\n", "40 NEXT I\r\n", 0},
  };
  std::string written;
  for (const Step& step : steps) {
    writer.indent(step.line, written);
    EXPECT_EQ(written, step.written) << step.line;
    EXPECT_EQ(writer.indent_level(), step.level_after) << step.line;
  }
}

TEST(IndentWriter, Lines) {
  struct Row {
    const char* name;
    int spaces;
    bool x_option;
    std::vector<std::string_view> lines;
    // The output of all the row's lines joined. In the row with 70000 and 65536, Z gets 5 + 1 = 6
    // blanks, because the field is as wide as the last number's digits and one blank. In the row
    // for number 0, the first line gets no field, as no number has been seen, while the same line
    // after 10 gets 3 blanks.
    std::string_view expected;
  } rows[] = {
      {"no indentation at 0 blanks",
       0,
       false,
       {"10 FOR I=1 TO 2\r\n", "20   PRINT I\r\n", "30 NEXT\r\n"},
       "10 FOR I=1 TO 2\r\n20 PRINT I\r\n30 NEXT\r\n"},
      {"statement right after the number", 3, false, {"10PRINT X\r\n"}, "10 PRINT X\r\n"},
      {"blanks and tabs after the number", 3, false, {"10 \t  PRINT X\r\n"}, "10 PRINT X\r\n"},
      {"program without numbers",
       3,
       false,
       {"FOR I = 1 TO 2\r\n", "  PRINT I\r\n", "NEXT\r\n"},
       "FOR I = 1 TO 2\r\n   PRINT I\r\nNEXT\r\n"},
      {"unnumbered line under a numbered one",
       3,
       false,
       {"100 WHILE X\r\n", "PRINT X\r\n"},
       "100 WHILE X\r\n       PRINT X\r\n"},
      {"number 0 is no number",
       3,
       false,
       {"0 PRINT X\r\n", "10 X=1\r\n", "0 PRINT X\r\n"},
       "PRINT X\r\n10 X=1\r\n   PRINT X\r\n"},
      {"leading zeros", 3, false, {"0010 PRINT X\r\n"}, "10 PRINT X\r\n"},
      // Blanks or a sign before the number go with it, not into the statement.
      {"blanks before the number", 3, false, {" 20 X\r\n"}, "20 X\r\n"},
      {"sign before the number", 3, false, {"+20 X\r\n"}, "20 X\r\n"},
      // Numbers past 16 bits are kept as written, neither wrapped nor lost.
      {"number past 16 bits",
       3,
       false,
       {"70000 PRINT X\r\n", "65536 PRINT Y\r\n", "Z\r\n"},
       "70000 PRINT X\r\n65536 PRINT Y\r\n      Z\r\n"},
      {"empty line before any number", 3, false, {"\r\n", "10 X\r\n"}, "\r\n10 X\r\n"},
      {"empty line after a numbered line",
       3,
       false,
       {"10 FOR I=1 TO 2\r\n", "\r\n"},
       "10 FOR I=1 TO 2\r\n      \r\n"},
      {"stray NEXT at the top",
       3,
       false,
       {"NEXT\r\n", "FOR I = 1 TO 2\r\n", "PRINT I\r\n", "FOR J = 1 TO 2\r\n", "PRINT J\r\n"},
       "NEXT\r\nFOR I = 1 TO 2\r\nPRINT I\r\nFOR J = 1 TO 2\r\n   PRINT J\r\n"},
      {"X option loop",
       3,
       true,
       {"FOR I=1 TO 2\r\n", "PRINT I\r\n", "NEXT\r\n"},
       "   FOR I=1 TO 2\r\n      PRINT I\r\n   NEXT\r\n"},
      {"X option block IF ends where it began",
       2,
       true,
       {"IF A THEN\r\n", "DO\r\n", "X\r\n", "LOOP\r\n", "END IF\r\n", "Y\r\n"},
       "IF A THEN\r\n    DO\r\n      X\r\n    LOOP\r\nEND IF\r\nY\r\n"},
      {"ELSE stands with its IF",
       3,
       false,
       {"IF A THEN\r\n", "PRINT 1\r\n", "ELSE\r\n", "PRINT 2\r\n", "END IF\r\n"},
       "IF A THEN\r\n   PRINT 1\r\nELSE\r\n   PRINT 2\r\nEND IF\r\n"},
      {"tabs in the statement come back as tabs",
       3,
       false,
       {"10 PRINT\t\"A\"  \t\r\n"},
       "10 PRINT\t\"A\"\r\n"},
      {"trailing whitespace goes", 3, false, {"10 X = 1 \t \r\n"}, "10 X = 1\r\n"},
      {"a tab inside quotes comes back as blanks",
       3,
       false,
       {"10 PRINT \"A\tB\"\r\n"},
       "10 PRINT \"A     B\"\r\n"},
      {"last line without a line end",
       3,
       false,
       {"10 IF A THEN\r\n", "20 END IF"},
       "10 IF A THEN\r\n20 END IF\r\n"},
      {"NUL bytes are kept", 3, false, {"10 PRINT \"\0\"\r\n"sv}, "10 PRINT \"\0\"\r\n"sv},
      {"REM right after the number is no remark",
       3,
       false,
       {"10REM FOR X\r\n", "20 Y\r\n"},
       "10 REM FOR X\r\n20    Y\r\n"},
      {"REM at the start of a line is a remark",
       3,
       false,
       {"REM FOR X\r\n", "Y\r\n"},
       "REM FOR X\r\nY\r\n"},
      // Lines that once left the depth one level off for the rest of the program.
      {"one-line DO loop keeps the depth",
       3,
       false,
       {"DO: K$ = INKEY$: LOOP UNTIL K$ <> \"\"\r\n", "PRINT K$\r\n"},
       "DO: K$ = INKEY$: LOOP UNTIL K$ <> \"\"\r\nPRINT K$\r\n"},
      {"WEND and a colon closes its loop",
       3,
       false,
       {"WHILE X\r\n", "X = X - 1\r\n", "WEND: PRINT X\r\n", "Y\r\n"},
       "WHILE X\r\n   X = X - 1\r\nWEND: PRINT X\r\nY\r\n"},
      {"NEXT and a colon closes its loop",
       3,
       false,
       {"FOR I = 1 TO 2\r\n", "PRINT I\r\n", "NEXT: PRINT\r\n", "Y\r\n"},
       "FOR I = 1 TO 2\r\n   PRINT I\r\nNEXT: PRINT\r\nY\r\n"},
      {"one-line DEF FN opens no block",
       3,
       false,
       {"DEF FnRan (x) = INT(RND(1) * x) + 1\r\n", "PRINT FnRan(6)\r\n"},
       "DEF FnRan (x) = INT(RND(1) * x) + 1\r\nPRINT FnRan(6)\r\n"},
      {"a call with a literal holding FOR opens nothing",
       3,
       false,
       {"SUB Ask\r\n", "CALL ShowMessage(\"Enter value for field\", 0)\r\n", "END SUB\r\n",
        "X\r\n"},
       "SUB Ask\r\n   CALL ShowMessage(\"Enter value for field\", 0)\r\nEND SUB\r\nX\r\n"},
      {"ELSEIF with a colon in a literal",
       3,
       false,
       {"IF A$ = \"\" THEN\r\n", "X = 1\r\n", "ELSEIF A$ = \"X:\" THEN\r\n", "X = 2\r\n",
        "END IF\r\n", "Y\r\n"},
       "IF A$ = \"\" THEN\r\n   X = 1\r\nELSEIF A$ = \"X:\" THEN\r\n   X = 2\r\nEND IF\r\nY\r\n"},
      {"NEXT with a remark holding a comma closes one loop",
       3,
       false,
       {"FOR I = 1 TO 2\r\n", "FOR J = 1 TO 2\r\n", "NEXT J ' inner, then outer\r\n", "PRINT I\r\n",
        "NEXT I\r\n", "Y\r\n"},
       "FOR I = 1 TO 2\r\n   FOR J = 1 TO 2\r\n   NEXT J ' inner, then outer\r\n   PRINT I\r\n"
       "NEXT I\r\nY\r\n"},
  };
  for (const Row& row : rows) {
    IndentWriter writer(row.spaces, row.x_option);
    EXPECT_EQ(indent_all(writer, row.lines), row.expected) << row.name;
  }
}

// Nine levels at ten blanks are 90 blanks, more than a screen line's worth.
TEST(IndentWriter, DeepIndentationIsNotCapped) {
  IndentWriter writer(10, false);
  // The lines carry no number, so there is no number field and the whole run is indentation.
  std::vector<std::string_view> lines(9, "FOR I = 1 TO 2\r\n");
  lines.push_back("X\r\n");
  std::string all = indent_all(writer, lines);
  // The search starts at size - 3 to miss the line end that closes the text, and so finds the one
  // before the last line; adding 2 steps past it.
  std::string last = all.substr(all.rfind("\r\n", all.size() - 3) + 2);
  // With stops every 8 columns, 90 blanks are 11 whole cells and 2 blanks.
  EXPECT_EQ(last, std::string(11, '\t') + "  X\r\n");
}

TEST(IndentWriter, ClampsTheBlanksPerLevel) {
  struct Case {
    std::int16_t given;
    int used;
  } cases[] = {{-32768, 3}, {-1, 3}, {0, 0}, {4, 4}, {10, 10}, {11, 10}, {25, 10}, {32767, 10}};
  for (const Case& c : cases) EXPECT_EQ(clamp_indent_spaces(c.given), c.used) << c.given;
}

// The writer builds the number field, the indentation and the statement where
// they are written and converts them there; that must be entab_line of the
// plainly rebuilt line.
TEST(IndentWriter, AgreesWithThePlainRebuild) {
  // The statements differ in where their runs of blanks stand. Runs inside quotes must stay
  // blanks, and those outside may become tabs depending on the column. The unclosed literal keeps
  // the quoted state to the end of the line, while the empty pair of quotes switches it on and off
  // again before the run.
  const std::string_view statements[] = {
      "X",
      "",
      "PRINT A; B",
      "A$ = \"  \"",
      "A$ = \"  \"  ' note",
      "A  B",
      "PRINT \"A  B\"; \"C\"  :  X",
      "PRINT \"unclosed  literal",
      "\"\"  X",
      "X = 1                  ' far",
  };
  // The widths lie around the tab stops: 7 digits and their blank end exactly at column 8, 8
  // digits fill the first cell alone, and 15 digits and a blank end at column 16.
  const std::string_view numbers[] = {"", "1", "10", "1234567", "12345678", "123456789012345"};
  for (int spaces : {0, 1, 3, 4, 7, 8, 10}) {
    for (std::string_view number : numbers) {
      for (std::string_view statement : statements) {
        // Each FOR line before the statement adds one level. With number 10, 3 blanks per level
        // and depth 2, the run after the digits is 1 + 6 = 7 blanks over columns 3 to 9, which
        // come out as a tab and one blank.
        for (int depth = 0; depth <= 12; ++depth) {
          IndentWriter writer(spaces, false);
          std::string written;
          // A numbered line first, so that an unnumbered line gets the blank field.
          if (number.empty()) writer.indent(std::string("7 X\r\n"), written);
          // These lines have no number, so the width taken from 7 X stays as it was. What they
          // write is overwritten by the call under test.
          for (int d = 0; d < depth; ++d) writer.indent("FOR I = 1 TO 2\r\n", written);
          std::string line = std::string(number) + " " + std::string(statement) + "\r\n";
          writer.indent(line, written);

          // The 2 blanks are the field left by 7 X, one digit and one blank; a change to that
          // line's number must be matched here.
          std::string rebuilt = number.empty() ? std::string(2, ' ') : std::string(number) + " ";
          rebuilt.append(static_cast<std::size_t>(depth * spaces), ' ');
          rebuilt += std::string(statement) + "\r\n";
          std::string expected;
          // The conversion sees the whole line from column 1, since where a run turns into tabs
          // depends on the number and indentation before it.
          entab_line(rebuilt, expected);
          EXPECT_EQ(written, expected) << "spaces " << spaces << " number '" << number << "' depth "
                                       << depth << " statement '" << statement << "'";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
