#include "run/input_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "text/byte_tricks.h"

namespace tarvelin {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
static_assert(kBufferSize - 1 <= UINT16_MAX, "line-end positions are kept in 16 bits");

// Writes the positions of the line feeds among the count bytes at p, at most
// 64, at out, numbered from base, and returns how many there were. The first
// four are written whether there are that many or not, so that the usual
// block, with one or two, takes no branch on them; out has room for four more
// than there are line feeds. All 64 bytes at p are read.
std::size_t note_block(const char* p, std::size_t count, std::size_t base, std::uint16_t* out) {
  std::uint64_t bits = bytes::equal_bits64(p, count, '\n');
  const auto found = static_cast<std::size_t>(std::popcount(bits));
  auto next = [&bits, base] {
    const auto at = static_cast<std::size_t>(std::countr_zero(bits | std::uint64_t{1} << 63));
    bits &= bits - 1;
    return static_cast<std::uint16_t>(base + at);
  };
  out[0] = next();
  out[1] = next();
  out[2] = next();
  out[3] = next();
  std::uint16_t* rest = out + 4;
  while (bits != 0) *rest++ = next();
  return found;
}

}  // namespace

std::unique_ptr<InputFile> InputFile::open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::unique_ptr<InputFile>(new InputFile(file));
}

// The buffer has 64 bytes more than a load takes, so that a block that
// reaches past the load is read whole; the bytes past it are not looked at.
InputFile::InputFile(std::FILE* file) : file_(file), buffer_(kBufferSize + 64) {}

InputFile::~InputFile() { close(); }

void InputFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  from_text_ = false;
  text_.clear();
  pos_ = len_ = 0;
  end_count_ = next_end_ = noted_ = 0;
  at_end_ = true;
}

bool InputFile::refill() {
  if (at_end_ || (file_ == nullptr && !from_text_)) return false;
  pos_ = 0;
  end_count_ = next_end_ = noted_ = 0;
  if (from_text_) {
    len_ = std::min(kBufferSize, text_.size() - text_pos_);
    std::memcpy(buffer_.data(), text_.data() + text_pos_, len_);
    text_pos_ += len_;
  } else {
    len_ = std::fread(buffer_.data(), 1, kBufferSize, file_);
  }
  holds_start_ = !loaded_any_ && len_ > 0;
  loaded_any_ = true;
  if (len_ == 0) {
    at_end_ = true;  // the end of the file and a failed read end a pass alike
    return false;
  }
  return true;
}

bool InputFile::read_line(std::string& line, std::size_t max) {
  line.clear();
  while (line.size() < max) {
    if (pos_ == len_ && !refill()) break;
    std::size_t want = std::min(max - line.size(), len_ - pos_);
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', want);
    std::size_t take =
        lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : want;
    line.append(start, take);
    pos_ += take;
    if (lf != nullptr) break;
  }
  return !line.empty();
}

void InputFile::note_line_ends() {
  const std::size_t from = noted_ > pos_ ? noted_ : pos_;
  const std::size_t to = std::min(from + kStretch, len_);
  std::size_t count = 0;
  for (std::size_t base = from; base < to; base += 64) {
    count += note_block(buffer_.data() + base, std::min<std::size_t>(to - base, 64), base,
                        ends_ + count);
  }
  end_count_ = count;
  next_end_ = 0;
  noted_ = to;
}

std::string InputFile::read_all() {
  std::string all;
  if (file_ == nullptr) return all;
  std::rewind(file_);
  for (;;) {
    const std::size_t had = all.size();
    all.resize(had + kBufferSize);
    const std::size_t got = std::fread(all.data() + had, 1, kBufferSize, file_);
    all.resize(had + got);
    if (got == 0) break;
  }
  pos_ = len_ = 0;
  at_end_ = true;
  holds_start_ = false;
  loaded_any_ = true;
  return all;
}

void InputFile::read_text_instead(std::string text) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  text_ = std::move(text);
  from_text_ = true;
  rewind();
}

void InputFile::rewind() {
  if (from_text_) {
    text_pos_ = 0;
    pos_ = len_ = 0;
    end_count_ = next_end_ = noted_ = 0;
    at_end_ = false;
    return;
  }
  if (file_ == nullptr) return;
  if (holds_start_) {
    pos_ = 0;
    end_count_ = next_end_ = noted_ = 0;
    at_end_ = false;
    return;
  }
  std::rewind(file_);  // also clears the end and error indicators
  loaded_any_ = false;
  pos_ = len_ = 0;
  end_count_ = next_end_ = noted_ = 0;
  at_end_ = false;
}

}  // namespace tarvelin
