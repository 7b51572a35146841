/*
 * Answers file identity through std::filesystem and failure text through errno, which callers
 * clear before the operation they want described.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "run/platform.h"

namespace tarvelin {

bool same_existing_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

void reset_system_error() { errno = 0; }

std::string system_error_text() { return errno != 0 ? std::strerror(errno) : "write error"; }

}  // namespace tarvelin
