// The system services a run needs: the clock, the keyboard and the two console streams.
#ifndef TARVELIN_RUN_ENVIRONMENT_H_
#define TARVELIN_RUN_ENVIRONMENT_H_

#include <cstdint>
#include <string_view>

namespace tarvelin {

enum class Stream { out, err };

// The system date and time of day, as the run banners show them.
struct ClockReading {
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t hours = 0;
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint8_t hundredths = 0;
};

class Environment {
 public:
  virtual ~Environment() = default;
  virtual ClockReading now() = 0;
  // The next key pressed, read without echo; -1 when no key can ever come
  // (standard input closed or at its end).
  virtual int read_key() = 0;
  // Writes bytes to standard output or the error stream, unbuffered.
  virtual void write(Stream stream, std::string_view bytes) = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_RUN_ENVIRONMENT_H_
