#include "run/system_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace tarvelin {
namespace {

// A clock reading as "YYYY-MM-DD HH:MM:SS".
std::string shown(const ClockReading& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", unsigned{r.year},
                unsigned{r.month}, unsigned{r.day}, unsigned{r.hours}, unsigned{r.minutes},
                unsigned{r.seconds});
  return text;
}

// The same moment as the C library writes it in local time.
std::string local_time_of(std::chrono::system_clock::time_point at) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// The system clock read as the banners show it: the calendar year (not the
// years since 1900), months from 1, local time.
TEST(SystemEnvironment, ReadsTheLocalDateAndTime) {
  SystemEnvironment environment;
  auto before = std::chrono::system_clock::now();
  ClockReading reading = environment.now();
  auto after = std::chrono::system_clock::now();
  std::string got = shown(reading);
  std::string first = local_time_of(before), last = local_time_of(after);
  EXPECT_TRUE(got == first || got == last) << got << ", read between " << first << " and " << last;
  EXPECT_LT(reading.hundredths, 100);
}

}  // namespace
}  // namespace tarvelin
