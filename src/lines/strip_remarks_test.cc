#include "lines/strip_remarks.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelin {
namespace {

TEST(RemarkStripper, CutsRemarksAndRebuildsTheLine) {
  using namespace std::string_view_literals;
  struct Row {
    const char* name;
    bool after_line_100;  // a numbered line came before
    std::string_view line;
    std::string_view written;
  } rows[] = {
      // the remark and what goes with it
      {"REM after a colon", false, "100 PRINT X : REM set X\r\n", "100 PRINT X\r\n"},
      {"apostrophe", false, "110 PRINT X ' note\r\n", "110 PRINT X\r\n"},
      {"apostrophe after a colon and blanks", false, "X=1 :  ' c\r\n", "X=1\r\n"},
      {"a colon not next to the remark stays", false, "X=1: Y=2 ' c\r\n", "X=1: Y=2\r\n"},
      {"REM ending the text", false, "160 X=1:REM\r\n", "160 X=1\r\n"},
      {"REM ending the text without a line end", false, "X=1:REM", "X=1\r\n"},
      {"lower-case rem", false, "X=1:rem x\r\n", "X=1\r\n"},
      {"apostrophe outside quotes", false, "140 DATA IT'S\r\n", "140 DATA IT\r\n"},
      {"Ctrl-Z ends a literal", false, "PRINT \"A\x1a' x\r\n", "PRINT \"A\x1a\r\n"},
      // a line left empty keeps an apostrophe
      {"REM line", false, "120 REM heading\r\n", "120 '\r\n"},
      {"apostrophe line", false, "130 ' note\r\n", "130 '\r\n"},
      {"unnumbered apostrophe line", false, "    ' note\r\n", "    '\r\n"},
      {"REM at the start of a line", false, "REM hello\r\n", "'\r\n"},
      {"a number alone", false, "120\r\n", "120'\r\n"},
      {"an empty line", false, "\r\n", "'\r\n"},
      {"an empty line after a number", true, "\r\n", "   '\r\n"},
      // no remark
      {"REM followed by a letter", false, "150 REMAIN = 5\r\n", "150 REMAIN = 5\r\n"},
      {"REM after a digit", false, "10REM x\r\n", "10REM x\r\n"},
      {"remarks inside quotes", false, "170 PRINT \"it's REM\"\r\n", "170 PRINT \"it's REM\"\r\n"},
      {"a literal left open", false, "PRINT \"abc ' x\r\n", "PRINT \"abc ' x\r\n"},
      {"NUL before REM", false, "X=\0REM\r\n"sv, "X=\0REM\r\n"sv},
      // metacommands
      {"REM $", false, "REM $INCLUDE: 'X.BI'\r\n", "REM $INCLUDE: 'X.BI'\r\n"},
      {"apostrophe, blank, $", false, "150 ' $STATIC\r\n", "150 ' $STATIC\r\n"},
      {"apostrophe directly before $", false, "160 '$STATIC\r\n", "160 '\r\n"},
      {"a metacommand keeps its colon", false, "X=1: REM $DYNAMIC\r\n", "X=1: REM $DYNAMIC\r\n"},
      // whitespace, line ends, tabs
      {"trailing blanks and tabs", false, "170 PRINT  \t \r\n", "170 PRINT\r\n"},
      {"no line end gains one", false, "180 END", "180 END\r\n"},
      {"a line feed alone becomes CR LF", false, "180 END\n", "180 END\r\n"},
      {"blanks to a tab stop", false, "1000    X=1 ' c\r\n", "1000\tX=1\r\n"},
      // unnumbered lines are set in by the width of the number before them
      {"set in", true, "PRINT\r\n", "   PRINT\r\n"},
      {"fewer blanks padded", true, " PRINT\r\n", "   PRINT\r\n"},
      {"more blanks kept", true, "      PRINT\r\n", "      PRINT\r\n"},
      {"a tab after the set-in", true, "\tPRINT\r\n", "\tPRINT\r\n"},
      {"line 0 after a number", true, "0 PRINT\r\n", "   PRINT\r\n"},
      {"line 0 before any number", false, "0 PRINT\r\n", "0 PRINT\r\n"},
      // the number's text is all that the parse took
      {"leading zeros", false, "0020 X\r\n", "20 X\r\n"},
      {"a blank before the number", false, " 20 X\r\n", "20 X\r\n"},
      {"a sign", false, "+20 X\r\n", "20 X\r\n"},
      {"above 16 bits", false, "70000 X\r\n", "4464 X\r\n"},
  };
  for (const Row& row : rows) {
    RemarkStripper stripper;
    std::string written;
    if (row.after_line_100) stripper.strip("100 X\r\n", written);
    stripper.strip(row.line, written);
    EXPECT_EQ(written, row.written) << row.name;
  }
}

TEST(RemarkStripper, SetsInByTheLastNumberSeen) {
  RemarkStripper stripper;
  std::string written;
  for (std::string_view line : {"10 A\r\n", "12345 B\r\n", "0 C\r\n"})
    stripper.strip(line, written);
  stripper.strip("D\r\n", written);  // line 0 leaves the last number as it was
  EXPECT_EQ(written, "     D\r\n");
}

TEST(RemarkStripper, AnOverlongLineIsNeverCut) {
  RemarkStripper stripper;
  std::string written;
  std::string code = "10 PRINT \"" + std::string(300, 'x') + "\"";
  stripper.strip(code + " ' note\r\n", written);
  EXPECT_EQ(written, code + "\r\n");
}

}  // namespace
}  // namespace tarvelin
