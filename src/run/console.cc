/*
 * Bytes gather in one buffer that belongs to one stream at a time, and a change of stream empties
 * it first, which keeps the order across both.
 */
#include "run/console.h"

#include <cstdarg>
#include <cstdio>

namespace tarvelin {

void Console::write(Stream stream, std::string_view bytes) {
  if (stream != pending_stream_) {
    flush();
    pending_stream_ = stream;
  }
  pending_.append(bytes);
  if (pending_.size() >= kFlushAt) flush();
}

void Console::flush() {
  // Set even when nothing is pending, so an idle flush also restarts the tenth of a second.
  last_flush_ = std::chrono::steady_clock::now();
  if (pending_.empty()) return;
  environment_.write(pending_stream_, pending_);
  pending_.clear();
}

void Console::flush_if_stale() {
  stars_since_check_ = 0;
  if (std::chrono::steady_clock::now() - last_flush_ >= std::chrono::milliseconds(100)) flush();
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list again;
  // The measuring call uses up args, so the writing call needs its own copy.
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string text;
  if (size > 0) {
    text.resize(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), fmt, again);
    text.resize(static_cast<std::size_t>(size));
  }
  va_end(again);
  return text;
}

}  // namespace tarvelin
