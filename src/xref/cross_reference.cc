#include "xref/cross_reference.h"

#include <cassert>
#include <string>
#include <vector>

#include "run/input_file.h"
#include "run/line_pass.h"
#include "text/text.h"
#include "xref/char_class.h"
#include "xref/keyword_table.h"
#include "xref/label_index.h"
#include "xref/lexer.h"
#include "xref/name_index.h"
#include "xref/report_entry.h"

namespace tarvelin {

namespace {

// A name keeps at most 41 characters and a type suffix.
constexpr std::uint16_t kTokenCapacity = 42;

bool is_keyword(std::string_view name) { return keyword_lookup(name) != nullptr; }
bool is_no_keyword(std::string_view name) { return keyword_lookup(name) == nullptr; }

// The test of the names listed; null for all.
NameIndex::Wanted wanted_names(NamesListed listed) {
  switch (listed) {
    case NamesListed::keywords:
      return is_keyword;
    case NamesListed::variables:
      return is_no_keyword;
    case NamesListed::all:
      break;
  }
  return nullptr;
}

// Reads the long tokens of the rules up to the end of the input, counting
// physical lines by their line feeds with a star for each, and hands each
// to take(text, line).
template <typename Take>
void read_all(Run& run, const TokenRules& rules, Take&& take) {
  Lexer<InputFile> lexer(run.input(), rules, kTokenCapacity);
  std::uint32_t line = 1;
  run.console().star();
  for (;;) {
    Lexeme token = lexer.next_kept();
    if (token.kind == class_line_end) {
      ++line;
      run.console().star();
    } else if (token.kind == class_end) {
      break;
    } else {
      take(token.text, line);
    }
  }
}

// Adds every number token whose value is in labels to index.
void read_labels(Run& run, const LabelSet& labels, LabelIndex& index) {
  // The set's bits, copied once so that the test per number stays inline.
  std::vector<std::uint8_t> wanted(labels.bit_count());
  for (std::uint16_t n = 0; n < wanted.size(); ++n) {
    wanted[n] = label_set_test(n, labels) != 0 ? 1 : 0;
  }
  read_all(run, kNumberRules, [&](std::string_view token, std::uint32_t line) {
    std::uint16_t value = number_value(token);
    if (value < wanted.size() && wanted[value] != 0) index.add(value, line);
  });
}

// Writes each entry with a star for it.
void write_names(Run& run, const NameIndex& names) {
  std::string text;
  for (const auto& [name, list] : names.entries()) {
    run.write_output(name_entry(text, name, list.lines()));
    run.console().star();
  }
}

void write_labels(Run& run, const LabelIndex& labels) {
  std::string text;
  for (const LabelIndex::Entry& entry : labels.entries()) {
    run.write_output(label_entry(text, entry.label, entry.lines));
    run.console().star();
  }
}

// The heading and the progress line of the reading.
void announce_reading(Run& run, std::string_view title) {
  assert(!title.empty() && run.writes_report);
  run.console().out(kHeading);
  run.console().out("\n");
  run.console().err(format("Reading %s and making %.*s crossref table.\n", run.input_name.c_str(),
                           static_cast<int>(title.size()), title.data()));
}

// Creates the output, the input banner first, and writes the header line.
void open_report(Run& run, std::string_view title) {
  int size = static_cast<int>(title.size());
  run.console().out("\nEach * represents one line of cross-reference output file.\n");
  run.console().err(format("Writing %.*s cross-reference file %s\n", size, title.data(),
                           run.output_name.c_str()));
  run.open_output();
  run.write_output(
      format("%.*s cross-referenced to physical line numbers.\r\n", size, title.data()));
}

}  // namespace

void cross_reference_names(Run& run, std::string_view title, NamesListed listed) {
  announce_reading(run, title);
  NameIndex names(wanted_names(listed));
  char upper[kTokenCapacity + 1];
  read_all(run, kNameRules, [&](std::string_view token, std::uint32_t line) {
    for (std::size_t i = 0; i < token.size(); ++i) upper[i] = to_upper(token[i]);
    names.add(std::string_view(upper, token.size()), line);
  });
  names.finish();  // sorted now, so that running out of memory leaves no output file
  open_report(run, title);
  write_names(run, names);
}

void cross_reference_labels(Run& run, std::string_view title, const LabelSet& labels) {
  announce_reading(run, title);
  LabelIndex index;
  read_labels(run, labels, index);
  index.finish();  // likewise
  open_report(run, title);
  write_labels(run, index);
}

}  // namespace tarvelin
