/*
 * Pins the constant screens in two ways: exact comparison for text that must not drift, and layout
 * rules for the help pages as a whole. The usage screen is split at the end of kUsageBody, so that
 * the credit lines after it can be reworded within limits. Quoted blocks are searched for inside
 * their page, which leaves the prose around them free to change. The last test walks the job
 * table, so a job added there without its switch in both the usage screen and the help fails.
 */
#include "driver/help_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "driver/jobs.h"

namespace tarvelin {
namespace {

// The usage screen up to its two credit lines.
constexpr std::string_view kUsageBody =
    "\n"
    "TARVELIN Adds|Deletes line numbers from BASIC program files in ASCII format,\n"
    "           Renumbers lines, or produces Keyword, Line#, Variable, or X-ref\n"
    "           (Keyword & Variable) cross reference files.  It may also be used\n"
    "           to Indent programs to display program structure, or to Strip\n"
    "           REMarks or comments from BASIC program files.\n"
    "\n"
    "usage:  TARVELIN  /a|/d|/k|/l|/s|/v|/x  Input_File  Output_File\n"
    "   or:  TARVELIN  /i Input_File Output_File [#_spaces]\n"
    "   or:  TARVELIN  /r Input_File Output_File [new no],[old no],[increment]\n"
    "   or:  TARVELIN  ? or  TARVELIN  [help]  (for more help).\n"
    "\n";

TEST(UsageScreen, HoldsTheUsageLinesThenTwoCreditLinesAndAnEmptyLine) {
  // Stops the test on a mismatch, because a screen shorter than kUsageBody would make the next
  // substr throw.
  ASSERT_EQ(kUsageScreen.substr(0, kUsageBody.size()), kUsageBody);
  std::string_view credits = kUsageScreen.substr(kUsageBody.size());
  // With fewer than two characters, size() - 2 would wrap around to a huge position.
  ASSERT_GE(credits.size(), 2u);
  EXPECT_EQ(credits.substr(credits.size() - 2), "\n\n");
  // Drops the newline of the closing empty line, leaving just the credit lines. With "a\nb\n\n"
  // this gives "a\nb\n": the first newline is at 1 and the next at 3, which is size 4 minus 1, so
  // there are exactly two lines.
  std::string_view lines = credits.substr(0, credits.size() - 1);
  std::size_t first_end = lines.find('\n');
  // On npos, the first_end + 1 below would wrap to 0 and search from the start again.
  ASSERT_NE(first_end, std::string_view::npos);
  EXPECT_EQ(lines.find('\n', first_end + 1), lines.size() - 1) << "two credit lines";
  EXPECT_NE(credits.find("TARVELIN project"), std::string_view::npos);
  EXPECT_NE(credits.find("README"), std::string_view::npos);
  EXPECT_EQ(credits.find('@'), std::string_view::npos) << "no address";
}

TEST(TrademarkNotice, IsExact) {
  EXPECT_EQ(kTrademarkNotice,
            "\tBASICA, GWBASIC, QuickBasic, QB2, QB3, QB4, QB45, and QB6 are\n"
            "\tregistered trademarks of MicroSoft Inc.\n"
            "\n"
            "\tTurboBasic is a registered trademark of Borland International.\n");
}

// Each row names a page and a block that must occur there unchanged. A failed ASSERT leaves the
// whole test, so the rows after a missing block are not checked in that run.
TEST(HelpPages, HoldTheirQuotedBlocksExactly) {
  struct Row {
    const char* name;
    int page;  // counted from 1
    std::string_view block;
  } rows[] = {
      {"target label heading", 2,
       "There are nine basic instances that may use line numbers as target labels.\n"
       "Specific cases handled include:\n"},
      {"the nine instances", 2,
       "    ELSE           Line#\n"
       "    ERL [=|<>|<|>] Line#\n"
       "    GOSUB          Line#,Line#,...,Line#,...\n"
       "    GOTO           Line#,Line#,...,Line#,...\n"
       "    RESUME         Line#\n"
       "    RESTORE        Line#\n"
       "    RETURN         Line#\n"
       "    RUN            Line#\n"
       "    THEN           Line#\n"},
      {"interpreter-only commands", 3,
       "    CHAIN \"FILENAME\",Line#  Overlay FILENAME, and then run program\n"
       "                   beginning execution at Line# by interpeter.\n"
       "    EDIT   Line#   Specifies line(s) to edit by interpreter.\n"
       "    DELETE Line#   Specifies line(s) to delete by interpreter.\n"
       "    LIST   Line#   Specifies line(s) to list on screen by interpreter.\n"
       "    LLIST  Line#   Specifies line(s) to list on printer by interpreter.\n"},
      {"resume next advice", 3,
       "If you use the RESUME NEXT commands, you should probably leave all the line\n"
       "numbers in place. . .\n"},
      {"renumber parameters", 5,
       "  TARVELIN /r Input_file Output_file [new number],[old number],[increment]\n"
       "\n"
       "    Input_file   is the name of the file that you wish to renumber.\n"
       "                 It MUST be saved as an ASCII text file.\n"
       "    Output_file  is the name of the new ASCII text file that you wish\n"
       "                 to create with lines renumbered.\n"
       "    [new number] is the first line number to be used in the new file.\n"
       "                 It defaults to ten (10).\n"
       "    [old number] is the line number in the input file where renumbering\n"
       "                 is to begin.  It defaults to the first line.\n"
       "    [increment]  is the increment that will be used when renumbering.\n"
       "                 The default increment is ten (10).\n"
       "\n"
       "  All items enclosed in [brackets] are optional.  If they are used,\n"
       "  they MUST be separated by commas as in the interpretive RENUM command.\n"},
      {"indent parameters", 8,
       "  TARVELIN /i Input_file Output_file [# spaces]\n"
       "\n"
       "    Input_file   is the name of the source file that you wish to indent.\n"
       "                 It MUST be saved as an ASCII text file.\n"
       "    Output_file  is the name of the new ASCII text file that you wish\n"
       "                 to create with lines indented.\n"
       "    [# spaces]   is the number of spaces for each indentation level.\n"
       "                 It defaults to three (3), with a range of 0 - 10.\n"},
      {"indentation patterns", 9,
       "Specific indentation patterns applied include:\n"
       "\n"
       "   FOR ... NEXT               loops are indented.  EXIT FOR is outdented.\n"
       "   DO  ... LOOP               loops are indented.  EXIT DO is outdented.\n"
       "   WHILE ... WEND             blocks are indented.\n"
       "   IF ... THEN ... ENDIF      blocks are indented.\n"
       "      ELSEIF & ELSE           statements within blocks are outdented.\n"
       "   IF ... THEN ... ELSE       single line statements are NOT indented.\n"
       "   SELECT CASE ... END SELECT blocks are indented.\n"
       "      CASE                    statements are outdented for clarity.\n"
       "   DEF FN ... END DEF         blocks are indented.\n"
       "   FUNCTION ... END FUNCTION  blocks are indented.  EXIT FUNCTION is outdented.\n"
       "   SUB ... END SUB            blocks are indented.  EXIT SUB is outdented.\n"
       "   TYPE ... END TYPE          blocks are indented.\n"},
  };
  for (const Row& row : rows) {
    // Rows count pages from 1 and the array from 0; operator[] does not check the range, so page
    // must stay within 1 to 10.
    std::string_view page = kHelpPages[static_cast<std::size_t>(row.page - 1)];
    std::size_t at = page.find(row.block);
    ASSERT_NE(at, std::string_view::npos) << row.name;
    // A block stands as whole lines, set apart from the text around it by an empty line.
    std::string_view before = page.substr(0, at);
    // The block may open the page, follow its single opening newline as on page 9, or follow an
    // empty line, which shows up as two newlines in a row.
    EXPECT_TRUE(before.empty() || before == "\n" || before.ends_with("\n\n")) << row.name;
    std::size_t end = at + row.block.size();
    // The block includes its own final newline, so another one at end means an empty line follows.
    // The size comparison comes first to keep page[end] in range for a block that closes its page.
    EXPECT_TRUE(end == page.size() || page[end] == '\n') << row.name;
  }
}

// Checks every page as a whole first, then line by line. The page number is in each message
// because the same checks run for all ten.
TEST(HelpPages, FollowTheLayout) {
  for (std::size_t i = 0; i < kHelpPages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string_view page = kHelpPages[i];
    // Three characters keep the indexing below in range: with the two-character tail of page 7,
    // the character before it is at 3 - 2 - 1 = 0. An array element left without text is an empty
    // view and stops here.
    ASSERT_GE(page.size(), 3u) << "page " << number;
    // One empty line between the pause prompt and the text, but on page 2.
    if (number == 2) {
      EXPECT_NE(page[0], '\n') << "page 2";
    } else {
      // Position 1 means one newline and then text. A page without the newline gives 0, and one
      // with two newlines gives npos.
      EXPECT_EQ(page.substr(0, 2).find_first_not_of('\n'), 1u) << "page " << number;
    }
    // Page 7 alone ends with an empty line.
    std::string_view tail = number == 7 ? "\n\n" : "\n";
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail) << "page " << number;
    // The character before the tail must be text, so an ordinary page ends with no empty line and
    // page 7 with just one.
    EXPECT_NE(page[page.size() - tail.size() - 1], '\n') << "page " << number;
    // Paragraphs and blocks are set apart by exactly one empty line.
    EXPECT_EQ(page.find("\n\n\n"), std::string_view::npos) << "page " << number;
    // Every line fits an 80-column screen, has no blanks at its end, and
    // the page fits a 25-line screen with its pause prompt.
    int lines = 0;
    // Has no step expression; start moves past each newline at the end of the body.
    for (std::size_t start = 0; start < page.size();) {
      std::size_t end = page.find('\n', start);
      // Every line, the last included, must end with a newline. Going on with npos would set start
      // to npos + 1, which is 0, and the loop would never end.
      ASSERT_NE(end, std::string_view::npos) << "page " << number;
      std::string_view line = page.substr(start, end - start);
      EXPECT_LE(line.size(), 79u) << "page " << number << ": " << line;
      // The empty test comes first because back() on an empty view is undefined.
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "page " << number << ": " << line;
      // A tab counts as one character in line.size() but can take up to eight columns on screen,
      // so the width check above holds only without tabs.
      EXPECT_EQ(line.find('\t'), std::string_view::npos) << "page " << number << ": " << line;
      ++lines;
      start = end + 1;
    }
    // Empty lines count too; page 2 is right at this limit.
    EXPECT_LE(lines, 23) << "page " << number;
  }
}

TEST(HelpPages, NameTheProgramAndEveryJob) {
  std::string all;
  // Each page ends with a newline, so joining them cannot form a switch across a page boundary.
  for (std::string_view page : kHelpPages) all.append(page);
  EXPECT_NE(all.find("TARVELIN"), std::string::npos);
  for (const Job& job : jobs()) {
    // Builds the switch as the texts spell it: the letter 'R' gives 'R' - 'A' + 'a' = 'r' and so
    // "/r". This relies on job.letter being an upper-case ASCII letter. The sum is an int, and the
    // cast avoids a narrowing error inside the braces.
    std::string word = {'/', static_cast<char>(job.letter - 'A' + 'a')};
    // A plain substring search over all pages: the switch may stand on any of them, and finding it
    // says nothing about how well the job is explained.
    EXPECT_NE(all.find(word), std::string::npos) << word;
    EXPECT_NE(kUsageScreen.find(word), std::string::npos) << word << " in the usage screen";
  }
}

}  // namespace
}  // namespace tarvelin
