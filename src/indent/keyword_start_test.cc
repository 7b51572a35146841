#include "indent/keyword_start.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/byte_search.h"

namespace tarvelin {
namespace {

// The search as the scan describes it, one character at a time.
std::size_t reference_start(std::string_view text, std::size_t pos) {
  const std::string_view filter("CcDdEeFfLlNnOoRrSsTtWw\"'");
  for (std::size_t k = pos; k < text.size(); ++k) {
    bool in_filter = filter.find(text[k]) != std::string_view::npos;
    bool mark = text[k] == '\'' || text[k] == '"';
    if (in_filter && (mark || k == 0 || is_space(text[k - 1]))) return k;
  }
  return text.size();
}

// Random texts over the characters that matter (and their neighbours in
// the code table), of every length around the sixteen-byte blocks, searched
// from every position.
TEST(KeywordStart, AgreesWithTheCharacterByCharacterSearch) {
  const std::string alphabet =
      "abcdefghklmnopqrstuvwxyzBCDEFGKLMNOPQRSTUVWX@`\"'!&\t\n\r\x0b\x0c\x08\x0e \x1f\x02\x07"
      "\x80\xe3\xc3\xe4#09:;    ";
  std::mt19937 random(7);
  for (int round = 0; round < 6000; ++round) {
    std::size_t length = 1 + random() % 48;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
      ASSERT_EQ(find_keyword_start(text, pos), reference_start(text, pos))
          << "text '" << text << "' from " << pos;
      std::size_t colon = text.find(':', pos);
      ASSERT_EQ(find_byte(text, pos, ':'), colon == std::string::npos ? text.size() : colon)
          << "text '" << text << "' from " << pos;
      std::size_t stop = text.find_first_of(":\"", pos);
      ASSERT_EQ(find_colon_or_quote(text, pos), stop == std::string::npos ? text.size() : stop)
          << "text '" << text << "' from " << pos;
    }
  }
}

}  // namespace
}  // namespace tarvelin
