#include "xref/report_entry.h"

namespace tarvelin {

namespace {

constexpr std::size_t kHeadWidth = 20;
constexpr std::size_t kNumberWidth = 4;
constexpr std::size_t kNumbersPerRow = 7;

void append_right_aligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out.append(text);
}

void append_right_aligned(std::string& out, std::uint32_t n, std::size_t width) {
  char digits[10];
  std::size_t count = 0;
  do {
    digits[sizeof digits - 1 - count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  append_right_aligned(out, std::string_view(digits + sizeof digits - count, count), width);
}

}  // namespace

void append_entry_lines(std::string& out, std::span<const std::uint32_t> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 0 && i % kNumbersPerRow == 0) {
      out.append("\r\n");
      out.append(kHeadWidth, ' ');
      out.append(":  ");
    }
    out.push_back('\t');
    append_right_aligned(out, lines[i], kNumberWidth);
  }
  out.append("\r\n");
}

void append_name_entry(std::string& out, std::string_view name,
                       std::span<const std::uint32_t> lines) {
  append_right_aligned(out, name, kHeadWidth);
  out.append(":  ");
  append_entry_lines(out, lines);
}

void append_label_entry(std::string& out, std::uint32_t label,
                        std::span<const std::uint32_t> lines) {
  append_right_aligned(out, label, kHeadWidth);
  out.append(":  ");
  append_entry_lines(out, lines);
}

}  // namespace tarvelin
