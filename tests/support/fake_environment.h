// An environment for runs inside the test process: a set clock, keys from a
// string, and the console streams kept in memory.
#ifndef TARVELIN_TESTS_SUPPORT_FAKE_ENVIRONMENT_H_
#define TARVELIN_TESTS_SUPPORT_FAKE_ENVIRONMENT_H_

#include <string>
#include <string_view>
#include <vector>

#include "run/environment.h"

namespace tarvelin::testing {

class FakeEnvironment : public Environment {
 public:
  explicit FakeEnvironment(std::string keys = "") : keys_(std::move(keys)) {
    start.year = 1988;
    start.month = 12;
    start.day = 22;
    start.hours = 10;
    start.minutes = 30;
    start.seconds = 5;
    end = start;
  }

  // The first reading is `start`, every later one `end`.
  ClockReading start, end;
  std::string out, err, combined;
  int keys_read = 0;

  ClockReading now() override { return readings_++ == 0 ? start : end; }
  int read_key() override {
    if (next_key_ >= keys_.size()) return -1;
    ++keys_read;
    return static_cast<unsigned char>(keys_[next_key_++]);
  }
  void write(Stream stream, std::string_view bytes) override {
    (stream == Stream::out ? out : err).append(bytes);
    combined.append(bytes);
  }

 private:
  std::string keys_;
  std::size_t next_key_ = 0;
  int readings_ = 0;
};

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_FAKE_ENVIRONMENT_H_
