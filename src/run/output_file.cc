#include "run/output_file.h"

#include "run/platform.h"

namespace tarvelin {

namespace {
// Large enough that the system calls of a large program's output cost little
// beside its bytes; untouched room costs nothing before it is written.
constexpr std::size_t kBufferSize = 1 << 18;
}  // namespace

std::unique_ptr<OutputFile> OutputFile::create(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return nullptr;
  std::setvbuf(file, nullptr, _IONBF, 0);  // the file gathers its bytes itself
  return std::unique_ptr<OutputFile>(new OutputFile(file));
}

OutputFile::OutputFile(std::FILE* file)
    : file_(file), buffer_(new char[kBufferSize]), capacity_(kBufferSize) {}

OutputFile::~OutputFile() { abandon(); }

void OutputFile::note_error() { error_text_ = system_error_text(); }

bool OutputFile::put(const char* data, std::size_t size) {
  if (file_ == nullptr) return false;
  reset_system_error();
  if (std::fwrite(data, 1, size, file_) == size && !std::ferror(file_)) return true;
  note_error();
  std::clearerr(file_);
  return false;
}

bool OutputFile::flush_buffer() {
  bool ok = put(buffer_.get(), used_);
  used_ = 0;  // bytes that could not be written are not tried again
  return ok;
}

char* OutputFile::make_room(std::size_t size) {
  if (!flush_buffer()) return nullptr;
  if (size > capacity_) {
    buffer_.reset(new char[size]);
    capacity_ = size;
  }
  return buffer_.get();
}

bool OutputFile::write_through(std::string_view bytes) {
  if (!flush_buffer()) return false;
  if (bytes.size() >= capacity_) return put(bytes.data(), bytes.size());
  append(bytes);
  return true;
}

bool OutputFile::write_through(std::string_view first, std::string_view rest) {
  if (!flush_buffer()) return false;
  if (first.size() + rest.size() >= capacity_) {
    return put(first.data(), first.size()) && put(rest.data(), rest.size());
  }
  append(first);
  append(rest);
  return true;
}

bool OutputFile::close() {
  if (file_ == nullptr) return false;
  bool flushed = flush_buffer();
  if (flushed) {
    reset_system_error();
    flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    if (!flushed) note_error();
  }
  reset_system_error();
  bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (flushed && !closed) note_error();
  return flushed && closed;
}

void OutputFile::abandon() {
  if (file_ == nullptr) return;
  flush_buffer();  // what was written so far stays in the file
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace tarvelin
