#include "run/input_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/tool_runner.h"

namespace tarvelin {
namespace {

// What reading by lines must give: pieces up to and including each line feed,
// none longer than max.
std::vector<std::string> split_lines(std::string_view bytes, std::size_t max = kMaxLineRead) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? bytes.size() : lf + 1;
    if (end - pos > max) end = pos + max;
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
  }
  return lines;
}

std::vector<std::string> read_lines(InputFile& in) {
  std::vector<std::string> lines;
  std::string_view line;
  while (in.next_line(line)) lines.emplace_back(line);
  return lines;
}

// A program of n lines whose lengths (line feed included) cycle through the
// given ones, with NULs, carriage returns and high bytes among the letters.
std::string program(std::size_t n, const std::vector<std::size_t>& lengths) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t length = lengths[i % lengths.size()];
    for (std::size_t k = 0; k + 1 < length; ++k) {
      static constexpr char kFill[] = {'A', ' ', '\0', '\r', '\xE9', '7', '"'};
      bytes.push_back(kFill[(i + k) % sizeof kFill]);
    }
    bytes.push_back('\n');
  }
  return bytes;
}

TEST(InputFile, LinesComeInPiecesAcrossEveryBufferBoundary) {
  struct Row {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"empty file", ""},
      {"no line end", "10 PRINT"},
      {"empty lines", std::string(3000, '\n')},
      {"short lines past two buffers", program(30000, {1, 2, 9, 51, 64, 65, 130})},
      {"lines at the piece limit", program(1000, {256, 257, 258, 259})},
      {"long lines", program(400, {600, 1, 1025, 5000})},
      {"one line longer than a buffer", program(2, {200000})},
      {"last line without an end", program(2000, {70, 3}) + std::string(300, 'X')},
      {"line ends only", std::string(70000, '\n') + "10"},
  };
  testing::ScratchDir dir;
  for (const Row& row : rows) {
    dir.write("P.BAS", row.bytes);
    auto in = InputFile::open(dir.file("P.BAS"));
    ASSERT_NE(in, nullptr);
    std::vector<std::string> expected = split_lines(row.bytes);
    EXPECT_EQ(read_lines(*in), expected) << row.name;
    in->rewind();
    EXPECT_EQ(read_lines(*in), expected) << row.name << ", read again";
  }
}

// The first byte is looked at when the input is opened; a pass that then
// rewinds, after a few lines or after all of them, reads every line again.
TEST(InputFile, RewindAfterALookAtTheFirstByte) {
  struct Row {
    const char* name;
    std::string bytes;
    std::size_t lines_first;  // read before the rewind
  } rows[] = {
      {"empty file", "", 0},
      {"rewind at once", program(500, {20, 7}), 0},
      {"rewind within the first load", program(500, {20, 7}), 100},
      {"rewind after every line", program(500, {20, 7}), 500},
      {"rewind past the first load", program(30000, {9, 51, 130}), 20000},
      {"one line longer than a buffer", program(2, {200000}), 1},
  };
  testing::ScratchDir dir;
  for (const Row& row : rows) {
    dir.write("P.BAS", row.bytes);
    auto in = InputFile::open(dir.file("P.BAS"));
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->peek_first_byte(),
              row.bytes.empty() ? -1 : static_cast<unsigned char>(row.bytes[0]))
        << row.name;
    std::vector<std::string> expected = split_lines(row.bytes);
    std::string_view line;
    for (std::size_t i = 0; i < row.lines_first; ++i) {
      ASSERT_TRUE(in->next_line(line)) << row.name;
      ASSERT_EQ(line, expected[i]) << row.name << ", line " << i;
    }
    in->rewind();
    EXPECT_EQ(read_lines(*in), expected) << row.name;
    in->rewind();
    EXPECT_EQ(read_lines(*in), expected) << row.name << ", read again";
  }
}

// A tokenized program is read whole and then its listing in its place.
TEST(InputFile, ReadsTextInPlaceOfTheFile) {
  testing::ScratchDir dir;
  const std::string bytes = program(3000, {30, 200});
  dir.write("P.BAS", bytes);
  auto in = InputFile::open(dir.file("P.BAS"));
  ASSERT_NE(in, nullptr);
  in->peek_first_byte();
  EXPECT_EQ(in->read_all(), bytes);
  const std::string text = program(4000, {70, 3, 300});
  in->read_text_instead(text);
  EXPECT_EQ(read_lines(*in), split_lines(text));
  in->rewind();
  EXPECT_EQ(read_lines(*in), split_lines(text));
}

TEST(InputFile, ByteReadsBetweenLinesMoveTheNextLine) {
  std::string bytes = program(5000, {40, 3, 90});
  testing::ScratchDir dir;
  dir.write("P.BAS", bytes);
  auto in = InputFile::open(dir.file("P.BAS"));
  ASSERT_NE(in, nullptr);
  // Alternately a line and a few single bytes, which may pass line ends.
  std::size_t pos = 0;
  std::string_view line;
  for (std::size_t round = 0; pos < bytes.size(); ++round) {
    ASSERT_TRUE(in->next_line(line));
    std::string expected = split_lines(std::string_view(bytes).substr(pos))[0];
    ASSERT_EQ(line, expected) << "at byte " << pos;
    pos += expected.size();
    for (std::size_t k = 0; k < round % 97 && pos < bytes.size(); ++k, ++pos) {
      ASSERT_EQ(in->get_byte(), static_cast<unsigned char>(bytes[pos]));
    }
  }
  EXPECT_FALSE(in->next_line(line));
}

}  // namespace
}  // namespace tarvelin
