/*
 * Holds the lexer to a second reader of the same grammars, read_token_by_bytes, which takes a text
 * byte by byte and serves as the oracle. The rows written by hand are checked against both
 * readers. The larger tests have no tokens written out: expect_same_tokens takes the oracle's list
 * as the truth and filters it for what next_kept() has to give. ChunkedBytes cuts a text into
 * loads of chosen sizes, because the lexer moves to its own window where a token may lie across
 * the end of a load; the last test crosses loads with a real InputFile.
 */
#include "xref/lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "run/input_file.h"
#include "tests/support/fake_environment.h"
#include "tests/support/tool_runner.h"
#include "xref/char_class.h"
#include "xref/token_oracle.h"

namespace tarvelin {
namespace {

// A text in memory served in buffer loads of the given sizes, as a file
// comes in; after the last size the rest comes in one load.
class ChunkedBytes {
 public:
  // The text is only viewed, so its bytes must outlive this object. Nothing is shown before the
  // first get_byte(), as pos_ and end_ both start at 0, so the lexer also meets a source with an
  // empty buffer.
  ChunkedBytes(std::string_view text, std::vector<std::size_t> loads)
      : text_(text), loads_(std::move(loads)) {}

  // Loads more only when the shown bytes are used up and then takes one, so right after a load of
  // n bytes buffered() shows n - 1. The cast gives a byte 0xFF as 255, apart from the -1 of the
  // end.
  int get_byte() {
    if (pos_ == end_ && !load()) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
  }
  std::string_view buffered() const { return text_.substr(pos_, end_ - pos_); }
  // Takes bytes already shown and never loads. On a larger n the assertion fails the test and
  // returns from here, so pos_ does not pass end_.
  void skip(std::size_t n) {
    ASSERT_LE(n, end_ - pos_);
    pos_ += n;
  }

 private:
  // Shows the next stretch of the text, or returns false when all of it has been shown. A text of
  // 5 bytes with the loads {2} moves end_ from 0 to 2 and then to 5: past the list the size is the
  // whole text, cut to the 3 bytes left.
  bool load() {
    if (end_ == text_.size()) return false;
    std::size_t size = next_ < loads_.size() ? loads_[next_++] : text_.size();
    // A size of 0 counts as 1, because get_byte() takes a byte right after a successful load.
    end_ += std::min(std::max<std::size_t>(size, 1), text_.size() - end_);
    return true;
  }

  std::string_view text_;
  std::vector<std::size_t> loads_;
  // pos_ <= end_ <= text_.size(): the bytes before pos_ are taken, those from there to end_ are
  // shown, and the rest are still to be loaded.
  std::size_t next_ = 0, pos_ = 0, end_ = 0;
};

static_assert(BufferedBytes<ChunkedBytes>);
static_assert(BufferedBytes<InputFile>);
static_assert(!BufferedBytes<StringBytes>);

constexpr std::int16_t L = class_letter;
constexpr std::int16_t D = class_digit;
constexpr std::int16_t S = class_suffix;
constexpr std::int16_t E = class_end;

// A token of one character whose class is its own code. The cast through unsigned char keeps the
// kind from turning negative for a byte above 127 where char is signed.
Token own(char c) { return {static_cast<std::int16_t>(static_cast<unsigned char>(c)), {c}}; }
// The end of the input as a token: its text is the low byte of -1.
const Token kEnd{E, "\xFF"};

// count tokens read byte by byte, and what went to the error stream.
std::vector<Token> oracle_tokens(std::string_view text, const TokenRules& rules,
                                 std::uint16_t capacity, std::size_t count,
                                 std::string* errors = nullptr) {
  testing::FakeEnvironment env;
  std::vector<Token> tokens;
  {
    // The inner block ends the console before env.err is read below.
    Console console(env);
    StringBytes bytes{text};
    CharSource<StringBytes> source(bytes, console);
    std::string token;
    // Goes on after an end instead of stopping there, so that what follows a Ctrl-Z or 0xFF can be
    // compared too.
    for (std::size_t i = 0; i < count; ++i) {
      std::int16_t kind = read_token_by_bytes(source, token, capacity, rules);
      tokens.push_back({kind, token});
    }
  }
  if (errors != nullptr) *errors = env.err;
  return tokens;
}

// count tokens that the lexer reads from text, served in the given loads:
// every token with next(), or with next_kept() only those it keeps.
enum class Read { all, kept };
std::vector<Token> lexer_tokens(std::string_view text, const std::vector<std::size_t>& loads,
                                const TokenRules& rules, std::uint16_t capacity, std::size_t count,
                                Read read = Read::all) {
  ChunkedBytes bytes(text, loads);
  Lexer<ChunkedBytes> lexer(bytes, rules, capacity);
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < count; ++i) {
    Lexeme token = read == Read::all ? lexer.next() : lexer.next_kept();
    // The text is copied at once, as the view in a Lexeme holds only until the lexer reads on.
    tokens.push_back({token.kind, std::string(token.text)});
  }
  return tokens;
}

// The tokens up to and including the first end.
std::vector<Token> up_to_end(std::vector<Token> tokens) {
  auto end = std::find_if(tokens.begin(), tokens.end(),
                          [](const Token& t) { return t.kind == class_end; });
  // The end itself stays, as the rows name it; a list without one is left whole.
  if (end != tokens.end()) tokens.erase(end + 1, tokens.end());
  return tokens;
}

struct Row {
  const char* name;
  std::string_view input;
  std::vector<Token> expected;
};

// The tokens of each row as the oracle reads them, and as the lexer does
// from one load and from loads of a byte.
void check(const TokenRules& rules, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // A token takes at least one byte, so this many reads go past the last one: A$(3) has 5 bytes
    // and gives 5 tokens, and the 3 reads left give the end.
    std::size_t count = row.input.size() + 3;
    std::string errors;
    EXPECT_EQ(up_to_end(oracle_tokens(row.input, rules, 42, count, &errors)), row.expected)
        << row.name;
    EXPECT_EQ(errors, "") << row.name;
    EXPECT_EQ(up_to_end(lexer_tokens(row.input, {}, rules, 42, count)), row.expected) << row.name;
    // With a byte a load the source never has a byte to show after get_byte(), so the lexer has to
    // gather all its tokens in the window.
    EXPECT_EQ(up_to_end(lexer_tokens(row.input, std::vector<std::size_t>(row.input.size(), 1),
                                     rules, 42, count)),
              row.expected)
        << row.name << " (a byte a load)";
  }
}

const std::string k50 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
const std::string kDigits50 = "12345678901234567890123456789012345678901234567890";

TEST(NameTokens, NamesSuffixesAndSingleCharacters) {
  // A digit cannot start a name, so 1E5 gives the digit 1 and the name E5, while GOTO100 stays one
  // name. A kept suffix comes twice, in the name and as a token, since the lexer leaves it unread
  // after adding it to the text.
  check(
      kNameRules,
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

TEST(NameTokens, LongNamesAreCutAtTheCapacity) {
  // At capacity 42 a name is cut when its 42nd character still goes on the name: 41 are kept, the
  // 42nd is dropped and reading resumes at the 43rd, so 50 letters give 41 and then 8. After a cut
  // no suffix is looked for, which is why 42 letters and a $ give the $ only as a token of its
  // own.
  check(
      kNameRules,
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

TEST(NameTokens, RemarksAndLiteralsAreSkipped) {
  // The byte that ends a literal or remark is taken with it and shows only in the kind, so no
  // separate line end follows a remark. An apostrophe in a literal and a quote in a remark are
  // skipped like other text.
  check(kNameRules,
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

TEST(NumberTokens, NumbersAndSingleLetters) {
  // Letters are single tokens here, so A1 gives A and then the number 1, and 1E5 gives three
  // tokens.
  check(kNumberRules,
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

TEST(NumberTokens, REMInsideAnyWordStartsARemark) {
  // The R inside PREMIUM starts a token here, and the look-ahead finds E and M after it, so P
  // comes out first and the rest of the line is skipped. A blank between E and M breaks the match.
  check(kNumberRules,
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

TEST(NumberValue, LeadingDigitsModulo65536) {
  // The value is reduced at each digit, which leaves the same remainder as reducing once at the
  // end: 65636 goes from 6563 to 65636 - 65536 = 100. 4294967396 is 100 more than two to the 32nd
  // and so gives 100 as well.
  struct {
    const char* name;
    std::string_view token;
    std::uint16_t expected;
  } rows[] = {
      {"plain", "100", 100},
      {"up to the point", "12.5", 12},
      {"leading point", ".5", 0},
      {"wraps", "65636", 100},
      {"largest", "65535", 65535},
      {"leading zeros", "007", 7},
      {"many digits", "4294967396", 100},
  };
  for (const auto& row : rows) EXPECT_EQ(number_value(row.token), row.expected) << row.name;
}

// The oracle's push-back stack, as the grammar describes it.
TEST(TokenOracle, PushedBackBytesComeBackLastInFirstOut) {
  testing::FakeEnvironment env;
  Console console(env);
  StringBytes bytes{"xy"};
  CharSource<StringBytes> source(bytes, console);
  EXPECT_EQ(source.get_ch(), 'x');
  source.unget_ch('b');
  source.unget_ch('a');
  source.unget_ch(-1);  // kept as its low 8 bits
  // A pushed-back -1 no longer reads as the end: it has become an ordinary byte.
  EXPECT_EQ(source.get_ch(), 0xFF);
  EXPECT_EQ(source.get_ch(), 'a');
  EXPECT_EQ(source.get_ch(), 'b');
  // The stack is empty again, so reading goes on in the source after the x.
  EXPECT_EQ(source.get_ch(), 'y');
  EXPECT_EQ(source.get_ch(), -1);
  EXPECT_EQ(source.get_ch(), -1);
  console.flush();
  EXPECT_EQ(env.err, "");
}

TEST(TokenOracle, AFullStackReportsAndLosesTheByte) {
  testing::FakeEnvironment env;
  Console console(env);
  StringBytes bytes{""};
  CharSource<StringBytes> source(bytes, console);
  // 128 bytes fill the stack without a message; the next one is over the limit.
  for (int i = 0; i < 128; ++i) source.unget_ch(static_cast<std::int16_t>(i));
  console.flush();
  EXPECT_EQ(env.err, "");
  source.unget_ch(200);
  console.flush();
  EXPECT_EQ(env.err, "unget_ch:  too many characters\n");
  EXPECT_EQ(env.out, "");
  // The 200 is gone, and the 128 bytes before it come back unharmed, the last pushed first.
  for (int i = 127; i >= 0; --i) EXPECT_EQ(source.get_ch(), i);
  EXPECT_EQ(source.get_ch(), -1);
}

struct Grammar {
  const char* name;
  const TokenRules& rules;
  std::uint16_t capacity;
};

// The small capacities reach the edges of the cut. With 0 or 1 a long token takes one byte and its
// text is empty; with 2 it keeps one character, so the digits 12 give 1 and lose the 2. Below 3
// the look-ahead for R E M, not the capacity, sets how many bytes the lexer keeps in view. The
// test of every short text picks entries by index, so their order matters.
const Grammar kGrammars[] = {
    {"names, capacity 42", kNameRules, 42},   {"numbers, capacity 42", kNumberRules, 42},
    {"names, capacity 1", kNameRules, 1},     {"numbers, capacity 2", kNumberRules, 2},
    {"names, capacity 3", kNameRules, 3},     {"names, capacity 0", kNameRules, 0},
    {"numbers, capacity 1", kNumberRules, 1}, {"numbers, capacity 0", kNumberRules, 0},
    {"names, capacity 2", kNameRules, 2},     {"numbers, capacity 5", kNumberRules, 5},
};

// The lexer reads text from the given loads as the oracle reads it: every
// token (enough of them to run past the end of the text, which checks the
// reading after an end too), the tokens it keeps, and for the numbers their
// values.
void expect_same_tokens(std::string_view text, const std::vector<std::size_t>& loads,
                        const Grammar& grammar, const std::string& what) {
  std::size_t count = text.size() + 3;
  std::string errors;
  std::vector<Token> expected =
      oracle_tokens(text, grammar.rules, grammar.capacity, count, &errors);
  // If the oracle's push-back stack overflowed it would lose a byte, and its tokens would be no
  // measure for the lexer.
  ASSERT_EQ(errors, "") << what;
  ASSERT_EQ(lexer_tokens(text, loads, grammar.rules, grammar.capacity, count), expected)
      << what << " (" << grammar.name << ")";

  // Picks the same three kinds that next_kept() stops at, so the oracle needs no reading mode of
  // its own for them.
  std::vector<Token> kept;
  for (const Token& token : expected) {
    if (token.kind == grammar.rules.long_class || token.kind == class_line_end ||
        token.kind == class_end) {
      kept.push_back(token);
    }
  }
  ASSERT_EQ(lexer_tokens(text, loads, grammar.rules, grammar.capacity, kept.size(), Read::kept),
            kept)
      << what << " (" << grammar.name << ", kept tokens)";
}

// 45 letters, enough to leave a rest of three after a cut at capacity 42.
const std::string k45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";

// Each text split into two loads at every point, and in loads of one byte.
TEST(Lexer, AgreesWithTheOracleAtEveryLoadBoundary) {
  // The text with NUL bytes gives its length, as a string made from the bare literal would stop at
  // the first NUL. Its 10 bytes take in the NUL that closes the literal.
  const std::string texts[] = {
      "REMARK = 5\r\nX",
      "x rEm y\nZ",
      "REM",
      "RE",
      "R",
      "REX R E RE\"M\"",
      "PREMIUM 100 THEOREM\n7 prem 5\n",
      "A$(3) PRINT#1 PRINT #1 1E5 &HFF GOTO100 A.B a1.b2%=",
      "10 X\r\n20 GOTO 10\r\n",
      "\"A B\" C \"A B\nC \"'\"X '\"\nX",
      "\"A\x1a\"B 'A\x1a\nB",
      "'A\x1a\nB R\x1a",
      std::string("\"\xff\" X REM \xff\nX A\377B R\377 RE\377 REM\377\n"),
      std::string("\0\200A R\0E\0M", 10),
      k45 + " " + k45.substr(0, 41) + "$ " + k45.substr(0, 42) + "$ " + k45.substr(0, 40) + "R",
      std::string(45, '9') + "." + std::string(41, '1') + "# 1.5 .5 100:",
      std::string(40, '7') + "12 " + std::string(41, '3') + "\n" + std::string(39, '1') + ".5",
      "65535 65536 70000 123456789 1.2.3 .5.6 007 9.",
      "A\n        B\n                 1 REM\n" + std::string(16, ' ') + "\n\n" +
          std::string(9, ' '),
      "' no line end",
      "\"no line end",
      "RR RRE RREM rReM",
  };
  for (const std::string& text : texts) {
    for (const Grammar& grammar : kGrammars) {
      // A split of 0 gives a first load of one byte, as load() raises it to 1, and a split at the
      // size gives the whole text in one load.
      for (std::size_t split = 0; split <= text.size(); ++split) {
        expect_same_tokens(text, {split}, grammar,
                           "split at " + std::to_string(split) + ": " + text);
      }
      expect_same_tokens(text, std::vector<std::size_t>(text.size(), 1), grammar,
                         "one byte a load: " + text);
    }
  }
}

// Every text of up to four bytes from those that the grammars treat apart,
// in one load and split in the middle.
TEST(Lexer, AgreesWithTheOracleOnEveryShortText) {
  // The literal is in two pieces because an A right after \xff would be read as a third
  // hexadecimal digit of the escape.
  const std::string alphabet(
      "Rem\"'\n\x1a\xff"
      "A1.$ ",
      13);
  // Indexes into the alphabet, counted up like the digits of a number in base 13 with the first
  // one fastest. Lengths 0 to 4 make 1 + 13 + 169 + 2197 + 28561 = 30941 texts.
  std::vector<std::size_t> digits;
  std::string text;
  for (std::size_t length = 0; length <= 4; ++length) {
    digits.assign(length, 0);
    for (;;) {
      text.clear();
      for (std::size_t d : digits) text.push_back(alphabet[d]);
      // By index: names and numbers at capacity 42, names at 3 and numbers at 2, so that even
      // texts this short reach a cut.
      for (const Grammar& grammar : {kGrammars[0], kGrammars[1], kGrammars[4], kGrammars[3]}) {
        expect_same_tokens(text, {}, grammar, "text " + text);
        expect_same_tokens(text, {length / 2}, grammar, "split text " + text);
        // A failed ASSERT leaves only expect_same_tokens, so the loops have to be stopped here, or
        // one fault would be reported for text after text.
        if (::testing::Test::HasFatalFailure()) return;
      }
      // Adds one with carry: a digit that reaches 13 goes back to 0 and the next one steps. When
      // all have wrapped, i reaches length and this length is done; for length 0 that is so at
      // once, after the empty text.
      std::size_t i = 0;
      while (i < length && ++digits[i] == alphabet.size()) digits[i++] = 0;
      if (i == length) break;
    }
  }
}

// Bytes drawn with a bias towards those the grammars treat apart.
std::string random_text(std::mt19937& rng, std::size_t size) {
  // Quotes, apostrophes and line feeds stand twice, so they are drawn twice as often as the others
  // here.
  static const std::string kSpecial = "RrEeMm\"\"''\n\n\r \x1a\xff!#$%&.0123456789:(";
  std::string text;
  // The last piece is added whole, so the text can come out longer than size; callers go by the
  // size of the result.
  while (text.size() < size) {
    std::size_t pick = rng() % 100;
    if (pick < 45) {
      text.push_back(kSpecial[rng() % kSpecial.size()]);
    } else if (pick < 75) {
      text.push_back(static_cast<char>("ABCXYZabcxyz"[rng() % 12]));
    } else if (pick < 78) {
      // a long name around the capacity cut, maybe with a suffix
      std::size_t length = 38 + rng() % 8;
      // Lengths of 38 to 45 lie on both sides of the 41 characters that capacity 42 keeps.
      for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('A' + rng() % 26));
      if (rng() % 2 != 0) text.push_back("$%!#&"[rng() % 5]);
    } else if (pick < 80) {
      text.append("REM");
    } else if (pick < 82) {
      text.append(8 + rng() % 13, ' ');  // indentation
    } else {
      text.push_back(static_cast<char>(rng() % 256));
    }
  }
  return text;
}

TEST(Lexer, AgreesWithTheOracleOnRandomBytes) {
  // A fixed seed, with numbers drawn by remainder and not through a distribution, whose results
  // differ between libraries, so a failing round can be run again.
  std::mt19937 rng(20261222);
  for (int round = 0; round < 1500; ++round) {
    std::string text = random_text(rng, 1 + rng() % 300);
    std::vector<std::size_t> loads;
    for (std::size_t at = 0; at < text.size();) {
      // About a quarter of the loads have 1 to 3 bytes, so that a single fill of the window often
      // runs over several loads; the others go up to 80, well past the longest token.
      std::size_t size = rng() % 4 == 0 ? 1 + rng() % 3 : 1 + rng() % 80;
      loads.push_back(size);
      at += size;
    }
    for (const Grammar& grammar : kGrammars) {
      expect_same_tokens(text, loads, grammar, "round " + std::to_string(round));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A file of several buffer loads read through the input file itself.
TEST(Lexer, AgreesWithTheOracleOnAnInputFileAcrossItsLoads) {
  std::mt19937 rng(1988);
  std::string text;
  while (text.size() < 300000) {
    text += random_text(rng, 200);
    text += "\r\n";
  }
  text.erase(
      std::remove_if(text.begin(), text.end(), [](char c) { return c == '\x1a' || c == '\xff'; }),
      text.end());  // so that the reading goes to the end
  testing::ScratchDir dir;
  dir.write("IN.BAS", text);
  for (const Grammar& grammar : kGrammars) {
    std::vector<Token> expected =
        oracle_tokens(text, grammar.rules, grammar.capacity, text.size() + 3);
    auto file = InputFile::open(dir.file("IN.BAS"));
    ASSERT_NE(file, nullptr);
    // The lexer keeps a reference to the file and may read ahead of its tokens, so the file must
    // outlive it and cannot be shared.
    Lexer<InputFile> lexer(*file, grammar.rules, grammar.capacity);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      Lexeme token = lexer.next();
      // The parentheses keep the comma inside the braces from splitting the macro's arguments.
      ASSERT_EQ((Token{token.kind, std::string(token.text)}), expected[i])
          << "token " << i << " (" << grammar.name << ")";
    }

    // Opened anew, as the first lexer has read its file to the end.
    auto again = InputFile::open(dir.file("IN.BAS"));
    ASSERT_NE(again, nullptr);
    Lexer<InputFile> kept(*again, grammar.rules, grammar.capacity);
    std::size_t count = 0;
    // Walks the full list and calls next_kept() only where a kept token is due, so one that the
    // lexer loses or adds shows up at the next comparison.
    for (const Token& want : expected) {
      if (want.kind != grammar.rules.long_class && want.kind != class_line_end &&
          want.kind != class_end) {
        continue;
      }
      Lexeme token = kept.next_kept();
      ASSERT_EQ((Token{token.kind, std::string(token.text)}), want)
          << "kept token " << count << " (" << grammar.name << ")";
      ++count;
    }
  }
}

}  // namespace
}  // namespace tarvelin
