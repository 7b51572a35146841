#include "run/mbf_number.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelin {
namespace {

std::string from_hex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// The bytes as stored (mantissa low byte first, exponent last) and the text the
// interpreter's listing shows for them.
TEST(MbfNumber, ListsAsTheInterpreterDoes) {
  struct Row {
    const char* name;
    const char* hex;
    bool is_double;
    const char* text;
  } rows[] = {
      // Zero: an exponent byte of 0, whatever the mantissa and sign.
      {"single zero", "00000000", false, "0!"},
      {"single zero with a mantissa", "71e99300", false, "0!"},
      {"double zero with sign and mantissa",
       "fea94ed9182375"
       "00",
       true, "0#"},
      // Integer values: "!" for a single, "#" for a double.
      {"single 1", "00000081", false, "1!"},
      {"single 32768", "00000090", false, "32768!"},
      {"single 2195456", "00000696", false, "2195456!"},
      {"double 912", "000000000000648a", true, "912#"},
      // Fractions: no leading zero, a point, no "!"; a double keeps its "#".
      {"single 1.5", "00004081", false, "1.5"},
      {"single -5.9375", "0000be83", false, "-5.9375"},
      {"single .190142", "96b4427e", false, ".190142"},
      {"double -13.14872981202512", "0469e9823261d284", true, "-13.14872981202512#"},
      {"double 6.715854925737355", "4c1ed79648e85683", true, "6.715854925737355#"},
      // Exponents once the digits do not fit: E and D, sign, two digits.
      {"single 1E+07", "80961898", false, "1E+07"},
      {"single small", "6ccb2f6f", false, "5.239088E-06"},
      {"single 4.246152E-03", "4d230b79", false, "4.246152E-03"},
      {"single near the bottom", "95900e07", false, "2.094801E-37"},
      {"double small", "e8539a6911c60467", true, "1.545689338746411D-08"},
      {"double -5.48E-05", "23616b90a20ee672", true, "-5.484990311429458D-05"},
      // The largest numbers of each precision.
      {"largest single", "ffff7fff", false, "1.701412E+38"},
      {"largest double", "ffffffffffff7fff", true, "1.701411834604692D+38"},
      // The digits come from a scaling in the number's own precision, which
      // rounds up where the exact value would round down.
      {"single 240303.9375 shows as 240304", "fcab6a92", false, "240304!"},
      {"single -3.682619...E-11", "9cf6a15e", false, "-3.68262E-11"},
      {"single 3.24457...E+12", "dedb3caa", false, "3.244571E+12"},
      {"single -.015441...", "0000fd7a", false, "-.0154419"},
      {"double -9.734657238029379...D+34", "a6c0dbdd73fc95f5", true, "-9.73465723802938D+34"},
      {"double -9.574179711395091...D-16", "8c7cf2127dfa894f", true, "-9.574179711395092D-16"},
      // A double too large for sixteen digits is brought down by a tenth cut
      // short to 64 bits, once per digit, and so comes out a hair low.
      {"double -7.051069902374781...D+25", "e2d0ed9ce24ce9d6", true, "-7.051069902374781D+25"},
      {"double 1.047290447394846...D+29", "61d6b8edea3229e1", true, "1.047290447394846D+29"},
      {"double -9.842791916213787...D+32", "fd229862661dc2ee", true, "-9.842791916213787D+32"},
      {"double -2.743929310819679...D+22", "c294c9fe95efb9cb", true, "-2.743929310819679D+22"},
      {"double 5.44117005002738...D+36", "c75a89a9ccfd02fb", true, "5.44117005002738D+36"},
      {"double -4.420389364286219...D+20", "ebfb45352eb4bfc5", true, "-4.420389364286219D+20"},
      {"double -9.137967357816133...D+18", "ae7d37cb29a1fdbf", true, "-9.137967357816133D+18"},
      // A single too large for seven digits is brought down by a tenth, once per
      // digit, each product cut at the last place of the number it came from,
      // and so comes out a hair low.
      {"single 8.879125539...E+26", "b39d37da", false, "8.879125E+26"},
      {"single 5.962310269...E+19", "f4db4ec2", false, "5.96231E+19"},
      {"single -8.199360314...E+37", "93bdf6fe", false, "-8.19936E+37"},
      {"single -3.902629396...E+29", "3ea09de3", false, "-3.902629E+29"},
  };
  for (const Row& row : rows) {
    std::string bytes = from_hex(row.hex);
    std::string text;
    if (row.is_double) {
      append_mbf_double(text, bytes);
    } else {
      append_mbf_single(text, bytes);
    }
    EXPECT_EQ(text, row.text) << row.name;
  }
}

}  // namespace
}  // namespace tarvelin
