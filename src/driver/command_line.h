// The command-line rules: the mode letter, the argument count and the parameters.
#ifndef TARVELIN_DRIVER_COMMAND_LINE_H_
#define TARVELIN_DRIVER_COMMAND_LINE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run/run.h"

namespace tarvelin {

// The words a job needs after the program name: the option word and the two
// file names; parameter words may follow (see the job table).
inline constexpr std::size_t kJobWords = 3;

// True when text begins with prefix, the text's letters compared upper-cased
// and the prefix's as given: a lower-case letter in the prefix matches nothing.
bool prefix_match(std::string_view text, std::string_view prefix);

// The first letter of the (upper-cased) word that is a job's, wherever it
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
// Up to kJobWords plus the parameter words of the mode's job go on; with no
// job for the mode only kJobWords do.
ArgumentCheck check_arguments(std::size_t count, char mode, std::string_view first);

// Arguments 4 onward joined with nothing between them.
std::string join_parameters(const std::vector<std::string>& upper_args);

// The parameters of the mode's job from the joined parameter text; a job that
// takes none, or no job, keeps the defaults.
RunParameters parse_parameters(char mode, std::string_view param_text);

// The /r parameters: new number, old number, increment, separated by commas.
RunParameters renumber_parameters(std::string_view param_text);
// The /i parameters: blanks per level, then a comma and X for the X option.
RunParameters indent_parameters(std::string_view param_text);

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_COMMAND_LINE_H_
