/*
 * Checks the line classifier by feeding it one statement line at a time and comparing its two
 * results: the line offset it returns and the level it updates through a reference. Most cases sit
 * in one table, and a single loop runs each row twice, without and with the X option. The
 * remaining tests cover what the table cannot show: text that follows a line number, a level
 * carried from call to call, and the limits of the 16-bit level. The classifier keeps nothing
 * between calls, so the level variable is the only state a test has to set up.
 */
#include "indent/statement_classifier.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tarvelin {
namespace {

using namespace std::string_view_literals;

// Rows fill these members by position, so a new member must go at the end or every row has to be
// rewritten. The four numbers are differences rather than absolute levels, which works because the
// loop below sets the level to 0 before each call.
struct Row {
  const char* name;
  // A plain literal converts to a view that stops at its first NUL, so a text with a NUL inside
  // needs the sv suffix to keep its full length. Without it, the row with a NUL before a blank and
  // FOR would shrink to "X = 1" and give depth 0 instead of 1.
  std::string_view text;
  // The two values move independently. For "FOR I=1 TO 2: FOR J=1 TO 2: NEXT J, I" the depth goes
  // 1, 2, then down by 2 for the two variables, ending at 0. The offset still ends at -1, because
  // the one comma takes a level off and the FOR on the line spares the other.
  int depth, offset;      // change of the depth and line offset without the X option
  // Only loops and SELECT CASE differ here, since the other blocks change the depth by 1 in both
  // modes. The same double FOR line ends at depth 2 + 2 - 4 = 0, but its offset is 0: the openers
  // set it to 1 and the comma takes 1 off. Closers such as LOOP and WEND set the offset to -1
  // outright, so a DO and LOOP on one line give -1 in both modes.
  int x_depth, x_offset;  // and with it
};

// Every row starts from depth 0.
const Row kRows[] = {
    // Loops.
    {"FOR opens", "FOR I = 1 TO 10\r\n", 1, 0, 2, 1},
    {"NEXT closes", "NEXT I\r\n", -1, -1, -2, -1},
    {"NEXT closes once per variable", "NEXT J, I\r\n", -2, -2, -4, -2},
    {"NEXT then a remark", "NEXT' end\r\n", -1, -1, -2, -1},
    {"NEXT J, I before a remark", "NEXT J, I ' both\r\n", -2, -2, -4, -2},
    // The commas of a remark or a literal name no variables of the NEXT.
    {"commas in an apostrophe remark after NEXT",
     "NEXT rowindex   ' fill column 1, then fill column 2\r\n", -1, -1, -2, -1},
    {"commas in a REM remark after NEXT", "NEXT J REM inner, outer\r\n", -1, -1, -2, -1},
    {"commas in a literal after NEXT", "NEXT I \"A, B\"\r\n", -1, -1, -2, -1},
    {"a remark after NEXT hides a colon and what follows it", "NEXT I ' inner: FOR J = 1 TO 2\r\n",
     -1, -1, -2, -1},
    {"NEXT and a colon", "NEXT: PRINT \"done\"\r\n", -1, -1, -2, -1},
    {"whole loop on one line", "FOR I = 1 TO 3: PRINT I: NEXT I\r\n", 0, 0, 0, 1},
    {"inner loop closing the outer one", "FOR J = 1 TO 2: NEXT J, I\r\n", -1, -1, -2, 0},
    {"two loops opened and closed", "FOR I=1 TO 2: FOR J=1 TO 2: NEXT J, I\r\n", 0, -1, 0, 0},
    {"FOR letters set the mark", "FORMAT = 2: NEXT\r\n", -1, 0, -2, 0},
    {"DO", "DO\r\n", 1, 0, 2, 1},
    {"DO WHILE counts once", "DO WHILE X < 3\r\n", 1, 0, 2, 1},
    {"DO then a remark", "DO' forever\r\n", 1, 0, 2, 1},
    {"LOOP UNTIL", "LOOP UNTIL X > 3\r\n", -1, -1, -2, -1},
    {"DO : LOOP", "DO : LOOP\r\n", 0, -1, 0, -1},
    // A colon ends DO, LOOP, WEND and NEXT as a blank does.
    {"DO: LOOP", "DO: LOOP\r\n", 0, -1, 0, -1},
    {"one-line DO loop", "DO: K$ = INKEY$: LOOP UNTIL K$ <> \"\"\r\n", 0, -1, 0, -1},
    {"DO and a colon opens", "DO: X = X + 1\r\n", 1, 0, 2, 1},
    {"LOOP and a colon", "LOOP: PRINT X\r\n", -1, -1, -2, -1},
    {"LOOP right after a colon is inside a word", "DO:LOOP\r\n", 1, 0, 2, 1},
    {"WHILE", "WHILE X < 3\r\n", 1, 0, 2, 1},
    {"WEND", "WEND\r\n", -1, -1, -2, -1},
    {"WHILE X: WEND", "WHILE X: WEND\r\n", 0, -1, 0, -1},
    {"WEND and a colon", "WEND: PRINT X\r\n", -1, -1, -2, -1},
    {"DO followed by letters", "DOUBLE = 1\r\n", 0, 0, 0, 0},
    {"FOR followed by letters", "FORMAT = 2\r\n", 0, 0, 0, 0},
    // SELECT CASE.
    {"SELECT CASE opens two", "SELECT CASE K\r\n", 2, 0, 3, 1},
    {"select case in lower case", "select   case k\r\n", 2, 0, 3, 1},
    {"SELECT without CASE", "SELECT K\r\n", 0, 0, 0, 0},
    {"CASE", "CASE 1\r\n", 0, -1, 0, -1},
    {"CASE ELSE", "CASE ELSE\r\n", 0, -1, 0, -1},
    {"a name that begins with CASE", "CASES = CASES + 1\r\n", 0, 0, 0, 0},
    {"END SELECT", "END SELECT\r\n", -2, -2, -3, -2},
    // IF blocks.
    {"block IF", "IF A THEN\r\n", 1, 0, 1, 0},
    {"block IF with a remark", "IF A THEN ' test\r\n", 1, 0, 1, 0},
    {"block IF with REM", "IF A THEN REM test\r\n", 1, 0, 1, 0},
    {"block IF with a remark right after THEN", "IF A THEN'test\r\n", 1, 0, 1, 0},
    {"single-line IF", "IF A THEN PRINT 1\r\n", 0, 1, 0, 1},
    {"single-line IF to a line", "IF A THEN 100\r\n", 0, 1, 0, 1},
    {"THEN joined to its number", "IF A THEN100\r\n", 0, 0, 0, 0},
    {"single-line IF with a loop", "IF A THEN FOR I = 1 TO 2: NEXT I\r\n", 0, 1, 0, 1},
    {"ELSE alone", "ELSE\r\n", 0, -1, 0, -1},
    {"ELSE and a statement", "ELSE PRINT 1\r\n", 0, 0, 0, 0},
    {"ELSE and a remark", "ELSE ' note\r\n", 0, 0, 0, 0},
    {"ELSE IF opens a block of its own", "ELSE IF B THEN\r\n", 1, 0, 1, 0},
    {"ELSEIF passes over its THEN", "ELSEIF A THEN\r\n", 0, -1, 0, -1},
    {"END alone", "END\r\n", 0, 0, 0, 0},
    {"END and a remark", "END ' stop\r\n", 0, 0, 0, 0},
    {"END and a colon", "END: PRINT\r\n", 0, 0, 0, 0},
    {"END IF", "END IF\r\n", -1, -1, -1, -1},
    {"ENDIF as one word", "ENDIF\r\n", 0, 0, 0, 0},
    // Procedures and types.
    {"SUB", "SUB Foo (X) STATIC\r\n", 1, 0, 1, 0},
    {"END SUB", "END SUB\r\n", -1, -1, -1, -1},
    {"FUNCTION", "FUNCTION F% (X)\r\n", 1, 0, 1, 0},
    {"END FUNCTION", "end function\r\n", -1, -1, -1, -1},
    // A DEF FN whose name and parameters an equals sign follows is all on one line.
    {"DEF FN on one line", "DEF FNA(X) = X * 2\r\n", 0, 0, 0, 0},
    {"DEF FN on one line with blanks", "DEF FnRan (x) = INT(RND(1) * x) + 1\r\n", 0, 0, 0, 0},
    {"DEF FN on one line without parameters", "DEF FNPI# = 3.14159\r\n", 0, 0, 0, 0},
    {"DEF FN with an equals sign in the next statement", "DEF FNArea (W, H): FNArea = W * H\r\n", 1,
     0, 1, 0},
    {"DEF FN with an equals sign in a REM remark", "DEF FNB REM = later\r\n", 1, 0, 1, 0},
    {"DEF FN with lines to follow", "DEF FNArea (W, H) STATIC\r\n", 1, 0, 1, 0},
    {"DEF FN with an equals sign in a remark", "DEF FNB ' = later\r\n", 1, 0, 1, 0},
    {"END DEF", "END DEF\r\n", -1, -1, -1, -1},
    {"DEF SEG", "DEF SEG = 0\r\n", 0, 0, 0, 0},
    {"DEFINT", "DEFINT A-Z\r\n", 0, 0, 0, 0},
    {"TYPE with a name", "TYPE Point\r\n", 1, 0, 1, 0},
    {"TYPE alone", "TYPE\r\n", 0, 0, 0, 0},
    {"END TYPE", "END TYPE\r\n", -1, -1, -1, -1},
    {"EXIT FOR", "EXIT FOR\r\n", 0, -1, 0, -1},
    {"EXIT SUB", "EXIT SUB\r\n", 0, -1, 0, -1},
    {"a name that begins with EXIT", "EXITCODE = 1\r\n", 0, 0, 0, 0},
    {"GOSUB", "GOSUB 100\r\n", 0, 0, 0, 0},
    {"DECLARE SUB", "DECLARE SUB Foo (X)\r\n", 0, 0, 0, 0},
    {"DECLARE FUNCTION", "DECLARE FUNCTION F% (X)\r\n", 0, 0, 0, 0},
    {"OPEN ... FOR", "OPEN F$ FOR INPUT AS 1\r\n", 0, 0, 0, 0},
    {"a colon in a literal does not end the OPEN statement",
     "OPEN \"B:DATA.TXT\" FOR INPUT AS #1\r\n", 0, 0, 0, 0},
    {"a colon in a literal does not end the ELSEIF statement", "ELSEIF A$ = \"X:\" THEN\r\n", 0, -1,
     0, -1},
    {"a colon after a literal ends the statement", "OPEN \"A:B\" AS 1: FOR I = 1 TO 2\r\n", 1, 0, 2,
     1},
    {"RESUME NEXT", "RESUME NEXT\r\n", 0, 0, 0, 0},
    {"other words of the same first letters", "CLS: DIM A(9): LET X = 1: SWAP A, B: WRITE X\r\n", 0,
     0, 0, 0},
    // Literals and remarks.
    {"FOR in a literal", "PRINT \"FOR I\"\r\n", 0, 0, 0, 0},
    // A double quote starts a literal wherever it stands.
    {"a literal right after a semicolon", "PRINT X;\"A FOR B\"\r\n", 0, 0, 0, 0},
    {"a literal right after an equals sign", "A$=\"LOOK FOR ME\"\r\n", 0, 0, 0, 0},
    {"a literal in a call's arguments", "CALL ShowMessage(\"Enter value for field\", 0)\r\n", 0, 0,
     0, 0},
    {"a keyword right after a literal is inside a word", "PRINT \"A\"FOR I\r\n", 0, 0, 0, 0},
    {"a literal inside a word", "X = A\"B FOR C\"\r\n", 0, 0, 0, 0},
    {"keyword after a literal", "PRINT \"A\": NEXT\r\n", -1, -1, -2, -1},
    {"unclosed literal ends at the line feed", "PRINT \"X\n FOR I = 1 TO 2", 1, 0, 2, 1},
    {"FOR in an apostrophe remark", "X = 1 'FOR\r\n", 0, 0, 0, 0},
    {"FOR in a REM remark", "X = 1 REM FOR\r\n", 0, 0, 0, 0},
    {"REMARK is no remark", "X = 1: REMARK FOR\r\n", 1, 0, 2, 1},
    {"REM at the start of a line", "REM FOR I\r\n", 0, 0, 0, 0},
    {"a colon in a remark ends the statement too", "FOR I = 1 TO 2 ' count: NEXT I\r\n", 0, 0, 0,
     1},
    // Word starts and the edges of the text.
    {"FOR after a colon", "X=1:FOR I=1 TO 2\r\n", 0, 0, 0, 0},
    {"any letter case", "for i = 1 to 2\r\n", 1, 0, 2, 1},
    {"keyword right after leading digits", "10FOR I = 1 TO 2\r\n", 0, 0, 0, 0},
    {"keyword at the end of the text", "X = 1: NEXT", -1, -1, -2, -1},
    {"THEN at the end of the text", "IF A THEN", 1, 0, 1, 0},
    {"ELSE at the end of the text", "ELSE", 0, -1, 0, -1},
    {"TYPE then only the line end", "TYPE   \r\n", 0, 0, 0, 0},
    {"NUL is an ordinary byte", "X = 1\0 FOR I = 1 TO 2\r\n"sv, 1, 0, 2, 1},
    {"NUL does not start a word", "X = \0FOR I = 1 TO 2\r\n"sv, 0, 0, 0, 0},
    {"empty text", "", 0, 0, 0, 0},
};

// EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all failing
// rows, each by its name.
TEST(ClassifyStatement, KeywordTable) {
  for (const Row& row : kRows) {
    std::int16_t level = 0;
    // The call changes level as a side effect, so the depth check has to come after this one.
    EXPECT_EQ(classify_statement(row.text, level, false), row.offset) << row.name;
    EXPECT_EQ(level, row.depth) << row.name;
    // The first call left its depth change in level. Without this reset a FOR line would give 1 +
    // 2 = 3 here instead of 2.
    level = 0;
    EXPECT_EQ(classify_statement(row.text, level, true), row.x_offset) << row.name << " (X)";
    EXPECT_EQ(level, row.x_depth) << row.name << " (X)";
  }
}

// Text that follows a line number's last digit directly: a REM there is no
// remark, while the other keywords still stand at a word start.
TEST(ClassifyStatement, TextRightAfterALineNumber) {
  // Only the depth is compared, which is enough to tell whether the FOR behind a possible remark
  // was reached.
  struct Case {
    const char* name;
    std::string_view text;
    // In the first case REM at position 0 is passed over as three letters, and the FOR after the
    // blank then opens a loop, giving 1; with the flag off the remark would hide it and give 0.
    // The REM later on the line has a blank before it, so the flag does not matter there and the
    // depth stays 0.
    int depth;
  } cases[] = {
      {"REM", "REM FOR I\r\n", 1},
      {"apostrophe", "'FOR I\r\n", 0},
      {"FOR", "FOR I = 1 TO 2\r\n", 1},
      {"REM later on the line", "X = 1 REM FOR\r\n", 0},
  };
  for (const Case& c : cases) {
    std::int16_t level = 0;
    // The last argument is the flag under test; it defaults to false, so the table above never
    // sets it.
    classify_statement(c.text, level, false, true);
    EXPECT_EQ(level, c.depth) << c.name;
  }
}

// The level is deliberately not reset between the first three calls, so their order matters: it
// runs 0, -1, -2, 0.
TEST(ClassifyStatement, DepthCarriesAndGoesBelowZero) {
  std::int16_t level = 0;
  EXPECT_EQ(classify_statement("NEXT\r\n", level, false), -1);
  EXPECT_EQ(level, -1);
  // The offset is relative to the level before the call, so -1 from level -1 puts the WEND line
  // itself at -2, the same as the new level.
  EXPECT_EQ(classify_statement("WEND\r\n", level, false), -1);
  EXPECT_EQ(level, -2);
  // SELECT CASE adds 2 without the X option, which brings -2 back to 0, while its own line stays
  // at the old level.
  EXPECT_EQ(classify_statement("SELECT CASE X\r\n", level, false), 0);
  EXPECT_EQ(level, 0);
  // A line without block keywords must leave a level other than 0 untouched, even with the X
  // option on. The letters R, N and T in PRINT do not count, as none of them follows whitespace.
  level = 7;
  EXPECT_EQ(classify_statement("PRINT 1\r\n", level, true), 0);
  EXPECT_EQ(level, 7);
}

// A long run of closers must not wrap round into the deepest indentation.
TEST(ClassifyStatement, DepthStopsAtTheEndsOfItsRange) {
  std::int16_t level = -32767;
  classify_statement("NEXT J, I\r\n", level, false);
  EXPECT_EQ(level, -32768);
  // One below the upper limit. SELECT CASE adds 3 with the X option, so the sum 32769 is clamped
  // to 32767, where a wrap would give -32767.
  level = 32766;
  classify_statement("SELECT CASE X\r\n", level, true);
  EXPECT_EQ(level, 32767);
}

}  // namespace
}  // namespace tarvelin
