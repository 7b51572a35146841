#include "renumber/renumber_rewrite.h"

#include <algorithm>
#include <cstring>

#include "lines/line_reference.h"
#include "run/console.h"
#include "run/line_pass.h"
#include "text/byte_search.h"
#include "text/text.h"
#include "text/whitespace.h"

namespace tarvelin {

namespace {

// With pos at a digit: the position after the digits there, and in number
// their value, or kNoLine when that is above the highest line number.
std::size_t read_number(std::string_view text, std::size_t pos, std::uint32_t& number) {
  std::uint32_t value = 0;
  const char* const p = text.data();
  const std::size_t size = text.size();
  for (; pos < size && is_digit(p[pos]); ++pos) {
    value = std::min(value * 10u + static_cast<std::uint32_t>(p[pos] - '0'), kNoLine);
  }
  number = value;
  return pos;
}

}  // namespace

[[gnu::always_inline]] inline void LineRenumberer::copy_blank_run() {
  const char* const text = text_.data();
  const std::size_t size = text_.size();
  std::size_t i = cursor_;
  while (i < size && is_space(text[i]) && text[i] != '\r' && text[i] != '\n') *put_++ = text[i++];
  cursor_ = i;
}

LineRenumberer::LineRenumberer(const TranslateTable& table) : table_(table), entries_(table) {}

std::string_view LineRenumberer::rewrite(std::string_view line, std::string& notes) {
  const std::size_t room = room_needed(line.size());
  if (out_.size() < room) out_.resize(room);
  return rewrite(line, out_.data(), notes);
}

std::string_view LineRenumberer::rewrite(std::string_view line, char* room, std::string& notes) {
  notes.clear();
  if (find_byte(line, 0, '\t') == line.size()) {
    text_ = line;  // nothing to expand
  } else {
    detab_line(line, work_);
    text_ = work_;
  }
  char* const first = room;
  put_ = first;
  // Blanks and tabs are both whitespace to the parse, so the expanded line
  // gives the same number, and the span it took is in expanded columns.
  LeadingNumber own = parse_leading_number(text_);
  std::uint16_t own_number = own.low16();
  if (own_number != 0) {
    // Pass 1 made one entry per numbered line; a line beyond them (the input
    // changed in between) keeps its number.
    if (!entries_.next(current_)) current_ = {own_number, own_number};
    numbered_seen_ = true;
    put_ = put_decimal(put_, current_.new_line);
    cursor_ = own.end;
  } else if (numbered_seen_) {
    // Aligned under the text of the numbered line before, as far as the line
    // has blanks to give up.
    const std::size_t blanks = decimal_width(current_.new_line);
    std::memset(put_, ' ', blanks);
    put_ += blanks;
    std::size_t width = decimal_width(current_.old_line);
    cursor_ = 0;
    while (cursor_ < width && cursor_ < text_.size() && text_[cursor_] == ' ') ++cursor_;
  } else {
    cursor_ = 0;
  }
  copy_blank_run();

  LineReferenceFinder references(text_);
  for (std::size_t at = references.next(cursor_); at != std::string_view::npos;
       at = references.next(cursor_)) {
    std::memcpy(put_, text_.data() + cursor_, at - cursor_);
    put_ += at - cursor_;
    cursor_ = at;
    // The finder gives only numbers that are not 0, so the list moves on.
    translate_list(references.number(), references.digits_end(), own_number, notes);
  }

  std::string_view tail = trim_right(text_.substr(cursor_));
  std::memcpy(put_, tail.data(), tail.size());
  put_ += tail.size();
  *put_++ = '\r';
  *put_++ = '\n';
  // Built where it is written, and converted there.
  put_ = entab_into(std::string_view(first, static_cast<std::size_t>(put_ - first)), first);
  return {first, static_cast<std::size_t>(put_ - first)};
}

void LineRenumberer::translate_list(std::uint32_t number, std::size_t digits_end,
                                    std::uint16_t own_number, std::string& notes) {
  while (number != 0) {
    const std::uint16_t translated =
        number < kNoLine ? table_.new_line_of(static_cast<std::uint16_t>(number)) : 0;
    if (translated != 0) {
      put_ = put_decimal(put_, translated);
    } else {
      // Copied as typed when it names no line, and reported with its value
      // as typed (which may fit no number type); in plain decimal otherwise.
      char value[16];
      std::string_view shown(value, static_cast<std::size_t>(put_decimal(value, number) - value));
      if (number == kNoLine) {
        const std::string_view digits = text_.substr(cursor_, digits_end - cursor_);
        std::memcpy(put_, digits.data(), digits.size());
        put_ += digits.size();
        shown = digits.substr(digits.find_first_not_of('0'));
      } else {
        put_ = put_decimal(put_, number);
      }
      notes.append(format("\nUndefined line %.*s in old %u (new %u)\n",
                          static_cast<int>(shown.size()), shown.data(), unsigned{own_number},
                          own_number != 0 ? unsigned{current_.new_line} : 0u));
    }
    cursor_ = digits_end;
    copy_blank_run();
    if (cursor_ < text_.size() && text_[cursor_] == ',') {
      *put_++ = ',';
      ++cursor_;
      copy_blank_run();
    }
    // A further number, with or without a comma before it, continues the list.
    if (cursor_ >= text_.size() || !is_digit(text_[cursor_])) return;
    digits_end = read_number(text_, cursor_, number);
  }
}

void rewrite_renumbered(Run& run, const TranslateTable& table) {
  run.input().rewind();
  run.open_output();
  LinePass pass{kHeadingAfterPass, format("Reading %s, renumbering lines, and writing %s\n",
                                          run.input_name.c_str(), run.output_name.c_str())};
  LineRenumberer renumberer(table);
  std::string notes;
  run_line_pass(run, pass, [&](std::string_view line) {
    char* room = run.output_room(LineRenumberer::room_needed(line.size()));
    std::string_view written = renumberer.rewrite(line, room, notes);
    if (!notes.empty()) run.console().out(notes);
    run.commit_output(written.size());
    return true;
  });
}

}  // namespace tarvelin
