#include "text/byte_tricks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace tarvelin::bytes {
namespace {

// Words that hold every byte value in every place, beside bytes that differ
// from it in one bit (where a carry from one byte into the next would show).
TEST(ByteTricks, WordTestsAgreeWithTheirTwins) {
  std::mt19937_64 random(19);
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned place = 0; place < 8; ++place) {
      for (int round = 0; round < 8; ++round) {
        std::uint64_t word = random();
        word &= ~(std::uint64_t{0xFF} << (8 * place));
        word |= std::uint64_t{value} << (8 * place);
        if (round % 2 == 1 && place + 1 < 8) {
          const std::uint64_t near = value ^ (1u << (round % 8));
          word = (word & ~(std::uint64_t{0xFF} << (8 * (place + 1)))) | near << (8 * (place + 1));
        }
        for (char c : {'\0', ' ', '\t', '"', '\n', '\x1a', '\x7f', '\x80', '\xff',
                       static_cast<char>(value)}) {
          ASSERT_EQ(bytes_equal(word, c), bytes_equal_plain(word, c))
              << std::hex << word << " " << int{c};
          const std::uint64_t others = bytes_other_than(word, c);
          const std::uint64_t same = bytes_equal_plain(word, c);
          if (others != 0) {
            // The first byte that differs is the first not marked the same.
            std::size_t first = 0;
            while ((same >> (8 * first) & 0x80) != 0) ++first;
            ASSERT_EQ(first_marked(others), first) << std::hex << word << " " << int{c};
          } else {
            ASSERT_EQ(same, kHighs);
          }
        }
        for (std::string_view upper : {"IF", "THEN", "ELSE", "SELECT", "FUNCTION", "END", "W"}) {
          ASSERT_EQ(equal_letters(word, upper), equal_letters_plain(word, upper))
              << std::hex << word << " " << upper;
        }
      }
    }
  }
  // A short word is the bytes there and NULs after them.
  for (std::size_t size = 0; size < 8; ++size) {
    char padded[8] = {};
    const std::string text = "\x80 Ab\"\t\xff\x01";
    text.copy(padded, size);
    ASSERT_EQ(load_short_word(text.data(), size), load_word(padded)) << size;
  }
  // The letters themselves, in every mix of cases, and their neighbours in the code table.
  const std::string_view upper = "FUNCTION";
  for (unsigned cases = 0; cases < 256; ++cases) {
    for (char twist : {'\0', '@', '[', '`', '{', '\x80', '\xc6'}) {
      std::string text(upper);
      for (unsigned i = 0; i < 8; ++i) {
        if ((cases >> i & 1) != 0) text[i] = static_cast<char>(text[i] | 0x20);
      }
      if (twist != '\0') text[cases % 8] = twist;
      const std::uint64_t word = load_word(text.data());
      ASSERT_EQ(equal_letters(word, upper), equal_letters_plain(word, upper)) << text;
      ASSERT_EQ(equal_letters(word, upper), twist == '\0') << text;
    }
  }
}

// Every test of sixteen bytes at once gives, for every byte, what the plain
// block gives: random blocks over all byte values and over the characters
// the scans look for, and every length of a short load.
TEST(ByteTricks, BlockTestsAgreeWithThePlainBlock) {
  std::mt19937 random(1988);
  const std::string_view wanted =
      std::string_view("\t\n\v\f\r \"'\x1a:ACDEFGHLNORSTUWacdefghlnorstuw@`\x80\xff\0", 41);
  char text[48];
  for (int round = 0; round < 40000; ++round) {
    for (char& c : text) {
      c = round % 2 == 0 ? static_cast<char>(random()) : wanted[random() % wanted.size()];
    }
    const std::size_t length = 1 + random() % 16;
    const PlainBlock plain = PlainBlock::load(text + 1);
    const PlainBlock plain_short = PlainBlock::load_short(text + 1, length);
    const Block block = Block::load(text + 1);
    const Block block_short = Block::load_short(text + 1, length);
    const char c = wanted[random() % wanted.size()];
    const char first = wanted[random() % wanted.size()];
    const char last = static_cast<char>(static_cast<unsigned char>(first) +
                                        random() % (256 - static_cast<unsigned char>(first)));
    auto tests = [&](const auto& b) {
      return std::array<unsigned, 8>{
          b.equal(c).bits(),
          b.next().equal(c).bits(),
          b.folded().equal(static_cast<char>(c | 0x20)).bits(),
          b.within(first, last).bits(),
          (b.equal(c) | b.equal(first)).bits(),
          (b.equal(c) & b.next().equal(first)).bits(),
          b.next().next().within(first, last).bits(),
          b.folded().within('a', 'z').bits(),
      };
    };
    ASSERT_EQ(tests(block), tests(plain)) << "round " << round;
    ASSERT_EQ(tests(block_short), tests(plain_short)) << "round " << round << " length " << length;
    unsigned expected = 0;
    for (unsigned i = 0; i < 16; ++i) expected |= unsigned{text[1 + i] == c} << i;
    ASSERT_EQ(plain.equal(c).bits(), expected);
    std::uint64_t bits64 = 0;
    const std::size_t count = random() % 65;
    char wide[64];
    for (char& w : wide) w = wanted[random() % wanted.size()];
    for (std::size_t i = 0; i < count; ++i) bits64 |= std::uint64_t{wide[i] == c} << i;
    ASSERT_EQ(equal_bits64(wide, count, c), bits64) << "count " << count;
  }
}

}  // namespace
}  // namespace tarvelin::bytes
