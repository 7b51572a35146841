#include "xref/cross_reference.h"

#include <new>
#include <string>

#include "driver/input_file.h"
#include "driver/line_pass.h"
#include "driver/text.h"
#include "xref/char_class.h"
#include "xref/keyword_table.h"
#include "xref/label_index.h"
#include "xref/name_index.h"
#include "xref/report_entry.h"
#include "xref/token_reader.h"

namespace tarvelin {

namespace {

// A name keeps at most 41 characters and a type suffix.
constexpr std::uint16_t kTokenCapacity = 42;

void upper_case(std::string& token) {
  for (char& c : token) c = to_upper(c);
}

// The value of the leading digits, up to a point or the end, modulo 65536.
std::uint16_t label_value(std::string_view token) {
  std::uint16_t value = 0;
  for (char c : token) {
    if (!is_digit(c)) break;
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(c - '0'));
  }
  return value;
}

bool wanted_name(char mode, std::string_view name) {
  if (mode == 'X') return true;
  bool keyword = keyword_lookup(name) != nullptr;
  return mode == 'K' ? keyword : !keyword;
}

// Reads tokens with read_token up to the end of the input, counting physical
// lines by their line feeds with a star for each, and hands every token of
// the long kind to take(token, line).
template <typename Read, typename Take>
void read_all(Run& run, std::int16_t long_kind, Read&& read_token, Take&& take) {
  CharSource<InputFile> source(run.input(), run.console());
  std::string token;
  std::uint32_t line = 1;
  run.console().star();
  for (;;) {
    std::int16_t kind = read_token(source, token, kTokenCapacity);
    if (kind == long_kind) {
      take(token, line);
    } else if (kind == class_line_end) {
      ++line;
      run.console().star();
    } else if (kind == class_end) {
      break;
    }
  }
}

template <typename Entries, typename Append>
void write_entries(Run& run, const Entries& entries, Append&& append) {
  std::string text;
  for (const auto& [key, list] : entries) {
    text.clear();
    append(text, key, list.lines());
    run.write_output(text);
    run.console().star();
  }
}

}  // namespace

std::string_view report_title(char mode) {
  switch (mode) {
    case 'L':
      return "Line Number Labels";
    case 'V':
      return "Variables";
    case 'K':
      return "Keywords";
    default:
      return "Keywords and Variables";
  }
}

void cross_reference(Run& run, char mode, const LabelSet* labels) {
  std::string title(report_title(mode));
  Console& console = run.console();
  console.out(kHeading);
  console.out("\n");
  console.err(
      format("Reading %s and making %s crossref table.\n", run.input_name.c_str(), title.c_str()));

  NameIndex names;
  LabelIndex label_index;
  try {
    if (mode == 'L') {
      read_all(run, class_digit,
               [](CharSource<InputFile>& source, std::string& token, std::uint16_t capacity) {
                 return read_number_token(source, token, capacity);
               },
               [&](std::string& token, std::uint32_t line) {
                 std::uint16_t value = label_value(token);
                 if (labels != nullptr && label_set_test(value, *labels) != 0) {
                   label_index.add(value, line);
                 }
               });
      label_index.entries();  // sorted in now, while running out of memory leaves no output file
    } else {
      read_all(run, class_letter,
               [](CharSource<InputFile>& source, std::string& token, std::uint16_t capacity) {
                 return read_name_token(source, token, capacity);
               },
               [&](std::string& token, std::uint32_t line) {
                 upper_case(token);
                 if (wanted_name(mode, token)) names.add(token, line);
               });
    }
  } catch (const std::bad_alloc&) {
    run.abort("Out of memory.");
  }

  console.out("\nEach * represents one line of cross-reference output file.\n");
  console.err(
      format("Writing %s cross-reference file %s\n", title.c_str(), run.output_name.c_str()));
  run.open_output(mode);
  run.write_output(format("%s cross-referenced to physical line numbers.\r\n", title.c_str()));
  if (mode == 'L') {
    write_entries(run, label_index.entries(), append_label_entry);
  } else {
    write_entries(run, names.entries(), append_name_entry);
  }
}

}  // namespace tarvelin
