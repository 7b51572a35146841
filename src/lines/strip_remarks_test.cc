/*
 * Checks RemarkStripper in two ways: fixed lines with the exact bytes they must give, and a second
 * stripper built from plain string steps that must agree with it on thousands of combined lines. A
 * stripper carries the last line number from one call to the next, so a test that needs a known
 * state starts a new one and first feeds it the line that sets that state. The fixed rows also
 * cover metacommands, which the plain stripper does not handle.
 */
#include "lines/strip_remarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lines/reference_grammar.h"
#include "text/text.h"
#include "text/whitespace.h"
#include "xref/keyword_table.h"

namespace tarvelin {
namespace {

// The sv suffix matters for the row with a NUL: a view made from a plain literal would end at the
// NUL, and the row would test only "X=".
TEST(RemarkStripper, CutsRemarksAndRebuildsTheLine) {
  using namespace std::string_view_literals;
  struct Row {
    const char* name;
    // Makes 100 the last number, so an unnumbered line is set in by three blanks.
    bool after_line_100;  // a numbered line came before
    std::string_view line;
    // The whole result, CR LF and any tabs included.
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
      {"apostrophe outside quotes and DATA", false, "140 READ IT'S\r\n", "140 READ IT\r\n"},
      // DATA holds data up to the colon outside quotes that ends it
      {"an apostrophe in DATA is data", false, "140 DATA IT'S\r\n", "140 DATA IT'S\r\n"},
      {"REM in DATA is data", false, "DATA A REM B\r\n", "DATA A REM B\r\n"},
      {"a remark after the DATA", false, "20 DATA IT'S: PRINT ' x\r\n", "20 DATA IT'S: PRINT\r\n"},
      {"a remark right after the DATA's colon", false, "DATA IT'S:REM x\r\n", "DATA IT'S\r\n"},
      {"a quoted colon in DATA", false, "DATA \"A:B\", IT'S\r\n", "DATA \"A:B\", IT'S\r\n"},
      {"DATA after a colon", false, "X=1: data it's\r\n", "X=1: data it's\r\n"},
      {"DATA that is not the first word", false, "PRINT DATA' x\r\n", "PRINT DATA\r\n"},
      {"a name that begins with DATA", false, "DATAX = 1 ' x\r\n", "DATAX = 1\r\n"},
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
      {"apostrophe directly before $", false, "160 '$STATIC\r\n", "160 '$STATIC\r\n"},
      {"$INCLUDE with its file", false, "'$INCLUDE: 'FILE.BI'\r\n", "'$INCLUDE: 'FILE.BI'\r\n"},
      {"apostrophe, a tab, $", false, "'\t$DYNAMIC\r\n", "'\t$DYNAMIC\r\n"},
      {"REM, a tab, $", false, "REM\t$STATIC\r\n", "REM\t$STATIC\r\n"},
      {"REM directly before $", false, "rem$STATIC\r\n", "rem$STATIC\r\n"},
      {"a metacommand keeps its colon", false, "X=1: REM $DYNAMIC\r\n", "X=1: REM $DYNAMIC\r\n"},
      {"a $ later in the remark", false, "X=1 ' costs $5\r\n", "X=1\r\n"},
      // a line label keeps its colon on a line without a number
      {"label and remark", false, "ErrorHandler:   ' handle errors\r\n", "ErrorHandler:\r\n"},
      {"label and REM", false, "Start: REM begin\r\n", "Start:\r\n"},
      {"indented label with digits and dots", true, "  Loop1.a:'x\r\n", "   Loop1.a:\r\n"},
      {"a keyword is no label", false, "CLS: ' clear\r\n", "CLS\r\n"},
      {"a keyword in lower case is no label", false, "  return: rem done\r\n", "  return\r\n"},
      {"a numbered line's colon goes", false, "100 RETURN : REM done\r\n", "100 RETURN\r\n"},
      {"a name on a numbered line", false, "100 Start: ' x\r\n", "100 Start\r\n"},
      {"two words before the colon", false, "Go On: ' x\r\n", "Go On\r\n"},
      {"a blank before the colon", false, "Start : ' x\r\n", "Start\r\n"},
      {"a name with a type suffix", false, "A$: ' x\r\n", "A$\r\n"},
      {"a name longer than any keyword", false, "RETURNTOTHESTART: ' x\r\n",
       "RETURNTOTHESTART:\r\n"},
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
    // A new stripper for each row keeps numbers from leaking: after a row numbered 110, "X=1"
    // would come out with three blanks before it.
    RemarkStripper stripper;
    std::string written;
    // The second call replaces what this one wrote, so only the number 100 carries over.
    if (row.after_line_100) stripper.strip("100 X\r\n", written);
    stripper.strip(row.line, written);
    EXPECT_EQ(written, row.written) << row.name;
  }
}

// The width follows the latest number that is not 0, neither the first nor a default: after 10 and
// then 12345, five blanks are put before D.
TEST(RemarkStripper, SetsInByTheLastNumberSeen) {
  RemarkStripper stripper;
  std::string written;
  for (std::string_view line : {"10 A\r\n", "12345 B\r\n", "0 C\r\n"})
    stripper.strip(line, written);
  stripper.strip("D\r\n", written);  // line 0 leaves the last number as it was
  EXPECT_EQ(written, "     D\r\n");
}

// The code is 10 + 300 + 1 = 311 characters, more than an 8-bit length can count. Its literal is
// closed, so the apostrophe after it is found as a remark and goes along with the blank before it.
TEST(RemarkStripper, AnOverlongLineIsNeverCut) {
  RemarkStripper stripper;
  std::string written;
  std::string code = "10 PRINT \"" + std::string(300, 'x') + "\"";
  stripper.strip(code + " ' note\r\n", written);
  EXPECT_EQ(written, code + "\r\n");
}

// The rules of a stripped line for remarks that carry no metacommand, as
// plainly as they can be written: each line rebuilt in full, then converted.
class PlainStripper {
 public:
  // Each stage makes its own string and tabs are put in last, from one string into another, while
  // RemarkStripper builds and converts in the same buffer. An error from that overlap would show
  // as a difference.
  std::string strip(std::string_view line) {
    LeadingNumber n = parse_leading_number(line);
    if (n.value != 0) last_ = n.value;
    std::string_view text = line;
    std::size_t remark = find_remark(line);
    if (remark != std::string_view::npos) {
      // This walk only looks for a colon. When there is none, the cut is made at the remark itself
      // and trim_right drops the blanks.
      std::size_t cut = remark;
      while (cut > 0 && is_space(line[cut - 1])) --cut;
      // In "X=1 :  ' c" the remark is at 7 and cut stops at 5, just past the colon at 4. The text
      // becomes "X=1 ", trimmed later to "X=1".
      if (cut > 0 && line[cut - 1] == ':') {
        // On a line without a number a label keeps its colon.
        std::string name(line.substr(0, cut - 1));
        // For a name of blanks alone the search gives npos, which min turns into the full length.
        // The name is then empty and is no label.
        name.erase(0, std::min(name.find_first_not_of(" \t"), name.size()));
        // Upper case lets the set below list capitals only, and makes "cls" match the keyword CLS.
        for (char& c : name) c = to_upper(c);
        bool label =
            n.value == 0 && !name.empty() && is_letter(name[0]) &&
            name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.") == std::string::npos &&
            keyword_lookup(name) == nullptr;
        // cut is one past the colon, so a label keeps it and other code loses it.
        text = line.substr(0, label ? cut : cut - 1);
      } else {
        text = line.substr(0, remark);
      }
    }
    std::string rebuilt;
    std::size_t pos = 0;
    if (n.value != 0) {
      // Only the low 16 bits are written: 70000 - 65536 gives 4464.
      append_decimal(rebuilt, n.low16());
      // n.end counts in the uncut line. Held to the text's size, it cannot make substr throw.
      pos = std::min(n.end, text.size());
    } else if (last_ != 0) {
      // The width is that of the number as written, so 70000 counts as 4464, four digits. After
      // 100, " PRINT" gets three blanks and loses its own one, giving "   PRINT". A tab is not
      // skipped.
      const std::size_t width = decimal(static_cast<std::uint16_t>(last_)).size();
      rebuilt.append(width, ' ');
      while (pos < width && pos < text.size() && (is_digit(text[pos]) || text[pos] == ' ')) ++pos;
    }
    // Stopping at CR or LF keeps the line end out of the indentation; copied here, it would come
    // before the apostrophe of an empty line.
    while (pos < text.size() && is_space(text[pos]) && text[pos] != '\r' && text[pos] != '\n') {
      rebuilt.push_back(text[pos++]);
    }
    std::string_view code = trim_right(text.substr(pos));
    rebuilt += code.empty() ? "'" : std::string(code);
    rebuilt += "\r\n";
    std::string written;
    // Tab stops depend on the columns, so the number and set-in must be in place first: in "1000
    // X=1" four digits and four blanks reach column 8 and the blanks become one tab.
    entab_line(rebuilt, written);
    return written;
  }

 private:
  // Stays 0 until a numbered line comes, and until then nothing is set in.
  std::int32_t last_ = 0;
};

// The line is built where it is written and converted there; whatever the
// number, the blanks, the code, the remark and the line end, it must be what
// the plain steps give.
TEST(RemarkStripper, AgreesWithThePlainRebuild) {
  // Together the lists give 10 * 7 * 9 * 5 * 4 = 12600 lines, each tried with and without a number
  // before it.
  const std::string_view numbers[] = {"",    "7",     "20",    "0020", " 20",
                                      "+20", "65536", "70000", "0",    "12345"};
  // Without a number in front, seven blanks stop short of the tab stop at column 8 and eight reach
  // it.
  const std::string_view blanks[] = {"", " ", "   ", "\t", "        ", " \t ", "       "};
  // "7  Y" puts a digit where the number or the set-in is read. Before ": REM x", "Here1.b" can be
  // a label, while "CLS" is a keyword and cannot.
  const std::string_view codes[] = {"PRINT X", "A  B", "X   ",    "",   "\"a  b\"",
                                    "7  Y",    "X\tY", "Here1.b", "CLS"};
  // No remark here may hold a dollar sign: PlainStripper would cut a metacommand that
  // RemarkStripper keeps.
  const std::string_view remarks[] = {"", " ' note", ": REM x", "'", "  :  ' c"};
  const std::string_view ends[] = {"\r\n", "\n", "", "\r"};
  for (std::string_view before : {"", "100 X\r\n"}) {
    for (std::string_view number : numbers) {
      for (std::string_view blank : blanks) {
        for (std::string_view code : codes) {
          for (std::string_view remark : remarks) {
            for (std::string_view end : ends) {
              std::string line = std::string(number) + std::string(blank) + std::string(code) +
                                 std::string(remark) + std::string(end);
              // Both start new and take the same line before, so their remembered numbers match.
              RemarkStripper stripper;
              PlainStripper plain;
              std::string written;
              if (!before.empty()) {
                stripper.strip(before, written);
                (void)plain.strip(before);
              }
              stripper.strip(line, written);
              // ASSERT ends the test at the first difference, and the message gives both input
              // lines needed to repeat it.
              ASSERT_EQ(written, plain.strip(line)) << "[" << line << "] after [" << before << "]";
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
