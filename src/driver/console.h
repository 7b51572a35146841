// The two console streams, buffered together so that they keep their order.
#ifndef TARVELIN_DRIVER_CONSOLE_H_
#define TARVELIN_DRIVER_CONSOLE_H_

#include <string>
#include <string_view>

#include "driver/environment.h"

namespace tarvelin {

// Holds back what is written to one stream until the other stream is written,
// the buffer fills, or flush() is called, so a progress star costs no system
// call of its own while the bytes of both streams still arrive in the order
// they were produced.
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
  }
  void flush();

 private:
  static constexpr std::size_t kFlushAt = 1 << 14;
  void write(Stream stream, std::string_view bytes);

  Environment& environment_;
  Stream pending_stream_ = Stream::out;
  std::string pending_;
};

// printf-style formatting into a string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tarvelin

#endif  // TARVELIN_DRIVER_CONSOLE_H_
