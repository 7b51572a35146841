/*
 * Ties a run to a POSIX system: signals, standard descriptors, local time, single keys and console
 * output. Reading a key from a terminal changes its settings for that one read; the old ones are
 * kept in saved_terminal, which the signal handler shares, so that both a normal return and a
 * signal put them back.
 */
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>

#include "run/system_environment.h"

namespace tarvelin {

namespace {

// The terminal settings to put back if a signal ends the run during a key read.
struct termios saved_terminal;

// With the default action back in place, the signal raised again ends the process as it would have
// without the handler.
extern "C" void restore_terminal_and_reraise(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Gives 0 to 255, or -1 at the end of input or on an error; an interrupted read is tried again.
int read_byte() {
  unsigned char byte = 0;
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

}  // namespace

void prepare_process() {
  // SIGPIPE would end the run before its output file is complete; SIGXFSZ
  // would end it without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // open() takes the lowest free number, so going upwards normally lands on fd itself; dup2 covers
  // the other case.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int null_fd = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null_fd >= 0 && null_fd != fd) {
      dup2(null_fd, fd);
      ::close(null_fd);
    }
  }
}

ClockReading SystemEnvironment::now() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Milliseconds within the second, cut to hundredths: 12345 ms gives 345, then 34.
  auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 /
      10;
  std::tm local{};
  localtime_r(&seconds, &local);
  ClockReading r;
  r.year = static_cast<std::uint16_t>(local.tm_year + 1900);
  r.month = static_cast<std::uint8_t>(local.tm_mon + 1);
  r.day = static_cast<std::uint8_t>(local.tm_mday);
  r.hours = static_cast<std::uint8_t>(local.tm_hour);
  r.minutes = static_cast<std::uint8_t>(local.tm_min);
  r.seconds = static_cast<std::uint8_t>(local.tm_sec);
  r.hundredths = static_cast<std::uint8_t>(hundredths);
  return r;
}

int SystemEnvironment::read_key() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return read_byte();
  struct termios raw = saved_terminal;
  // ISIG is left as it was, so Ctrl-C can still raise SIGINT.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);  // the Enter key arrives as 13
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // The handlers go in before the settings change and come out after they are restored, leaving no
  // gap between.
  auto old_int = std::signal(SIGINT, restore_terminal_and_reraise);
  auto old_term = std::signal(SIGTERM, restore_terminal_and_reraise);
  auto old_hup = std::signal(SIGHUP, restore_terminal_and_reraise);
  auto old_quit = std::signal(SIGQUIT, restore_terminal_and_reraise);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  int key = read_byte();
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  std::signal(SIGINT, old_int);
  std::signal(SIGTERM, old_term);
  std::signal(SIGHUP, old_hup);
  std::signal(SIGQUIT, old_quit);
  return key;
}

void SystemEnvironment::write(Stream stream, std::string_view bytes) {
  int fd = stream == Stream::out ? STDOUT_FILENO : STDERR_FILENO;
  // A write may take part of the bytes; the rest goes round again.
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // a console that cannot be written loses the message, not the run
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

}  // namespace tarvelin
