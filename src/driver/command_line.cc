#include "driver/command_line.h"

#include "driver/text.h"

namespace tarvelin {

bool prefix_match(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (to_upper(text[i]) != prefix[i]) return false;
  }
  return true;
}

char mode_letter(std::string_view word) {
  std::size_t at = word.find_first_of(kModeLetters);
  return at == std::string_view::npos ? ' ' : word[at];
}

ArgumentCheck check_arguments(std::size_t count, char mode, std::string_view first) {
  if (count == 0) return ArgumentCheck::usage_only;
  if (count <= 2) {
    return first == "?" || prefix_match(first, "HELP") ? ArgumentCheck::help
                                                       : ArgumentCheck::not_enough;
  }
  if (count == 3) return ArgumentCheck::go_on;
  if (count <= 5)
    return mode == 'I' || mode == 'R' ? ArgumentCheck::go_on : ArgumentCheck::too_many;
  if (count <= 8) return mode == 'R' ? ArgumentCheck::go_on : ArgumentCheck::too_many;
  return ArgumentCheck::too_many;
}

std::string join_parameters(const std::vector<std::string>& upper_args) {
  std::string text;
  for (std::size_t i = 4; i < upper_args.size(); ++i) text += upper_args[i];
  return text;
}

namespace {

// The number of the field after the given count of commas; 0 when the text has
// fewer commas.
std::int32_t field(std::string_view text, int commas) {
  std::size_t pos = 0;
  for (int i = 0; i < commas; ++i) {
    pos = text.find(',', pos);
    if (pos == std::string_view::npos) return 0;
    ++pos;
  }
  return parse_leading_number(text, pos).value;
}

}  // namespace

RunParameters parse_parameters(char mode, std::string_view param_text) {
  RunParameters p;
  if (mode == 'R') {
    p.new_start = static_cast<std::uint16_t>(field(param_text, 0));
    p.old_start = static_cast<std::uint16_t>(field(param_text, 1));
    p.increment = static_cast<std::uint16_t>(field(param_text, 2));
  } else if (mode == 'I') {
    if (!param_text.empty() && param_text[0] != ',') {
      p.indent_spaces = static_cast<std::int16_t>(field(param_text, 0));
    }
    std::size_t comma = param_text.find(',');
    p.x_option = comma != std::string_view::npos && comma + 1 < param_text.size() &&
                 param_text[comma + 1] == 'X';
  }
  return p;
}

}  // namespace tarvelin
