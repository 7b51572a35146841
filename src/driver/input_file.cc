/*
 * Reads a file in binary through a 64 KiB buffer and hands it out line by line. read_line takes
 * bytes from pos_ up to len_ and calls refill once they are used up. close and rewind both drop
 * the buffered bytes, but rewind also lowers at_end_ so that another pass can start, while after
 * close a read gives false.
 */
#include "driver/input_file.h"

#include <algorithm>
#include <cstring>

namespace tarvelin {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

std::unique_ptr<InputFile> InputFile::open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::unique_ptr<InputFile>(new InputFile(file));
}

InputFile::InputFile(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

InputFile::~InputFile() { close(); }

void InputFile::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  pos_ = len_ = 0;
  at_end_ = true;
}

bool InputFile::refill() {
  if (at_end_ || file_ == nullptr) return false;
  pos_ = 0;
  len_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (len_ == 0) {
    at_end_ = true;  // the end of the file and a failed read end a pass alike
    return false;
  }
  return true;
}

bool InputFile::read_line(std::string& line, std::size_t max) {
  line.clear();
  // A line longer than max comes out in pieces: with max 4, "ABCDEF\n" gives "ABCD", then "EF\n".
  while (line.size() < max) {
    if (pos_ == len_ && !refill()) break;
    std::size_t want = std::min(max - line.size(), len_ - pos_);
    const char* start = buffer_.data() + pos_;
    const void* lf = std::memchr(start, '\n', want);
    std::size_t take = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : want;
    line.append(start, take);
    pos_ += take;
    if (lf != nullptr) break;
  }
  return !line.empty();
}

void InputFile::rewind() {
  if (file_ == nullptr) return;
  std::rewind(file_);  // also clears the end and error indicators
  pos_ = len_ = 0;
  at_end_ = false;
}

}  // namespace tarvelin
