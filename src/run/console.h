// The two console streams, buffered together so that they keep their order.
#ifndef TARVELIN_RUN_CONSOLE_H_
#define TARVELIN_RUN_CONSOLE_H_

#include <chrono>
#include <string>
#include <string_view>

#include "run/environment.h"

namespace tarvelin {

// Holds back what is written to one stream until the other stream is written,
// the buffer fills, or flush() is called, so a progress star costs no system
// call of its own while the bytes of both streams still arrive in the order
// they were produced. Stars held back for more than a tenth of a second are
// let out, so a long run still shows its progress as it goes.
class Console {
 public:
  explicit Console(Environment& environment) : environment_(environment) {}
  ~Console() { flush(); }

  void out(std::string_view bytes) { write(Stream::out, bytes); }
  void err(std::string_view bytes) { write(Stream::err, bytes); }
  // One progress star on the error stream; written once per line read, so the
  // usual case stays inline.
  void star() {
    if (pending_stream_ == Stream::err && pending_.size() + 1 < kFlushAt) {
      pending_.push_back('*');
    } else {
      write(Stream::err, "*");
    }
    if (++stars_since_check_ == kStarsPerClockCheck) flush_if_stale();
  }
  void flush();

 private:
  void write(Stream stream, std::string_view bytes);
  void flush_if_stale();

  static constexpr std::size_t kFlushAt = 1 << 14;
  static constexpr int kStarsPerClockCheck = 64;

  Environment& environment_;
  Stream pending_stream_ = Stream::out;
  std::string pending_;
  int stars_since_check_ = 0;
  std::chrono::steady_clock::time_point last_flush_ = std::chrono::steady_clock::now();
};

// printf-style formatting into a string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tarvelin

#endif  // TARVELIN_RUN_CONSOLE_H_
