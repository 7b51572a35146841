// The command-line rules: the mode letter, the argument count and the parameters.
#ifndef TARVELIN_DRIVER_COMMAND_LINE_H_
#define TARVELIN_DRIVER_COMMAND_LINE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.h"

namespace tarvelin {

inline constexpr std::string_view kModeLetters = "ADIKLRSVX";

// True when text begins with prefix, the text's letters compared upper-cased;
// the prefix must be given in upper case.
bool prefix_match(std::string_view text, std::string_view prefix);

// The first of the nine mode letters in the (upper-cased) word, wherever it
// stands; a blank when there is none.
char mode_letter(std::string_view word);

// What the number of arguments after the program name asks for.
enum class ArgumentCheck {
  usage_only,  // none: the usage screen, then status 0
  help,        // the long help
  not_enough,
  too_many,
  go_on,
};
ArgumentCheck check_arguments(std::size_t count, char mode, std::string_view first);

// Arguments 4 onward joined with nothing between them.
std::string join_parameters(const std::vector<std::string>& upper_args);

// The /r or /i parameters from the joined parameter text; other modes keep the defaults.
RunParameters parse_parameters(char mode, std::string_view param_text);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_COMMAND_LINE_H_
