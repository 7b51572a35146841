/*
 * Writes bytes to a binary file through a C stream and keeps the system's text for a failure. Each
 * checked step resets the system error first, so that the text noted belongs to that step.
 */
#include "driver/output_file.h"

#include "driver/platform.h"

namespace tarvelin {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

std::unique_ptr<OutputFile> OutputFile::create(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return nullptr;
  std::setvbuf(file, nullptr, _IOFBF, kBufferSize);
  return std::unique_ptr<OutputFile>(new OutputFile(file));
}

OutputFile::OutputFile(std::FILE* file) : file_(file) {}

OutputFile::~OutputFile() { abandon(); }

void OutputFile::note_error() { error_text_ = system_error_text(); }

bool OutputFile::write(std::string_view bytes) {
  if (file_ == nullptr) return false;
  reset_system_error();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() && !std::ferror(file_)) {
    return true;
  }
  note_error();
  // The error indicator is sticky; left set, it would fail the next write too.
  std::clearerr(file_);
  return false;
}

bool OutputFile::close() {
  if (file_ == nullptr) return false;
  reset_system_error();
  bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
  if (!flushed) note_error();
  reset_system_error();
  bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  // When the flush failed first, its text stands. file_ is already null, so the destructor closes
  // nothing twice.
  if (flushed && !closed) note_error();
  return flushed && closed;
}

void OutputFile::abandon() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace tarvelin
