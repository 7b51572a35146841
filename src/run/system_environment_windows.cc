#include <conio.h>
#include <windows.h>

#include <csignal>

#include "run/system_environment.h"

namespace tarvelin {

namespace {

constexpr int kCtrlC = 3;

// The next byte of a redirected standard input, read as it is (no text-mode
// translation, so carriage returns and Ctrl-Z arrive as bytes); -1 at its end,
// on a broken pipe and on any other failure.
int read_byte(HANDLE input) {
  unsigned char byte = 0;
  DWORD got = 0;
  if (ReadFile(input, &byte, 1, &got, nullptr) && got == 1) return byte;
  return -1;
}

// One key from the console, without echo and without line editing. A key that
// sends two codes (an arrow, a function key) counts as one key other than Enter.
int read_console_key() {
  int key = _getch();
  if (key == 0 || key == 0xE0) {
    _getch();
    return key;
  }
  // The key read takes Ctrl-C as a key; it must still end the run as it would
  // anywhere else.
  if (key == kCtrlC) std::raise(SIGINT);
  return key;
}

}  // namespace

// Windows neither sends a signal for a closed pipe or a file-size limit nor
// hands a missing standard stream's number to the next file opened.
void prepare_process() {}

ClockReading SystemEnvironment::now() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  ClockReading r;
  r.year = local.wYear;
  r.month = static_cast<std::uint8_t>(local.wMonth);
  r.day = static_cast<std::uint8_t>(local.wDay);
  r.hours = static_cast<std::uint8_t>(local.wHour);
  r.minutes = static_cast<std::uint8_t>(local.wMinute);
  r.seconds = static_cast<std::uint8_t>(local.wSecond);
  r.hundredths = static_cast<std::uint8_t>(local.wMilliseconds / 10);
  return r;
}

int SystemEnvironment::read_key() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return -1;  // started with no stdin
  DWORD mode = 0;
  if (!GetConsoleMode(input, &mode)) return read_byte(input);  // a file or a pipe
  return read_console_key();
}

// WriteFile passes the bytes to the console, file or pipe untouched: no carriage
// return is put before a line feed that already has one.
void SystemEnvironment::write(Stream stream, std::string_view bytes) {
  HANDLE handle = GetStdHandle(stream == Stream::out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > 0x10000 ? 0x10000 : static_cast<DWORD>(bytes.size());
    DWORD put = 0;
    // A console that cannot be written loses the message, not the run.
    if (!WriteFile(handle, bytes.data(), chunk, &put, nullptr) || put == 0) return;
    bytes.remove_prefix(put);
  }
}

}  // namespace tarvelin
