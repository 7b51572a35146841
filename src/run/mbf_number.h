// Numbers in Microsoft Binary Format, as a program listing writes them.
#ifndef TARVELIN_RUN_MBF_NUMBER_H_
#define TARVELIN_RUN_MBF_NUMBER_H_

#include <string>
#include <string_view>

namespace tarvelin {

// Appends the listing of a single-precision number: 4 bytes, the mantissa's
// low byte first and the exponent byte last. Seven significant digits at most,
// trailing zeros dropped; "E+dd" or "E-dd" when the digits do not fit seven
// places; "!" after a number written with neither point nor exponent.
// The digits are those of the interpreter: the number is scaled by one power
// of ten to seven digits, in the arithmetic of its own precision, and rounded.
void append_mbf_single(std::string& out, std::string_view bytes);

// The same for a double-precision number: 8 bytes, sixteen digits, "D" for
// the exponent, and "#" after every number written without one. A number
// with more than sixteen digits before the point is brought down instead by
// a tenth cut short to 64 bits, once per surplus digit, each product cut short.
void append_mbf_double(std::string& out, std::string_view bytes);

}  // namespace tarvelin

#endif  // TARVELIN_RUN_MBF_NUMBER_H_
