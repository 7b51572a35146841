/*
 * Runs the name and number readers over short texts in memory and compares the whole list of
 * tokens, kinds and texts, with a table. The tables go through check() and read_all(), which
 * builds a fresh source for each row, reads up to the first end token and hands back what went to
 * the error stream. Two further tests drive CharSource directly, for the order of pushed back
 * bytes and for a full stack. Since a suffix or look-ahead is read again from that stack, the
 * tables depend on the same push-back rules.
 */
#include "xref/token_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_environment.h"
#include "xref/char_class.h"
#include "xref/test_token.h"

namespace tarvelin {
namespace {

constexpr std::int16_t L = class_letter;
constexpr std::int16_t D = class_digit;
constexpr std::int16_t S = class_suffix;
constexpr std::int16_t E = class_end;

// A token whose kind is the code of its one character. The cast through unsigned char keeps a byte
// above 127 from turning into a negative kind.
Token own(char c) { return {static_cast<std::int16_t>(static_cast<unsigned char>(c)), {c}}; }
// The end of the input as a token: its text is the low byte of -1.
const Token kEnd{E, "\xFF"};

enum class Reader { name, number };

// Every token up to and including the first of kind class_end.
std::vector<Token> read_all(Reader reader, std::string_view text, std::string* errors = nullptr) {
  testing::FakeEnvironment env;
  std::vector<Token> tokens;
  {
    // Console and source live in an inner block, so the console is gone before env.err is read.
    // The CharSource tests below read env.err while their console lives and call flush() first.
    Console console(env);
    StringBytes bytes{text};
    CharSource<StringBytes> source(bytes, console);
    std::string token;
    // The bound stops a reader that gives no end token. The list then lacks its last token and the
    // comparison fails, where an open loop would hang.
    for (int guard = 0; guard < 10000; ++guard) {
      std::int16_t kind = reader == Reader::name ? read_name_token(source, token, 42)
                                                 : read_number_token(source, token, 42);
      tokens.push_back({kind, token});
      if (kind == class_end) break;
    }
  }
  if (errors != nullptr) *errors = env.err;
  return tokens;
}

struct Row {
  const char* name;
  // Only a view: strings built inside a call of check(), such as k50.substr(0, 41) + "$", live
  // until that call returns. A table stored in a variable first would leave such views dangling.
  std::string_view input;
  std::vector<Token> expected;
};

void check(Reader reader, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    std::string errors;
    EXPECT_EQ(read_all(reader, row.input, &errors), row.expected) << row.name;
    EXPECT_EQ(errors, "") << row.name;
  }
}

// No character occurs twice, so a lost or shifted one shows in the comparison. With capacity 42
// the lost one is the p at index 41, and the rest begins with q.
const std::string k50 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
const std::string kDigits50 = "12345678901234567890123456789012345678901234567890";

// Under the name rules a digit that starts a token stands alone, so 10 gives two tokens, while
// digits after a letter stay in the name. The row with NUL passes its length, as the text would
// otherwise end at the first byte.
TEST(NameTokens, NamesSuffixesAndSingleCharacters) {
  check(
      Reader::name,
      {
          {"array with suffix", "A$(3)", {{L, "A$"}, {S, "$"}, own('('), {D, "3"}, own(')'), kEnd}},
          {"suffix kept and read again", "PRINT#1", {{L, "PRINT#"}, {S, "#"}, {D, "1"}, kEnd}},
          {"blank before the #", "PRINT #1", {{L, "PRINT"}, own(' '), {S, "#"}, {D, "1"}, kEnd}},
          {"exponent is a name", "1E5", {{D, "1"}, {L, "E5"}, kEnd}},
          {"hex constant", "&HFF", {{S, "&"}, {L, "HFF"}, kEnd}},
          {"keyword and number run together", "GOTO100", {{L, "GOTO100"}, kEnd}},
          {"point inside a name", "A.B", {{L, "A.B"}, kEnd}},
          {"digits and points then a suffix", "a1.b2%=", {{L, "a1.b2%"}, {S, "%"}, own('='), kEnd}},
          {"line number digits one by one",
           "10 X\r\n",
           {{D, "1"}, {D, "0"}, own(' '), {L, "X"}, own('\r'), own('\n'), kEnd}},
          {"a CR alone separates", "A\rB", {{L, "A"}, own('\r'), {L, "B"}, kEnd}},
          {"NUL and a high byte",
           std::string_view("\0\200A", 3),
           {{0, std::string(1, '\0')}, {0x80, "\x80"}, {L, "A"}, kEnd}},
          {"empty input", "", {kEnd}},
      });
}

// The reader stores up to 42 characters and then drops the last unless it is a suffix. After 41
// letters the 42nd is the $, which is kept and read again; after 42 letters the 42nd is a letter,
// which is lost, and the $ is left as a token of its own.
TEST(NameTokens, LongNamesAreCutAtTheCapacity) {
  check(
      Reader::name,
      {
          {"50 letters lose the 42nd", k50, {{L, k50.substr(0, 41)}, {L, k50.substr(42)}, kEnd}},
          {"41 letters and a suffix",
           k50.substr(0, 41) + "$",
           {{L, k50.substr(0, 41) + "$"}, {S, "$"}, kEnd}},
          {"42 letters and a suffix",
           k50.substr(0, 42) + "$",
           {{L, k50.substr(0, 41)}, {S, "$"}, kEnd}},
          {"exactly 41 letters", k50.substr(0, 41) + " ", {{L, k50.substr(0, 41)}, own(' '), kEnd}},
      });
}

// A skipped remark or literal gives its first character as text and the class of what ended it as
// kind. For RE at the end of the input, the end is pushed back as 0xFF, which reads as the same
// token as kEnd. Octal escapes as in "A\377B" stop after three digits; in hex the B would be taken
// as a further digit.
TEST(NameTokens, RemarksAndLiteralsAreSkipped) {
  check(Reader::name,
        {
            {"REMARK starts a remark", "REMARK = 5\r\nX", {{0x0A, "R"}, {L, "X"}, kEnd}},
            {"rem in lower case", "x rEm y\nZ", {{L, "x"}, own(' '), {0x0A, "r"}, {L, "Z"}, kEnd}},
            {"REM at the very end", "REM", {{E, "R"}}},
            {"RE then the end", "RE", {{L, "RE"}, kEnd}},
            {"R then the end", "R", {{L, "R"}, kEnd}},
            {"REX is a name", "REX", {{L, "REX"}, kEnd}},
            {"R then a blank", "R X", {{L, "R"}, own(' '), {L, "X"}, kEnd}},
            {"REM inside a name is no remark",
             "PREMIUM 1",
             {{L, "PREMIUM"}, own(' '), {D, "1"}, kEnd}},
            {"apostrophe remark", "' X Y\nZ", {{0x0A, "'"}, {L, "Z"}, kEnd}},
            {"closed literal", "\"A B\" C", {{0x22, "\""}, own(' '), {L, "C"}, kEnd}},
            {"unterminated literal ends at LF", "\"A B\nC", {{0x0A, "\""}, {L, "C"}, kEnd}},
            {"literal holds an apostrophe", "\"'\"X", {{0x22, "\""}, {L, "X"}, kEnd}},
            {"remark holds a quote", "'\"\nX", {{0x0A, "'"}, {L, "X"}, kEnd}},
            {"Ctrl-Z inside a literal", "\"A\x1a\"B", {{E, "\""}}},
            {"Ctrl-Z inside a remark", "'A\x1a\nB", {{E, "'"}}},
            {"0xFF inside a literal", "\"\xff\" X", {{0x22, "\""}, own(' '), {L, "X"}, kEnd}},
            {"0xFF inside a remark", "REM \xff\nX", {{0x0A, "R"}, {L, "X"}, kEnd}},
            {"0xFF outside ends", "A\377B", {{L, "A"}, {E, "\xff"}}},
            {"Ctrl-Z outside ends", "A\032B", {{L, "A"}, {E, "\x1a"}}},
            {"end inside a remark", "' no line end", {{E, "'"}}},
            {"end inside a literal", "\"no line end", {{E, "\""}}},
        });
}

// Here the suffix in 100# is dropped from the number but pushed back, so it appears once, as its
// own token. Of the 50 digits the 2 at index 41 is lost and the next number starts at 3.
TEST(NumberTokens, NumbersAndSingleLetters) {
  check(Reader::number,
        {
            {"decimal point", "1.5", {{D, "1.5"}, kEnd}},
            {"leading point", ".5", {{D, ".5"}, kEnd}},
            {"number then colon", "100:", {{D, "100"}, own(':'), kEnd}},
            {"suffix not kept", "100#,", {{D, "100"}, {S, "#"}, own(','), kEnd}},
            {"letters one by one", "GO 10", {{L, "G"}, {L, "O"}, own(' '), {D, "10"}, kEnd}},
            {"digits inside a name", "A1", {{L, "A"}, {D, "1"}, kEnd}},
            {"exponent", "1E5", {{D, "1"}, {L, "E"}, {D, "5"}, kEnd}},
            {"line number is a number",
             "10 X\r\n",
             {{D, "10"}, own(' '), {L, "X"}, own('\r'), own('\n'), kEnd}},
            {"50 digits lose the 42nd",
             kDigits50,
             {{D, kDigits50.substr(0, 41)}, {D, kDigits50.substr(42)}, kEnd}},
            {"number in a literal", "\"100\" 200", {{0x22, "\""}, own(' '), {D, "200"}, kEnd}},
        });
}

// Each letter is a token, so after the P of PREMIUM the next token starts at R and the look-ahead
// finds E and M. In RE M the blank breaks the sequence.
TEST(NumberTokens, REMInsideAnyWordStartsARemark) {
  check(Reader::number,
        {
            {"PREMIUM", "PREMIUM 100\nX", {{L, "P"}, {0x0A, "R"}, {L, "X"}, kEnd}},
            {"THEOREM", "THEOREM 5", {{L, "T"}, {L, "H"}, {L, "E"}, {L, "O"}, {E, "R"}}},
            {"lower case", "prem 5\n", {{L, "p"}, {0x0A, "r"}, kEnd}},
            {"RE M apart",
             "RE M 5",
             {{L, "R"}, {L, "E"}, own(' '), {L, "M"}, own(' '), {D, "5"}, kEnd}},
            {"REMARK", "REMARK = 5\r\n7", {{0x0A, "R"}, {D, "7"}, kEnd}},
        });
}

TEST(CharSource, PushedBackBytesComeBackLastInFirstOut) {
  testing::FakeEnvironment env;
  Console console(env);
  StringBytes bytes{"xy"};
  CharSource<StringBytes> source(bytes, console);
  EXPECT_EQ(source.get_ch(), 'x');
  source.unget_ch('b');
  source.unget_ch('a');
  // Pushed last, so it is read first, and as 0xFF: it no longer equals the -1 of a real end.
  source.unget_ch(-1);  // kept as its low 8 bits
  EXPECT_EQ(source.get_ch(), 0xFF);
  EXPECT_EQ(source.get_ch(), 'a');
  EXPECT_EQ(source.get_ch(), 'b');
  EXPECT_EQ(source.get_ch(), 'y');
  // The end can be read again and again, since StringBytes stays at its last position.
  EXPECT_EQ(source.get_ch(), -1);
  EXPECT_EQ(source.get_ch(), -1);
  console.flush();
  EXPECT_EQ(env.err, "");
}

TEST(CharSource, AFullStackReportsAndLosesTheByte) {
  testing::FakeEnvironment env;
  Console console(env);
  StringBytes bytes{""};
  CharSource<StringBytes> source(bytes, console);
  // Exactly kStackSize bytes fit without a message; the next one is the first to be refused.
  for (int i = 0; i < 128; ++i) source.unget_ch(static_cast<std::int16_t>(i));
  console.flush();
  EXPECT_EQ(env.err, "");
  source.unget_ch(200);
  console.flush();
  EXPECT_EQ(env.err, "unget_ch:  too many characters\n");
  EXPECT_EQ(env.out, "");
  // The bytes come back from 127 down to 0, so the refused 200 neither replaced nor moved one of
  // them.
  for (int i = 127; i >= 0; --i) EXPECT_EQ(source.get_ch(), i);
  EXPECT_EQ(source.get_ch(), -1);
}

}  // namespace
}  // namespace tarvelin
