#include "lines/strip_remarks.h"

#include <algorithm>
#include <cstring>

#include "lines/reference_grammar.h"
#include "run/line_pass.h"
#include "text/text.h"
#include "text/whitespace.h"
#include "xref/keyword_table.h"

namespace tarvelin {

namespace {

// A remark carries a metacommand when a dollar sign stands first after the
// apostrophe or REM, blanks and tabs apart ("'$INCLUDE: 'X.BI'", "REM $STATIC"),
// or begins the word after the remark's first word ("' $DYNAMIC").
bool is_metacommand(std::string_view line, std::size_t k) {
  std::size_t pos = k + (line[k] == '\'' ? 1 : 3);
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  if (pos < line.size() && line[pos] == '$') return true;
  pos = k;
  while (pos < line.size() && !is_space(line[pos])) ++pos;
  pos = skip_spaces(line, pos);
  return pos < line.size() && line[pos] == '$';
}

constexpr std::size_t kLongestKeyword = [] {
  std::size_t longest = 0;
  for (std::string_view keyword : keyword_table) longest = std::max(longest, keyword.size());
  return longest;
}();

// True when the text before the colon at c, after leading blanks and tabs, is
// one name (a letter, then letters, digits or dots) that is no keyword: a
// line label such as "ErrorHandler:".
bool is_line_label(std::string_view line, std::size_t c) {
  std::size_t begin = 0;
  while (begin < c && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
  if (begin == c || !is_letter(line[begin])) return false;
  char name[kLongestKeyword + 1];
  std::size_t size = 0;
  for (std::size_t i = begin; i < c; ++i) {
    if (!is_letter(line[i]) && !is_digit(line[i]) && line[i] != '.') return false;
    if (size < sizeof name) name[size++] = to_upper(line[i]);
  }
  // A name longer than every keyword is none of them.
  return size > kLongestKeyword || keyword_lookup(std::string_view(name, size)) == nullptr;
}

// Where the line ends once the remark at k is gone: before a colon that only
// whitespace parts from the remark, else right before the remark. On a line
// without a number the colon of a label stays.
std::size_t cut_before(std::string_view line, std::size_t k, bool numbered) {
  std::size_t pos = k;
  while (pos > 0 && is_space(line[pos - 1])) --pos;
  if (pos == 0 || line[pos - 1] != ':') return k;
  return !numbered && is_line_label(line, pos - 1) ? pos : pos - 1;
}

constexpr bool is_line_end(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void RemarkStripper::strip(std::string_view line, std::string& written) {
  written.resize(room_needed(line.size()));
  char* const first = written.data();
  written.resize(static_cast<std::size_t>(strip(line, first) - first));
}

// The line is built where it is written, and converted there.
char* RemarkStripper::strip(std::string_view line, char* out) {
  LeadingNumber n = parse_leading_number(line);
  if (n.value != 0) last_number_ = n.value;

  std::string_view text = line;
  std::size_t remark = find_remark(line);
  if (remark != std::string_view::npos && !is_metacommand(line, remark)) {
    text = line.substr(0, cut_before(line, remark, n.value != 0));
  }

  char* put = out;
  std::size_t pos = 0;
  if (n.value != 0) {
    put = put_decimal(put, n.low16());
    pos = std::min(n.end, text.size());
  } else if (last_number_ != 0) {
    const std::size_t width = decimal_width(static_cast<std::uint16_t>(last_number_));
    std::memset(put, ' ', width);
    put += width;
    while (pos < width && pos < text.size() && (is_digit(text[pos]) || text[pos] == ' ')) ++pos;
  }
  const std::size_t indentation = pos;
  while (pos < text.size() && is_space(text[pos]) && !is_line_end(text[pos])) ++pos;
  std::memcpy(put, text.data() + indentation, pos - indentation);
  put += pos - indentation;
  std::string_view code = trim_right(text.substr(pos));
  if (code.empty()) *put++ = '\'';
  std::memcpy(put, code.data(), code.size());
  put += code.size();
  *put++ = '\r';
  *put++ = '\n';
  return entab_into(std::string_view(out, static_cast<std::size_t>(put - out)), out);
}

void strip_remarks(Run& run) {
  LinePass pass{kHeading,
                format("Removing REMark statements from %s and writing %s\n",
                       run.input_name.c_str(), run.output_name.c_str()),
                /*stop_at_ctrl_z=*/true};
  RemarkStripper stripper;
  run_line_pass(run, pass, [&](std::string_view line) {
    char* room = run.output_room(RemarkStripper::room_needed(line.size()));
    run.commit_output(static_cast<std::size_t>(stripper.strip(line, room) - room));
    return true;
  });
}

}  // namespace tarvelin
