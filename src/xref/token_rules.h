// What sets the two token readers apart: names for /k, /v and /x, numbers for /l.
#ifndef TARVELIN_XREF_TOKEN_RULES_H_
#define TARVELIN_XREF_TOKEN_RULES_H_

#include <cstdint>

#include "xref/char_class.h"

namespace tarvelin {

struct TokenRules {
  std::int16_t long_class;  // the class that starts and gives a long token
  bool letters_continue;    // names go on with letters and digits, numbers with digits only
  bool keeps_suffix;        // a type suffix right after the token belongs to it

  constexpr bool operator==(const TokenRules&) const = default;
};

inline constexpr TokenRules kNameRules{class_letter, true, true};
inline constexpr TokenRules kNumberRules{class_digit, false, false};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_TOKEN_RULES_H_
