/*
 * Checks the command-line rules, mostly through tables of named rows; a failing row prints its
 * name and the loop carries on with the rest. The count limits and the parameter parsing depend on
 * the real job table, so a change to a job's letter, its number of parameter words or its reader
 * shows up here. Outside the prefix rows the words are given as capitals, as the code under test
 * expects from its caller.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelin {
namespace {

// The text is upper-cased before the comparison but the prefix is not, so "help" against "help"
// compares H with h and fails. An empty prefix matches because there is no letter to differ.
TEST(PrefixMatch, ComparesTheTextUpperCased) {
  struct Row {
    const char* name;
    std::string_view text, prefix;
    bool expected;
  } rows[] = {
      {"longer text", "HELPME", "HELP", true},
      {"equal", "HELP", "HELP", true},
      {"lower case text", "help", "HELP", true},
      {"mixed case text", "HelpMe", "HELP", true},
      {"shorter text", "HEL", "HELP", false},
      {"empty text", "", "HELP", false},
      {"empty prefix", "ANY", "", true},
      {"prefix not at the start", "/HELP", "HELP", false},
      {"a lower-case prefix never matches letters", "help", "help", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(prefix_match(row.text, row.prefix), row.expected) << row.name;
  }
}

// The scan skips characters that belong to no job: in HELP, H and E are passed over and L is
// taken, and in /SR the S wins because it comes first.
TEST(ModeLetter, IsTheFirstOfTheNineLettersWhereverItStands) {
  struct Row {
    const char* name;
    std::string_view word;
    char expected;
  } rows[] = {
      {"slash", "/A", 'A'},
      {"bare letter", "A", 'A'},
      {"dash", "-A", 'A'},
      {"word", "ADD", 'A'},
      {"HELP gives L", "HELP", 'L'},
      {"later letter", "/ZZX", 'X'},
      {"first of two", "/SR", 'S'},
      {"after a digit", "/1D", 'D'},
      {"none", "/Z", ' '},
      {"question mark", "?", ' '},
      {"empty", "", ' '},
      {"every letter", "/I", 'I'},
      {"K", "/K", 'K'},
      {"R", "/R", 'R'},
      {"V", "/V", 'V'},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(mode_letter(row.word), row.expected) << row.name;
  }
}

TEST(CheckArguments, FollowsTheArgumentCountTable) {
  using enum ArgumentCheck;
  struct Row {
    const char* name;
    std::size_t count;
    char mode;
    std::string_view first;
    ArgumentCheck expected;
  } rows[] = {
      {"none", 0, ' ', "", usage_only},
      {"question mark", 1, ' ', "?", help},
      {"HELP", 1, 'L', "HELP", help},
      {"HELPME", 1, 'L', "HELPME", help},
      {"HELP and one more word", 2, 'L', "HELP", help},
      {"question mark and one more word", 2, ' ', "?", help},
      {"two question marks", 1, ' ', "??", not_enough},
      {"slash question mark", 1, ' ', "/?", not_enough},
      {"slash HELP", 1, 'L', "/HELP", not_enough},
      {"option and input only", 2, 'A', "/A", not_enough},
      {"option only", 1, 'A', "/A", not_enough},
      {"three, no letter", 3, ' ', "/Z", go_on},
      {"three, HELP", 3, 'L', "HELP", go_on},
      {"three, A", 3, 'A', "/A", go_on},
      {"four, A", 4, 'A', "/A", too_many},
      {"four, no letter", 4, ' ', "/Z", too_many},
      {"four, I", 4, 'I', "/I", go_on},
      {"five, I", 5, 'I', "/I", go_on},
      {"four, R", 4, 'R', "/R", go_on},
      {"five, R", 5, 'R', "/R", go_on},
      {"six, I", 6, 'I', "/I", too_many},
      {"six, R", 6, 'R', "/R", go_on},
      {"eight, R", 8, 'R', "/R", go_on},
      {"nine, R", 9, 'R', "/R", too_many},
      {"twenty, R", 20, 'R', "/R", too_many},
      {"five, S", 5, 'S', "/S", too_many},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(check_arguments(row.count, row.mode, row.first), row.expected) << row.name;
  }
}

// The first four words, program name included, are left out of the result. "1", "2" and "3" fuse
// into the single number 123, so the commas between fields have to be typed.
TEST(JoinParameters, JoinsArgumentsFourOnwardWithNothingBetween) {
  EXPECT_EQ(join_parameters({"TARVELIN", "/R", "IN", "OUT"}), "");
  EXPECT_EQ(join_parameters({"TARVELIN", "/R", "IN", "OUT", "100,", "20,", "10"}), "100,20,10");
  EXPECT_EQ(join_parameters({"TARVELIN", "/R", "IN", "OUT", "1", "2", "3"}), "123");
  // No limit on the length.
  std::string long_word(100, '9');
  EXPECT_EQ(join_parameters({"TARVELIN", "/R", "IN", "OUT", long_word, ",", long_word}),
            long_word + "," + long_word);
}

// Fields are told apart by commas alone, so ",,5" sets just the increment. Values are cut to 16
// unsigned bits: 70000 - 65536 = 4464, 65536 gives 0 and -1 gives 65535.
TEST(ParseParameters, ReadsTheRenumberFields) {
  struct Row {
    const char* name;
    std::string_view text;
    std::uint16_t new_start, old_start, increment;
  } rows[] = {
      {"three fields", "100,20,10", 100, 20, 10},
      {"words run together", "123", 123, 0, 0},
      {"nothing", "", 0, 0, 0},
      {"increment only", ",,5", 0, 0, 5},
      {"new number only", "500", 500, 0, 0},
      {"old number only", ",20", 0, 20, 0},
      {"a fourth field is not read", "1,2,3,4", 1, 2, 3},
      {"blanks and signs", " +5,\t6 ,-1", 5, 6, 65535},
      {"low 16 bits", "70000,65536,65535", 4464, 0, 65535},
      {"letters give 0", "A,5,B", 0, 5, 0},
      {"digits stop at a letter", "10A,2", 10, 2, 0},
  };
  for (const auto& row : rows) {
    RunParameters p = parse_parameters('R', row.text);
    EXPECT_EQ(p.new_start, row.new_start) << row.name;
    EXPECT_EQ(p.old_start, row.old_start) << row.name;
    EXPECT_EQ(p.increment, row.increment) << row.name;
  }
}

// An absent first field keeps the default of 3 blanks, whereas a letter there reads as 0. The
// value is kept as signed 16 bits, so 40000 becomes 40000 - 65536 = -25536.
TEST(ParseParameters, ReadsTheIndentFields) {
  struct Row {
    const char* name;
    std::string_view text;
    std::int16_t indent_spaces;
    bool x_option;
  } rows[] = {
      {"nothing", "", 3, false},
      {"X only", ",X", 3, true},
      {"spaces and X", "4,X", 4, true},
      {"zero", "0", 0, false},
      {"no comma before X", "4X", 4, false},
      {"other letter", "4,Y", 4, false},
      {"comma at the end", "4,", 4, false},
      {"X after a blank", "4, X", 4, false},
      {"X after the second comma", "4,,X", 4, false},
      {"X and more", "2,XY", 2, true},
      {"letter first gives 0", "X", 0, false},
      {"negative", "-2", -2, false},
      {"low 16 bits, signed", "40000", -25536, false},
  };
  for (const auto& row : rows) {
    RunParameters p = parse_parameters('I', row.text);
    EXPECT_EQ(p.indent_spaces, row.indent_spaces) << row.name;
    EXPECT_EQ(p.x_option, row.x_option) << row.name;
  }
}

// The text would be valid for R, yet these jobs must ignore it; the blank stands for having no job
// at all.
TEST(ParseParameters, OtherModesKeepTheDefaults) {
  for (char mode : {'A', 'D', 'K', 'L', 'S', 'V', 'X', ' '}) {
    RunParameters p = parse_parameters(mode, "100,20,10");
    EXPECT_EQ(p.new_start, 0) << mode;
    EXPECT_EQ(p.old_start, 0) << mode;
    EXPECT_EQ(p.increment, 0) << mode;
    EXPECT_EQ(p.indent_spaces, 3) << mode;
    EXPECT_FALSE(p.x_option) << mode;
  }
}

}  // namespace
}  // namespace tarvelin
