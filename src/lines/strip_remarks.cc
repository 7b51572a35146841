#include "lines/strip_remarks.h"

#include <algorithm>

#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"
#include "lines/number_text.h"
#include "lines/reference_grammar.h"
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
  Pieces pieces = strip_parts(line, pieces_);
  written.assign(pieces.first);
  written.append(pieces.rest);
}

// The usual line is written from itself: when its number (if any) is already
// in plain decimal, what stands before the line end is a stretch of the line,
// after the blanks set in for a missing number (which join its indentation),
// and only the indentation, or nothing, changes when blanks become tabs
// (entab_line of a text followed by CR LF, or by an apostrophe and CR LF,
// converts the text alone and keeps the rest).
RemarkStripper::Pieces RemarkStripper::strip_parts(std::string_view line, std::string& written) {
  LeadingNumber n = parse_leading_number(line);
  if (n.value != 0) last_number_ = n.value;

  std::string_view text = line;
  std::size_t remark = find_remark(line);
  if (remark != std::string_view::npos && !is_metacommand(line, remark)) {
    text = line.substr(0, cut_before(line, remark, n.value != 0));
  }

  std::size_t set_in = 0;  // blanks before the stretch, in place of a number
  std::size_t start = 0;   // where the stretch begins
  if (n.value != 0) {
    if (!written_as_plain_decimal(line, n) || n.end > text.size()) {
      rebuild(text, n, written);
      return {written, {}};
    }
  } else if (last_number_ != 0) {
    set_in = decimal_width(static_cast<std::uint16_t>(last_number_));
    while (start < set_in && start < text.size() && (is_digit(text[start]) || text[start] == ' ')) {
      ++start;
    }
  }
  std::size_t pos = n.value != 0 ? n.end : start;
  while (pos < text.size() && is_space(text[pos]) && !is_line_end(text[pos])) ++pos;
  const std::size_t code = trim_right(text.substr(pos)).size();
  const std::string_view kept = line.substr(start, pos + code - start);
  const std::size_t head = only_indentation_changes(kept);
  if (head == std::string_view::npos || set_in + head > kMostIndentation) {
    rebuild(text, n, written);
    return {written, {}};
  }
  const std::string_view end = code == 0 ? "'\r\n" : "\r\n";
  const std::size_t kept_end = pos + code;
  const bool end_follows = code != 0 && line.substr(kept_end, 2) == end;
  const std::string_view indentation = entabbed_indentation(set_in + head);
  const std::size_t from = start + head;
  if (line.substr(0, from) == indentation) {
    // What stands before the stretch comes out as it went in.
    if (end_follows) return {line.substr(0, kept_end + 2), {}};
    return {line.substr(0, kept_end), end};
  }
  if (end_follows) return {indentation, line.substr(from, kept_end + 2 - from)};
  written.assign(indentation);
  written.append(line.substr(from, kept_end - from));
  written.append(end);
  return {written, {}};
}

void RemarkStripper::rebuild(std::string_view text, const LeadingNumber& n, std::string& written) {
  rebuilt_.clear();
  std::size_t pos = 0;
  if (n.value != 0) {
    append_decimal(rebuilt_, n.low16());
    pos = std::min(n.end, text.size());
  } else if (last_number_ != 0) {
    std::size_t width = decimal_width(static_cast<std::uint16_t>(last_number_));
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
    RemarkStripper::Pieces pieces = stripper.strip_parts(line, written);
    run.write_output(pieces.first, pieces.rest);
    return true;
  });
}

}  // namespace tarvelin
