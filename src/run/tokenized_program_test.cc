#include "run/tokenized_program.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "run/keyword_tokens.h"
#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

using testing::read_fixture;
using namespace std::string_view_literals;

// A tokenized file of lines {number, text bytes}, links as the interpreter
// sets them, the end link and a Ctrl-Z.
std::string tokenized(std::initializer_list<std::pair<unsigned, std::string_view>> lines) {
  std::string file = "\xff";
  unsigned address = 0x126f;
  for (const auto& [number, text] : lines) {
    address += static_cast<unsigned>(text.size()) + 5;
    for (unsigned v : {address, number}) {
      file += static_cast<char>(v & 0xff);
      file += static_cast<char>(v >> 8 & 0xff);
    }
    file.append(text);
    file += '\0';
  }
  file.append("\0\0\x1a", 3);
  return file;
}

// The bytes written in hex, two digits each, blanks between.
std::string from_hex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Each row one line, as the interpreter's own tokenizer stores it or could;
// the text is what its text save lists for it.
TEST(TokenizedListing, ListsEachLineAsTheTextSave) {
  struct Row {
    const char* name;
    const char* hex;  // the bytes of the line's text
    std::string_view text;
  } rows[] = {
      // clang-format off
      // Blanks around keywords where they would join names and numbers.
      {"tight FOR loop", "82 49 E7 12 CC 1B 3A 83 49",
       "FOR I=1 TO 10:NEXT I"},
      {"GOTO after THEN", "8B 41 CD 89 0E 0A 00",
       "IF A THEN GOTO 10"},
      {"keyword after a closing quote", "91 22 41 22 81",
       "PRINT\"A\"END"},
      {"keyword before a bracket", "58 E7 FF 85 28 59 29",
       "X=INT(Y)"},
      {"FN and USR run into the name", "58 E7 D1 41 28 31 29 E9 D0 11",
       "X=FNA(1)+USR0"},
      {"keyword after a keyword", "91 CE 12 29 9D D7 22 23 22",
       "PRINT TAB(1)LPRINT USING\"#\""},
      {"tab after a keyword", "91 09 58",
       "PRINT \x09X"},
      {"operators take no blanks", "58 E7 41 EE 42 EF 43 E9 44 EA 45 EB 46 EC 47 ED 48 F4 49 F3 4A",
       "X=A AND B OR C+D-E*F/G^H\\I MOD J"},
      {"number before a keyword", "8B 58 E7 1D 00 00 40 81 CD 0E 14 00",
       "IF X=1.5 THEN 20"},
      // Tokens that hide the bytes stored with them.
      {"ELSE hides its colon", "8B 58 CD 0E 0A 00 20 3A A1 20 0E 14 00",
       "IF X THEN 10 ELSE 20"},
      {"ELSE right after a line number", "8B 58 CD 0E 0A 00 3A A1 0E 14 00",
       "IF X THEN 10ELSE 20"},
      {"apostrophe hides its colon and REM", "58 E7 12 3A 8F D9 20 6E 6F 74 65",
       "X=1' note"},
      {"apostrophe alone", "58 E7 12 D9 6E 6F 74 65",
       "X=1 'note"},
      {"WHILE hides its plus", "B1 E9 58 E8 13",
       "WHILEX<2"},
      {"two-byte tokens", "41 24 E7 FF 81 28 42 24 2C 12 29 E9 FE 8D E9 FD 84 28 11 29",
       "A$=LEFT$(B$,1)+DATE$+MKI$(0)"},
      // Numbers.
      {"octal, hex, line number and pointer", "91 0B 0F 00 2C 0C FF FF 2C 0E F9 FF 2C 0D 0A 00",
       "PRINT &O17,&HFFFF,65529,10"},
      {"small, one-byte and two-byte integers", "91 0F 0A 2C 0F FF 2C 1C 00 80 2C 1C FF 7F 2C 11 2C 1B",
       "PRINT 10,255,-32768,32767,0,10"},
      {"single and double", "91 1D 00 00 40 81 2C 1F 00 00 00 00 00 00 20 82",
       "PRINT 1.5,2.5#"},
      // Text kept as stored.
      {"REM keeps token bytes", "8F 20 81 82 22",
       "REM \x81\x82\""},
      {"high bytes in a string", "91 22 80 FF 81 22 81",
       "PRINT\"\x80\xFF\x81\"END"},
      {"unterminated string", "91 22 6F 70 65 6E 20 81",
       "PRINT\"open \x81"},
      // The interpreter stores DATA as typed; the emulator would list the 0x81
      // outside the quotes as END.
      {"DATA as typed", "84 20 31 2C 81 78 2C 22 61 3A 62 22 3A 91",
       "DATA 1,\x81x,\"a:b\":PRINT"},
      // clang-format on
  };
  for (const Row& row : rows) {
    TokenizedListing listing = list_tokenized_program(tokenized({{10, from_hex(row.hex)}}));
    ASSERT_TRUE(listing.ok) << row.name << ": " << listing.damage << " at " << listing.offset;
    EXPECT_EQ(listing.text, "10 " + std::string(row.text) + "\r\n\x1a") << row.name;
  }
}

// The blank after the line number, and line feeds within a line.
TEST(TokenizedListing, LineShapes) {
  struct Row {
    const char* name;
    std::string_view bytes;
    std::string_view line;
  } rows[] = {
      {"text starting with a tab takes no blank", "\t\x91", "10\tPRINT"},
      {"text starting with a blank keeps it", " \x91", "10  PRINT"},
      {"empty text", "", "10 "},
      {"line feed in a statement", "A\nB", "10 A\n\rB"},
      {"line feed in DATA", "\x84 a\nb", "10 DATA a\n\rb"},
      {"line feed in a string", "\x91\"a\nb\"", "10 PRINT\"a\nb\""},
      {"line feed in a remark", "\x8f a\nb", "10 REM a\nb"},
  };
  for (const Row& row : rows) {
    TokenizedListing listing = list_tokenized_program(tokenized({{10, row.bytes}}));
    ASSERT_TRUE(listing.ok) << row.name << ": " << listing.damage;
    EXPECT_EQ(listing.text, std::string(row.line) + "\r\n\x1a") << row.name;
  }
}

TEST(TokenizedListing, EmptyProgramIsACtrlZ) {
  TokenizedListing listing = list_tokenized_program(std::string("\xff\0\0\x1a", 4));
  ASSERT_TRUE(listing.ok);
  EXPECT_EQ(listing.text, "\x1a");
}

// The fixtures as the emulator saved them both ways.
const char* const kFixtures[] = {"tokenized_keywords", "tokenized_numbers", "tokenized_text",
                                 "tokenized_tight"};

TEST(TokenizedListing, FixturesListAsTheirTextSaves) {
  for (const char* name : kFixtures) {
    std::string file = read_fixture(std::string(name) + ".tok");
    TokenizedListing listing = list_tokenized_program(file);
    ASSERT_TRUE(listing.ok) << name << ": " << listing.damage << " at " << listing.offset;
    EXPECT_EQ(listing.text, read_fixture(std::string(name) + ".asc")) << name;
  }
}

// So that the test above covers the whole keyword table.
TEST(TokenizedListing, FixturesHoldEveryKeywordToken) {
  std::string all;
  for (const char* name : kFixtures) all += read_fixture(std::string(name) + ".tok");
  auto check = [&all](const std::array<std::string_view, 128>& table, std::string prefix) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i].empty()) continue;
      std::string token = prefix + static_cast<char>(0x80 + i);
      EXPECT_NE(all.find(token), std::string::npos) << "no fixture holds " << table[i];
    }
  };
  check(keyword_tokens.one_byte, "");
  check(keyword_tokens.prefix_fd, "\xfd");
  check(keyword_tokens.prefix_fe, "\xfe");
  check(keyword_tokens.prefix_ff, "\xff");
}

// Damaged files: no listing, the offset of the damage and what it is.
TEST(TokenizedListing, DamagedFilesNameTheOffset) {
  const std::string good = tokenized({{10, "\x91"}, {20, "\x81"}});  // 10 PRINT / 20 END
  struct Row {
    const char* name;
    std::string file;
    std::size_t offset;
    const char* damage;
  } rows[] = {
      {"file ends inside the first link", std::string("\xff\x10", 2), 1,
       "the file ends inside a line link"},
      // Found by the fuzz target: the damage was placed at the end of the file.
      {"file ends after the first link", std::string("\xff\xb8\x12", 3), 1,
       "the file ends after a line link"},
      {"file ends inside a line number", std::string("\xff\x10\x12\x0a", 4), 3,
       "the file ends inside a line number"},
      {"line without its 0 byte", tokenized({{10, "\x91"}}).substr(0, 6), 1,
       "the line that starts here has no end before the end of the file"},
      {"file cut inside the second line", good.substr(0, 10), 7,
       "a line link points past the end of the file"},
      {"cut inside a number", std::string("\xff\x10\x12\x0a\x00\x1d\x00\x00", 8), 5,
       "a number runs past the end of the file"},
      {"the 0 byte inside a number is no line end",
       std::string("\xff\x10\x12\x0a\x00\x0e\x0a\x00", 8), 1,
       "the line that starts here has no end before the end of the file"},
      {"unknown one-byte token", tokenized({{10, "A\x80"}}), 6, "unknown token 0x80"},
      {"unknown two-byte token", tokenized({{10, "\xfe\xa2"}}), 5, "unknown token 0xFE 0xA2"},
      {"prefix at the end of the line", tokenized({{10, "\xff"}}), 5,
       "a two-byte token is cut short by the end of its line"},
      {"line numbers that go down", tokenized({{20, "\x91"}, {10, "\x81"}}), 9,
       "line 10 does not follow line 20"},
      {"a line number twice", tokenized({{10, "\x91"}, {10, "\x81"}}), 9,
       "line 10 does not follow line 10"},
      {"link past the end",
       tokenized({{10, "\x91"}, {20, "\x81"}, {30, "\x90"}}).replace(7, 2, "\xff\x7f"), 7,
       "a line link points past the end of the file"},
  };
  for (const Row& row : rows) {
    TokenizedListing listing = list_tokenized_program(row.file);
    EXPECT_FALSE(listing.ok) << row.name;
    EXPECT_EQ(listing.text, "") << row.name;
    EXPECT_EQ(listing.offset, row.offset) << row.name;
    EXPECT_EQ(listing.damage, row.damage) << row.name;
  }
}

// Files that end early but whole: the end link missing, or only a Ctrl-Z.
TEST(TokenizedListing, MissingEndLinkEndsTheProgram) {
  std::string whole = tokenized({{10, "\x91"}});
  std::string lines = whole.substr(0, whole.size() - 3);
  for (const std::string& file : {lines, lines + "\x1a"}) {
    TokenizedListing listing = list_tokenized_program(file);
    ASSERT_TRUE(listing.ok) << file.size() << ": " << listing.damage;
    EXPECT_EQ(listing.text, "10 PRINT\r\n\x1a") << file.size();
  }
}

TEST(ProgramForm, FirstByteNamesTheForm) {
  EXPECT_EQ(program_form(0xFF), ProgramForm::tokenized);
  EXPECT_EQ(program_form(0xFE), ProgramForm::protected_program);
  EXPECT_EQ(program_form(0xFD), ProgramForm::memory_image);
  EXPECT_EQ(program_form(0xFC), ProgramForm::quickbasic_binary);
  for (int b : {-1, 0, 0x31, 0x1A, 0x80, 0xFB}) EXPECT_EQ(program_form(b), ProgramForm::text) << b;
}

}  // namespace
}  // namespace tarvelin
