// The file-system services that differ between operating systems: file identity
// and the system's text for a failed operation. One implementation per system
// (platform_posix.cc, platform_windows.cc).
#ifndef TARVELIN_RUN_PLATFORM_H_
#define TARVELIN_RUN_PLATFORM_H_

#include <string>

namespace tarvelin {

// True when both names designate one existing file, however they are spelt
// (another path, a link): the same device and inode, or on Windows the same
// volume serial number and file index. False when either cannot be looked at.
bool same_existing_file(const std::string& a, const std::string& b);

// Forgets the last failure, so that system_error_text() describes only what
// fails after this call.
void reset_system_error();

// The operating system's description of the last failed file operation since
// reset_system_error(), or "write error" when the system recorded no reason.
std::string system_error_text();

}  // namespace tarvelin

#endif  // TARVELIN_RUN_PLATFORM_H_
