#include "lines/strip_remarks.h"

#include <algorithm>

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"
#include "lines/reference_grammar.h"

namespace tarvelin {

namespace {

// A remark whose first word is followed by a word beginning with a dollar sign
// carries a metacommand ("REM $INCLUDE", "' $DYNAMIC").
bool is_metacommand(std::string_view line, std::size_t k) {
  std::size_t pos = k;
  while (pos < line.size() && !is_space(line[pos])) ++pos;
  pos = skip_spaces(line, pos);
  return pos < line.size() && line[pos] == '$';
}

// Where the line ends once the remark at k is gone: before a colon that only
// whitespace parts from the remark, else right before the remark.
std::size_t cut_before(std::string_view line, std::size_t k) {
  std::size_t pos = k;
  while (pos > 0 && is_space(line[pos - 1])) --pos;
  return pos > 0 && line[pos - 1] == ':' ? pos - 1 : k;
}

constexpr bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::size_t digit_count(std::uint16_t n) {
  std::size_t count = 1;
  while (n >= 10) {
    n = static_cast<std::uint16_t>(n / 10);
    ++count;
  }
  return count;
}

}  // namespace

void RemarkStripper::strip(std::string_view line, std::string& written) {
  LeadingNumber n = parse_leading_number(line);
  if (n.value != 0) last_number_ = n.value;

  std::string_view text = line;
  std::size_t remark = find_remark(line);
  if (remark != std::string_view::npos && !is_metacommand(line, remark)) {
    text = line.substr(0, cut_before(line, remark));
  }

  rebuilt_.clear();
  std::size_t pos = 0;
  if (n.value != 0) {
    append_decimal(rebuilt_, n.low16());
    pos = std::min(n.end, text.size());
  } else if (last_number_ != 0) {
    std::size_t width = digit_count(static_cast<std::uint16_t>(last_number_));
    rebuilt_.append(width, ' ');
    while (pos < width && pos < text.size() && (is_digit(text[pos]) || text[pos] == ' ')) ++pos;
  }
  while (pos < text.size() && is_space(text[pos]) && !is_line_end(text[pos])) {
    rebuilt_.push_back(text[pos++]);
  }
  std::string_view code = trim_right(text.substr(pos));
  if (code.empty()) rebuilt_.push_back('\'');
  rebuilt_.append(code);
  rebuilt_.append("\r\n");
  entab_line(rebuilt_, written);
}

void strip_remarks(Run& run) {
  LinePass pass{kHeading,
                format("Removing REMark statements from %s and writing %s\n",
                       run.input_name.c_str(), run.output_name.c_str()),
                /*stop_at_ctrl_z=*/true};
  RemarkStripper stripper;
  std::string written;
  run_line_pass(run, pass, [&](std::string_view line) {
    stripper.strip(line, written);
    run.write_output(written);
    return true;
  });
}

}  // namespace tarvelin
