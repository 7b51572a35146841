/*
 * Checks a finished run against what its record and input bytes require, returning a message for
 * the first broken property or an empty string. Both kinds of check start with the status, the
 * input and the last console lines, and go further only when those hold. A line job's output is
 * then matched line by line with the input as cut into pieces or physical lines; a cross-reference
 * report has its expected head and tail rebuilt from the recorded clock and names, and a stateful
 * checker takes the entries between them in file order.
 */
#include "tests/support/run_checks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver/jobs.h"
#include "run/console.h"
#include "run/elapsed.h"

namespace tarvelin::testing {

namespace {

constexpr char kCtrlZByte = 0x1a;
constexpr std::size_t kMaxRead = 257;
constexpr std::string_view kAborting = "\n  Aborting . . .\a\n";
constexpr std::string_view kRowBreak = "                    :  ";  // 20 blanks, colon, 2 blanks
constexpr std::size_t kNumbersPerRow = 7;
constexpr unsigned long kLastLabel = 65529;

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The year is cut to two digits, so a clock holding 1988 and one read back from a banner as 88
// give the same text.
std::string banner(const char* fmt, const ClockReading& t, const std::string& name) {
  return format(fmt, "TARVELIN", "0.0ET", "12/22/88", t.month, t.day, t.year % 100, t.hours,
                t.minutes, t.seconds, name.c_str());
}

std::string input_banner(const RunRecord& run) {
  return banner("%s (v%s %s) run %d/%d/%d %02d:%02d:%02d.  Input File: %s\r\n", run.start,
                run.input_name);
}

std::string elapsed_line(const RunRecord& run) {
  Elapsed e = elapsed_time(run.start, run.end);
  return format("\tElapsed time for run was:  %02d:%02d:%02d\r\n", e.hours, e.minutes, e.seconds);
}

std::string end_lines(const RunRecord& run) {
  return banner("\r\n%s (v%s %s) run %d/%d/%d %02d:%02d:%02d.  Output File:  %s\r\n", run.end,
                run.output_name) +
         elapsed_line(run);
}

// What holds for every job: the status, the input, the last console lines.
std::string check_common(const RunRecord& run) {
  if (run.status != 0 && run.status != 1) return format("exit status %d", run.status);
  if (!run.input_unchanged) return "the input file was changed";
  if (run.status == 0) {
    if (!ends_with(run.err, "All done." + elapsed_line(run))) {
      return "a completed run does not end with \"All done.\" and the elapsed line";
    }
    if (!run.output_exists) return "a completed run left no output file";
    if (run.output.empty() || run.output.back() != kCtrlZByte) {
      return "the output of a completed run does not end with Ctrl-Z";
    }
    return "";
  }
  if (!ends_with(run.out, kAborting) || run.out.find("\a\nError: ") == std::string::npos) {
    return "an aborted run does not end with the error and the aborting line";
  }
  // An abort for lack of memory has the proper form but still counts as a broken property.
  if (run.out.find("Error: Out of memory.") != std::string::npos)
    return "the run ran out of memory";
  return "";
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit_char(char c) { return c >= '0' && c <= '9'; }
// strchr also finds the terminating NUL of its string, so a zero byte has to be ruled out by
// itself.
bool is_suffix(char c) { return std::strchr("!#$%&", c) != nullptr && c != '\0'; }

// A name as the token reader cuts it: a letter, then letters, digits and
// points, then at most one type suffix; upper case only.
bool is_name(std::string_view name) {
  if (name.empty() || name.size() > 42 || !is_upper(name[0])) return false;
  for (std::size_t i = 1; i < name.size(); ++i) {
    char c = name[i];
    bool last = i + 1 == name.size();
    if (!is_upper(c) && !is_digit_char(c) && c != '.' && !(last && is_suffix(c))) return false;
  }
  return true;
}

// A label as written: plain decimal, no leading zeros, at most 65529.
bool parse_label(std::string_view text, unsigned long& value) {
  // Five digits at most keep value within 99999, so the sum cannot overflow before the last
  // comparison; "0" passes, "00" and "07" do not.
  if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
  value = 0;
  for (char c : text) {
    if (!is_digit_char(c)) return false;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value <= kLastLabel;
}

// The entries between the title line and the end banner.
class EntryChecker {
 public:
  EntryChecker(char letter, std::size_t physical_lines)
      : labels_(letter == 'L'), physical_lines_(physical_lines) {}

  // Takes the entries in file order, since an entry is judged against the one before. A
  // continuation row adds to the current entry, any other line must open a new one.
  std::string check_line(std::string_view line) {
    ++line_number_;
    if (starts_with(line, kRowBreak)) {
      if (!have_entry_) return at("a continuation row before any entry");
      // row_numbers_ still holds the count of the previous row here, as check_numbers resets it
      // only afterwards.
      if (row_numbers_ != kNumbersPerRow) return at("a row break after fewer than 7 numbers");
      return check_numbers(line.substr(kRowBreak.size()));
    }
    std::size_t colon = line.find(":  \t");
    if (colon == std::string_view::npos) return at("an entry without \":  \" and a line number");
    std::string_view head = line.substr(0, colon);
    std::string_view name = head.substr(std::min(head.find_first_not_of(' '), head.size()));
    // For A the head is 19 blanks and the letter; a name of 22 letters stands without blanks in a
    // head of 22.
    if (head.size() != std::max<std::size_t>(20, name.size())) {
      return at("an entry head not right-aligned in 20 columns");
    }
    if (labels_) {
      unsigned long label = 0;
      if (!parse_label(name, label)) return at("an entry that is no line-number label");
      // have_entry_ lets a first label of 0 pass, which would otherwise not be above the initial
      // last_label_.
      if (have_entry_ && label <= last_label_) return at("labels not strictly ascending");
      last_label_ = label;
    } else {
      if (!is_name(name)) return at("an entry that is no upper-case name");
      if (have_entry_ && name <= std::string_view(last_name_)) {
        return at("names not strictly ascending");
      }
      last_name_.assign(name);
    }
    have_entry_ = true;
    // Line numbers start afresh with each entry but run on over a continuation row, where
    // last_line_ is left alone.
    last_line_ = 0;
    // Skipping three characters passes the colon and two blanks and leaves the tab that
    // check_numbers expects first.
    return check_numbers(line.substr(colon + 3));
  }

 private:
  std::string at(std::string_view what) const {
    return format("report entry line %zu: ", line_number_) + std::string(what);
  }

  // One row of "\t%4d" fields: 1 to 7 of them, each a physical line, ascending.
  std::string check_numbers(std::string_view row) {
    row_numbers_ = 0;
    while (!row.empty()) {
      if (row[0] != '\t') return at("a line number not preceded by a tab");
      row.remove_prefix(1);
      std::string_view field = row.substr(0, row.find('\t'));
      row.remove_prefix(field.size());
      std::size_t digits_at = std::min(field.find_first_not_of(' '), field.size());
      std::string_view digits = field.substr(digits_at);
      // A number padded with blanks must fill exactly 4 columns, one without may be longer: "   1"
      // and "12345" pass, " 1" and "  123" do not.
      bool aligned = digits_at == 0 ? field.size() >= 4 : field.size() == 4;
      // The limit of 10 digits keeps stoull from throwing for a value out of range.
      if (digits.empty() || !aligned || digits.size() > 10 ||
          !std::all_of(digits.begin(), digits.end(), is_digit_char)) {
        return at("a line number not written as \\t%4d");
      }
      unsigned long long value = std::stoull(std::string(digits));
      if (value < 1 || value > physical_lines_) return at("a line number beyond the input");
      if (value <= last_line_) return at("a line list not strictly ascending");
      last_line_ = value;
      if (++row_numbers_ > kNumbersPerRow) return at("more than 7 numbers in a row");
    }
    if (row_numbers_ == 0) return at("a row without line numbers");
    return "";
  }

  bool labels_;
  std::size_t physical_lines_;
  std::size_t line_number_ = 0;
  bool have_entry_ = false;
  std::string last_name_;
  unsigned long last_label_ = 0;
  unsigned long long last_line_ = 0;
  std::size_t row_numbers_ = 0;
};

// The lines a line pass hands on before it stops at a Ctrl-Z line: pieces of
// at most 257 bytes up to and including a line feed.
std::vector<std::string_view> input_lines(std::string_view input) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  // Only the first byte of a piece is tested, so a Ctrl-Z further in is kept as ordinary data.
  while (pos < input.size() && input[pos] != kCtrlZByte) {
    std::size_t limit = std::min(kMaxRead, input.size() - pos);
    std::size_t lf = input.substr(pos, limit).find('\n');
    // The pieces are views into input and lie end to end, which physical_lines relies on.
    lines.push_back(input.substr(pos, lf == std::string_view::npos ? limit : lf + 1));
    pos += lines.back().size();
  }
  return lines;
}

// The same pieces joined into the physical lines they came from, so that each
// ends where a line feed or the last piece ends.
std::vector<std::string_view> physical_lines(const std::vector<std::string_view>& pieces) {
  std::vector<std::string_view> lines;
  for (std::size_t i = 0; i < pieces.size();) {
    // Since the pieces adjoin, one view from the first piece's start to the last one's end covers
    // the line: 300 letters and CR LF come as 257 and 45 bytes and join to 302.
    const char* start = pieces[i].data();
    while (pieces[i].back() != '\n' && i + 1 < pieces.size()) ++i;
    const char* end = pieces[i].data() + pieces[i].size();
    lines.emplace_back(start, static_cast<std::size_t>(end - start));
    ++i;
  }
  return lines;
}

// Both end with CR LF, both with a bare line feed, or neither with a line feed.
bool same_line_end(std::string_view written, std::string_view read) {
  bool lf = !written.empty() && written.back() == '\n';
  if (lf != (!read.empty() && read.back() == '\n')) return false;
  return !lf || ends_with(written, "\r\n") == ends_with(read, "\r\n");
}

}  // namespace

std::size_t lines_before_ctrl_z(std::string_view input) { return input_lines(input).size(); }

std::string check_program_run(const RunRecord& run, std::string_view input, LineEnds ends) {
  std::string problem = check_common(run);
  if (!problem.empty()) return problem;
  if (!run.output_exists) return "";
  // A kept line end stays where it was, so each physical line gives one
  // output line however many pieces it was read in.
  std::vector<std::string_view> read = input_lines(input);
  if (ends == LineEnds::kept) read = physical_lines(read);
  std::string_view body(run.output);
  if (run.status == 0) body.remove_suffix(1);  // the Ctrl-Z, checked above
  std::size_t lines = 0;
  while (!body.empty()) {
    std::size_t lf = body.find('\n');
    std::string_view line = body.substr(0, lf == std::string_view::npos ? body.size() : lf + 1);
    body.remove_prefix(line.size());
    ++lines;
    if (ends == LineEnds::crlf && !ends_with(line, "\r\n")) {
      return format("output line %zu does not end with CR LF", lines);
    }
    // This test must come before read[lines - 1] is used, which would otherwise run past the end.
    if (lines > read.size()) {
      return format("%zu output lines or more for %zu input lines", lines, read.size());
    }
    if (ends == LineEnds::kept && !same_line_end(line, read[lines - 1])) {
      return format("output line %zu does not keep its line end", lines);
    }
  }
  // An aborted run may have stopped early, so fewer lines are accepted from it.
  if (run.status == 0 && lines != read.size()) {
    return format("%zu output lines for %zu input lines", lines, read.size());
  }
  return "";
}

std::string check_cross_reference_run(const RunRecord& run, std::string_view input) {
  const Job* job = find_job(run.letter);
  if (job == nullptr || !job->writes_report()) return "not the run of a cross-reference";
  std::string problem = check_common(run);
  // For an aborted run the common checks are all; its partial file is not looked at.
  if (!problem.empty() || run.status != 0) return problem;
  std::string head = input_banner(run) + std::string(job->report_title) +
                     " cross-referenced to physical line numbers.\r\n";
  std::string tail = end_lines(run) + kCtrlZByte;
  std::string_view report(run.output);
  if (!starts_with(report, head)) return "the report does not begin with the banner and title";
  // The head ends and the tail begins with CR LF, so a report in which they shared those bytes
  // could pass both comparisons; the length test rules this out and keeps the subtraction below
  // from wrapping.
  if (report.size() < head.size() + tail.size() || !ends_with(report, tail)) {
    return "the report does not end with the end banner, the elapsed line and one Ctrl-Z";
  }
  std::string_view entries = report.substr(head.size(), report.size() - head.size() - tail.size());
  // One more than the line feeds counts the text after the last of them as a line too: 20 line
  // feeds allow numbers up to 21.
  EntryChecker checker(run.letter,
                       1 + static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')));
  while (!entries.empty()) {
    std::size_t end = entries.find("\r\n");
    if (end == std::string_view::npos) return "a report entry without CR LF";
    std::string_view line = entries.substr(0, end);
    // The search stopped at a CR LF pair, so what is caught here is a lone CR or LF.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
      return "a report entry holding a line end";
    }
    problem = checker.check_line(line);
    if (!problem.empty()) return problem;
    entries.remove_prefix(end + 2);
  }
  return "";
}

}  // namespace tarvelin::testing
