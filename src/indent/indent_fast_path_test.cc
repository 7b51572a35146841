// The writer builds the number field and indentation as tabs at once and
// copies the statement; entab_line of the whole rebuilt line must agree.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "driver/whitespace.h"
#include "indent/indent_writer.h"

namespace tarvelin {
namespace {

TEST(IndentWriterFastPath, AgreesWithEntabOfTheWholeLine) {
  const std::string_view statements[] = {
      "X",
      "",
      "PRINT A; B",
      "A$ = \"  \"",
      "A$ = \"  \"  ' note",
      "A  B",
      "PRINT \"A  B\"; \"C\"  :  X",
      "PRINT \"unclosed  literal",
      "\"\"  X",
      "X = 1                  ' far",
  };
  const std::string_view numbers[] = {"", "1", "10", "1234567", "12345678", "123456789012345"};
  for (int spaces : {0, 1, 3, 4, 7, 8, 10}) {
    for (std::string_view number : numbers) {
      for (std::string_view statement : statements) {
        for (int depth = 0; depth <= 12; ++depth) {
          IndentWriter writer(spaces, false);
          std::string written;
          // A numbered line first, so that an unnumbered line gets the blank field.
          if (number.empty()) writer.indent(std::string("7 X\r\n"), written);
          for (int d = 0; d < depth; ++d) writer.indent("FOR I = 1 TO 2\r\n", written);
          std::string line = std::string(number) + " " + std::string(statement) + "\r\n";
          writer.indent(line, written);

          std::string rebuilt = number.empty() ? std::string(2, ' ') : std::string(number) + " ";
          rebuilt.append(static_cast<std::size_t>(depth * spaces), ' ');
          rebuilt += std::string(statement) + "\r\n";
          std::string expected;
          entab_line(rebuilt, expected);
          EXPECT_EQ(written, expected) << "spaces " << spaces << " number '" << number
                                       << "' depth " << depth << " statement '" << statement
                                       << "'";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelin
