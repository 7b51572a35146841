/*
 * Turns the words of the command line into a mode, a verdict on their count and the parameters of
 * a run. The job found for the mode sets both how many words may follow the file names and which
 * reader, if it has one, gets the joined parameter text. Mode letters and the X option are matched
 * as capitals, so callers upper-case the words first.
 */
#include "driver/command_line.h"

#include "driver/jobs.h"
#include "text/text.h"

namespace tarvelin {

bool prefix_match(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (to_upper(text[i]) != prefix[i]) return false;
  }
  return true;
}

char mode_letter(std::string_view word) {
  for (char c : word) {
    if (find_job(c) != nullptr) return c;
  }
  return ' ';
}

ArgumentCheck check_arguments(std::size_t count, char mode, std::string_view first) {
  if (count == 0) return ArgumentCheck::usage_only;
  // Help is looked for only below three words: HELP followed by two file names goes on as a job,
  // with L as its mode.
  if (count < kJobWords) {
    return first == "?" || prefix_match(first, "HELP") ? ArgumentCheck::help
                                                       : ArgumentCheck::not_enough;
  }
  const Job* job = find_job(mode);
  std::size_t most = kJobWords + (job != nullptr ? job->parameter_words : 0);
  return count <= most ? ArgumentCheck::go_on : ArgumentCheck::too_many;
}

std::string join_parameters(const std::vector<std::string>& upper_args) {
  std::string text;
  for (std::size_t i = kJobWords + 1; i < upper_args.size(); ++i) text += upper_args[i];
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
  const Job* job = find_job(mode);
  if (job == nullptr || job->read_parameters == nullptr) return RunParameters{};
  return job->read_parameters(param_text);
}

RunParameters renumber_parameters(std::string_view param_text) {
  RunParameters p;
  // The casts keep the low 16 bits: 70000 becomes 4464 and -1 becomes 65535.
  p.new_start = static_cast<std::uint16_t>(field(param_text, 0));
  p.old_start = static_cast<std::uint16_t>(field(param_text, 1));
  p.increment = static_cast<std::uint16_t>(field(param_text, 2));
  return p;
}

RunParameters indent_parameters(std::string_view param_text) {
  RunParameters p;
  // An absent first field keeps the default, but a letter there is read as the number 0.
  if (!param_text.empty() && param_text[0] != ',') {
    p.indent_spaces = static_cast<std::int16_t>(field(param_text, 0));
  }
  std::size_t comma = param_text.find(',');
  // X must follow the first comma directly, so "4, X" and "4,,X" leave the option off.
  p.x_option = comma != std::string_view::npos && comma + 1 < param_text.size() &&
               param_text[comma + 1] == 'X';
  return p;
}

}  // namespace tarvelin
