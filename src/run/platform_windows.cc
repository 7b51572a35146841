#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "run/platform.h"

// The C runtime passes the argument words on as typed: "?" asks for the help
// and is no file pattern to expand against the current folder.
extern "C" {
int _dowildcard = 0;
}

namespace tarvelin {

namespace {

// The identity of an existing file or folder; false when it cannot be opened.
bool file_identity(const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
  // No access rights are asked for, so a file that another program holds open
  // or that may not be read can still be identified; folders need the backup flag.
  HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

// The system's message for a Windows error code, without its closing line end.
std::string message_for(DWORD code) {
  char* text = nullptr;
  DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text), 0,
      nullptr);
  std::string message;
  if (length != 0 && text != nullptr) message.assign(text, length);
  if (text != nullptr) LocalFree(text);
  while (!message.empty() &&
         (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
    message.pop_back();
  }
  return message;
}

}  // namespace

bool same_existing_file(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return file_identity(a, first) && file_identity(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

void reset_system_error() {
  errno = 0;
  _doserrno = 0;
}

// The C runtime keeps the Windows error code of a failed call in _doserrno
// beside the errno it maps it to; the code has the system's own wording.
std::string system_error_text() {
  if (_doserrno != 0) {
    std::string message = message_for(static_cast<DWORD>(_doserrno));
    if (!message.empty()) return message;
  }
  return errno != 0 ? std::strerror(errno) : "write error";
}

}  // namespace tarvelin
