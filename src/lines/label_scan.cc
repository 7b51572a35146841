#include "lines/label_scan.h"

#include "lines/reference_grammar.h"
#include "run/line_pass.h"
#include "text/text.h"

namespace tarvelin {

namespace {

// True when the digits that end the number read from [from, end) have a
// value above 65529. Numbers have at most five digits, so this seldom looks
// at more than six.
bool beyond_line_numbers(std::string_view line, std::size_t from, std::size_t end) {
  std::size_t begin = end;
  while (begin > from && is_digit(line[begin - 1])) --begin;
  while (begin < end && line[begin] == '0') ++begin;
  return end - begin > 5 || (end - begin == 5 && line.substr(begin, 5) > "65529");
}

// Marks the number read at pos; returns where the reading ended. Digits
// whose value is above the highest line number name no line.
std::size_t mark_number_at(std::string_view line, std::size_t pos, LabelSet& set) {
  LeadingNumber n = parse_leading_number(line, pos);
  if (n.value != 0 && !beyond_line_numbers(line, pos, n.end)) label_set_mark(n.low16(), set, 1);
  return n.end;
}

constexpr bool is_list_separator(char c) { return c == ',' || c == ' ' || c == ':' || c == '\t'; }

std::size_t skip_separators(std::string_view line, std::size_t pos) {
  while (pos < line.size() && is_list_separator(line[pos])) ++pos;
  return pos;
}

std::size_t skip_token(std::string_view line, std::size_t pos) {
  while (pos < line.size() && !is_list_separator(line[pos])) ++pos;
  return pos;
}

// The tokens that a full list walk has marked: [from, to), up to the token
// that ended it.
struct ListCover {
  std::size_t from = 0;
  std::size_t to = 0;
};

// The numbers after GOTO or GOSUB: the first one after the whitespace, then
// every token that begins with a digit, up to the first one that does not.
// Tokens are split on the separators only, so a line end stays with the last.
// A list that starts inside the tokens of an earlier walk (after a keyword
// within them) has the rest in common with that walk, so only its first
// number is read; this keeps the scan linear on a line such as
// "GOTO 1 1GOTO 1 1GOTO ...". (After "1GO TO" the list starts past them.)
void mark_list(std::string_view line, std::size_t pos, ListCover& cover, LabelSet& set) {
  std::size_t s = skip_spaces(line, pos);
  const std::size_t read_to = mark_number_at(line, s, set);
  if (s >= cover.from && s < cover.to) return;
  std::size_t first = skip_separators(line, s);
  if (first == line.size() || !is_digit(line[first])) return;
  // The first token is the number just read. A number read from a digit is
  // digits only, none of them a separator, so its token goes on from where
  // the reading ended.
  std::size_t token = skip_separators(line, skip_token(line, first == s ? read_to : first));
  while (token < line.size() && is_digit(line[token])) {
    token = skip_separators(line, skip_token(line, mark_number_at(line, token, set)));
  }
  cover = {first, token};
}

}  // namespace

void scan_label_line(std::string_view line, LabelSet& set) {
  ReferenceScanner scanner(line);
  ReferenceSite site;
  ListCover cover;
  std::size_t pos = 0;
  while (scanner.next(pos, site)) {
    if (site.list) {
      mark_list(line, site.number_at, cover, set);
    } else {
      mark_number_at(line, site.number_at, set);
    }
    pos = site.resume_at;
  }
}

void scan_labels(Run& run, LabelSet& set) {
  run.input().rewind();
  LinePass pass{kHeading,
                format("Scanning %s for line numbers used as labels\n", run.input_name.c_str()),
                /*stop_at_ctrl_z=*/false};
  run_line_pass(run, pass, [&](std::string_view line) {
    scan_label_line(line, set);
    return true;
  });
  run.console().err("\n");
  run.input().rewind();
}

LabelSet make_scanned_label_set(Run& run) {
  std::optional<LabelSet> set = label_set_create(kLabelCount);
  if (!set) run.abort("Can't make 64K bitmap.  Try using in more memory.\n");
  scan_labels(run, *set);
  return std::move(*set);
}

}  // namespace tarvelin
