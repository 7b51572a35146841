#include "renumber/renumber_rewrite.h"

#include "driver/console.h"
#include "driver/line_pass.h"
#include "driver/text.h"
#include "driver/whitespace.h"
#include "lines/line_reference.h"

namespace tarvelin {

namespace {

std::size_t digit_count(std::uint16_t n) {
  std::size_t digits = 1;
  for (; n >= 10; n = static_cast<std::uint16_t>(n / 10)) ++digits;
  return digits;
}

}  // namespace

LineRenumberer::LineRenumberer(std::span<const TranslateEntry> table)
    : table_(table), new_number_of_(kTranslateCapacity, -1) {
  // Old numbers ascend strictly, so each has at most one entry.
  for (const TranslateEntry& entry : table) new_number_of_[entry.old_line] = entry.new_line;
}

void LineRenumberer::rewrite(std::string_view line, std::string& written, std::string& notes) {
  notes.clear();
  out_.clear();
  if (line.find('\t') == std::string_view::npos) {
    text_ = line;  // nothing to expand
  } else {
    detab_line(line, work_);
    text_ = work_;
  }
  // Blanks and tabs are both whitespace to the parse, so the expanded line
  // gives the same number, and the span it took is in expanded columns.
  LeadingNumber own = parse_leading_number(text_);
  std::uint16_t own_number = own.low16();
  if (own_number != 0) {
    // Pass 1 made one entry per numbered line; a line beyond them (the input
    // changed in between) keeps its number.
    current_ =
        next_entry_ < table_.size() ? table_[next_entry_] : TranslateEntry{own_number, own_number};
    ++next_entry_;
    numbered_seen_ = true;
    append_decimal(out_, current_.new_line);
    cursor_ = own.end;
  } else if (numbered_seen_) {
    // Aligned under the text of the numbered line before, as far as the line
    // has blanks to give up.
    out_.append(digit_count(current_.new_line), ' ');
    std::size_t width = digit_count(current_.old_line);
    cursor_ = 0;
    while (cursor_ < width && cursor_ < text_.size() && text_[cursor_] == ' ') ++cursor_;
  } else {
    cursor_ = 0;
  }
  append_blank_run();

  for (std::size_t at = find_line_reference(text_, cursor_); at != std::string_view::npos;
       at = find_line_reference(text_, cursor_)) {
    out_.append(text_.substr(cursor_, at - cursor_));
    cursor_ = at;
    translate_list(own_number, notes);
    if (cursor_ == at) out_.push_back(text_[cursor_++]);  // no number there after all
  }

  out_.append(trim_right(text_.substr(cursor_)));
  out_.append("\r\n");
  entab_line(out_, written);
}

void LineRenumberer::translate_list(std::uint16_t own_number, std::string& notes) {
  std::uint16_t number = parse_leading_number(text_, cursor_).low16();
  while (number != 0) {
    std::int32_t translated = new_number_of_[number];
    if (translated >= 0) {
      append_decimal(out_, static_cast<std::uint32_t>(translated));
    } else {
      append_decimal(out_, number);
      notes.append(format("\nUndefined line %u in old %u (new %u)\n", unsigned{number},
                          unsigned{own_number},
                          own_number != 0 ? unsigned{current_.new_line} : 0u));
    }
    cursor_ = skip_digits(text_, cursor_);
    append_blank_run();
    if (cursor_ < text_.size() && text_[cursor_] == ',') {
      out_.push_back(',');
      ++cursor_;
      append_blank_run();
    }
    // A further number, with or without a comma before it, continues the list.
    if (cursor_ >= text_.size() || !is_digit(text_[cursor_])) return;
    number = parse_leading_number(text_, cursor_).low16();
  }
}

void LineRenumberer::append_blank_run() {
  while (cursor_ < text_.size() && is_space(text_[cursor_]) && text_[cursor_] != '\r' &&
         text_[cursor_] != '\n') {
    out_.push_back(text_[cursor_++]);
  }
}

void renumber_lines(Run& run, std::span<const TranslateEntry> table) {
  run.input().rewind();
  run.open_output('R');
  LinePass pass{kHeadingAfterPass, format("Reading %s, renumbering lines, and writing %s\n",
                                          run.input_name.c_str(), run.output_name.c_str())};
  LineRenumberer renumberer(table);
  std::string written, notes;
  run_line_pass(run, pass, [&](std::string_view line) {
    renumberer.rewrite(line, written, notes);
    if (!notes.empty()) run.console().out(notes);
    run.write_output(written);
    return true;
  });
}

}  // namespace tarvelin
