// The token readers on a buffered source against the byte-by-byte reader.
#include "xref/buffered_token.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/input_file.h"
#include "tests/support/fake_environment.h"
#include "tests/support/tool_runner.h"
#include "xref/number_reader.h"
#include "xref/test_token.h"
#include "xref/token_reader.h"

namespace tarvelin {
namespace {

// A text in memory served in buffer loads of the given sizes, as a file
// comes in; after the last size the rest comes in one load.
class ChunkedBytes {
 public:
  ChunkedBytes(std::string_view text, std::vector<std::size_t> loads)
      : text_(text), loads_(std::move(loads)) {}

  int get_byte() {
    if (pos_ == end_ && !load()) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
  }
  std::string_view buffered() const { return text_.substr(pos_, end_ - pos_); }
  void skip(std::size_t n) { pos_ += n; }

 private:
  bool load() {
    if (end_ == text_.size()) return false;
    std::size_t size = next_ < loads_.size() ? loads_[next_++] : text_.size();
    end_ += std::min(std::max<std::size_t>(size, 1), text_.size() - end_);
    return true;
  }

  std::string_view text_;
  std::vector<std::size_t> loads_;
  std::size_t next_ = 0, pos_ = 0, end_ = 0;
};

static_assert(BufferedBytes<ChunkedBytes>);
static_assert(BufferedBytes<InputFile>);
static_assert(!BufferedBytes<StringBytes>);

// Reads count tokens (enough to run past the end of any text of fewer bytes,
// which checks the reading after an end too) and what went to the error stream.
template <typename Bytes, typename Read>
std::vector<Token> tokens_of(Bytes& bytes, std::size_t count, Read read, std::string& errors) {
  testing::FakeEnvironment env;
  std::vector<Token> tokens;
  {
    Console console(env);
    CharSource<Bytes> source(bytes, console);
    std::string token = "left over";
    for (std::size_t i = 0; i < count; ++i) {
      std::int16_t kind = read(source, token);
      tokens.push_back({kind, token});
    }
  }
  errors = env.err;
  return tokens;
}

struct Reading {
  const char* name;
  const TokenRules& rules;
  std::uint16_t capacity;
};

// The tokens of text read byte by byte, and read from loads of the given sizes.
void expect_same_tokens(std::string_view text, const std::vector<std::size_t>& loads,
                        const Reading& reading, const std::string& what) {
  std::size_t count = text.size() + 3;
  std::string plain_errors, buffered_errors;
  StringBytes plain{text};
  auto plain_tokens = tokens_of(
      plain, count,
      [&](CharSource<StringBytes>& source, std::string& token) {
        return read_token_by_bytes(source, token, reading.capacity, reading.rules);
      },
      plain_errors);
  ChunkedBytes chunked(text, loads);
  auto buffered_tokens = tokens_of(
      chunked, count,
      [&](CharSource<ChunkedBytes>& source, std::string& token) {
        return read_token(source, token, reading.capacity, reading.rules);
      },
      buffered_errors);
  ASSERT_EQ(plain_tokens, buffered_tokens) << what << " (" << reading.name << ")";
  EXPECT_EQ(plain_errors, "") << what;
  EXPECT_EQ(buffered_errors, "") << what;

  // The tokens that the cross-reference keeps, the others passed over.
  std::vector<Token> kept;
  for (const Token& token : plain_tokens) {
    if (token.kind == reading.rules.long_class || token.kind == class_line_end ||
        token.kind == class_end) {
      kept.push_back(token);
    }
  }
  std::string kept_errors;
  ChunkedBytes again(text, loads);
  auto kept_tokens = tokens_of(
      again, kept.size(),
      [&](CharSource<ChunkedBytes>& source, std::string& spare) {
        KeptToken token = read_kept_token(source, spare, reading.capacity, reading.rules);
        std::string copy(token.text);  // the view may be of spare
        spare = copy;
        return token.kind;
      },
      kept_errors);
  ASSERT_EQ(kept, kept_tokens) << what << " (" << reading.name << ", kept tokens)";
  EXPECT_EQ(kept_errors, "") << what;

  // The reading of /l gives the values of the same numbers and the same line ends.
  if (reading.rules != kNumberRules) return;
  std::vector<std::int32_t> expected_values;  // a value, or -1 for a line end
  for (const Token& token : kept) {
    if (token.kind == class_end) break;
    expected_values.push_back(token.kind == class_line_end ? -1 : number_value(token.text));
  }
  std::vector<std::int32_t> values;
  testing::FakeEnvironment env;
  {
    Console console(env);
    ChunkedBytes numbers(text, loads);
    CharSource<ChunkedBytes> source(numbers, console);
    std::string spare;
    read_numbers(
        source, spare, reading.capacity, [&](std::uint16_t value) { values.push_back(value); },
        [&] { values.push_back(-1); });
  }
  ASSERT_EQ(expected_values, values) << what << " (" << reading.name << ", number values)";
  EXPECT_EQ(env.err, "") << what;
}

const Reading kReadings[] = {
    {"names, capacity 42", kNameRules, 42},  {"numbers, capacity 42", kNumberRules, 42},
    {"names, capacity 1", kNameRules, 1},    {"numbers, capacity 2", kNumberRules, 2},
    {"names, capacity 3", kNameRules, 3},    {"names, capacity 0", kNameRules, 0},
    {"numbers, capacity 1", kNumberRules, 1}, {"numbers, capacity 0", kNumberRules, 0},
};

const std::string k45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";

// Each text split into two loads at every point, and in loads of one byte.
TEST(BufferedTokens, AgreeAtEveryLoadBoundary) {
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
    for (const Reading& reading : kReadings) {
      for (std::size_t split = 0; split <= text.size(); ++split) {
        expect_same_tokens(text, {split}, reading, "split at " + std::to_string(split) + ": " + text);
      }
      expect_same_tokens(text, std::vector<std::size_t>(text.size(), 1), reading,
                         "one byte a load: " + text);
    }
  }
}

// Bytes drawn with a bias towards those the rules treat apart.
std::string random_text(std::mt19937& rng, std::size_t size) {
  static const std::string kSpecial = "RrEeMm\"\"''\n\n\r \x1a\xff!#$%&.0123456789:(";
  std::string text;
  while (text.size() < size) {
    std::size_t pick = rng() % 100;
    if (pick < 45) {
      text.push_back(kSpecial[rng() % kSpecial.size()]);
    } else if (pick < 75) {
      text.push_back(static_cast<char>("ABCXYZabcxyz"[rng() % 12]));
    } else if (pick < 78) {
      // a long name around the capacity cut, maybe with a suffix
      std::size_t length = 38 + rng() % 8;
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

TEST(BufferedTokens, AgreeOnRandomBytes) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 1500; ++round) {
    std::string text = random_text(rng, 1 + rng() % 300);
    std::vector<std::size_t> loads;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t size = rng() % 4 == 0 ? 1 + rng() % 3 : 1 + rng() % 80;
      loads.push_back(size);
      at += size;
    }
    for (const Reading& reading : kReadings) {
      expect_same_tokens(text, loads, reading, "round " + std::to_string(round));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A file of several buffer loads read through the input file itself.
TEST(BufferedTokens, AgreeOnAnInputFileAcrossItsLoads) {
  std::mt19937 rng(1988);
  std::string text;
  while (text.size() < 300000) {
    text += random_text(rng, 200);
    text += "\r\n";
  }
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return c == '\x1a' || c == '\xff'; }),
             text.end());  // so that the reading goes to the end
  testing::ScratchDir dir;
  dir.write("IN.BAS", text);
  for (const Reading& reading : kReadings) {
    std::string plain_errors, file_errors;
    StringBytes plain{text};
    auto plain_tokens = tokens_of(
        plain, text.size() + 3,
        [&](CharSource<StringBytes>& source, std::string& token) {
          return read_token_by_bytes(source, token, reading.capacity, reading.rules);
        },
        plain_errors);
    auto file = InputFile::open(dir.file("IN.BAS"));
    ASSERT_NE(file, nullptr);
    auto file_tokens = tokens_of(
        *file, text.size() + 3,
        [&](CharSource<InputFile>& source, std::string& token) {
          return read_token(source, token, reading.capacity, reading.rules);
        },
        file_errors);
    ASSERT_EQ(plain_tokens.size(), file_tokens.size());
    for (std::size_t i = 0; i < plain_tokens.size(); ++i) {
      ASSERT_EQ(plain_tokens[i], file_tokens[i]) << "token " << i << " (" << reading.name << ")";
    }
    EXPECT_EQ(plain_errors + file_errors, "");
  }
}

}  // namespace
}  // namespace tarvelin
