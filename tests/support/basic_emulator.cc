/*
 * Starts one child process per job, then polls them all from a single loop until each has ended or
 * the shared deadline passes. Keys go into a pipe before the child exists, while its output goes
 * to files in the job's scratch folder, so nothing has to drain a pipe while the loop waits. Those
 * files are read only after a child has been waited for or killed, and the folder lives as long as
 * its record in the list. The emulator itself is looked up on PATH.
 */
#include "tests/support/basic_emulator.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/tool_runner.h"

extern char** environ;

namespace tarvelin::testing {

namespace {

constexpr std::string_view kSessionNotice = "Failed to save session";

// A started emulator and what it needs until it has ended.
struct Started {
  pid_t pid = -1;
  // Held by pointer, so the folder object stays put when its record moves into or within the
  // vector.
  std::unique_ptr<ScratchDir> folder;  // its working folder and HOME
  bool ended = false;
  // The raw value from waitpid; the exit code has to be taken out with the W macros.
  int wstatus = 0;
};

// The environment of this process with HOME set to home.
std::vector<std::string> environment_with_home(const std::string& home) {
  std::vector<std::string> env{"HOME=" + home};
  for (char** e = environ; *e != nullptr; ++e) {
    // The inherited HOME is dropped, so the child sees just the one placed first.
    if (std::string_view(*e).starts_with("HOME=")) continue;
    env.emplace_back(*e);
  }
  return env;
}

Started start(const std::string& emulator, const EmulatorJob& job) {
  Started s;
  s.folder = std::make_unique<ScratchDir>();
  const std::string& dir = s.folder->path();
  // The child changes into its scratch folder before it runs, so a relative program path would be
  // looked up there.
  std::string program = std::filesystem::absolute(job.program).string();

  int keys[2];
  // Close-on-exec keeps both pipe ends out of the started programs; the copy that dup2 puts on
  // descriptor 0 lacks the flag and stays open.
  if (pipe2(keys, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // The answers are short: they fit the pipe before the program reads them,
  // and the closed end tells the emulator that no more keys will come.
  std::size_t written = 0;
  while (written < job.keys.size()) {
    ssize_t n = write(keys[1], job.keys.data() + written, job.keys.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write the keys");
    written += static_cast<std::size_t>(n);
  }
  close(keys[1]);

  std::string out = dir + "/stdout", err = dir + "/stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_adddup2(&actions, keys[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Its own process group, so that a run out of time is ended with all it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 makes the child's own pid its group id, which is why kill(-s.pid, ...) reaches the
  // whole group.
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<std::string> args{emulator, program, "-n", "-q"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn call
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environment_with_home(dir);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int rc = posix_spawn(&s.pid, emulator.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(keys[0]);
  if (rc != 0) throw std::runtime_error("cannot start " + emulator);
  return s;
}

// The emulator's notices without the one it writes at every exit when it
// cannot keep its session.
std::string without_session_notice(const std::string& err) {
  std::istringstream lines(err);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(kSessionNotice) == std::string::npos) kept += line + "\n";
  }
  return kept;
}

}  // namespace

std::string emulator_path() {
  // The search runs once per process; a later change of PATH has no effect.
  static const std::string path = [] {
    const char* search = std::getenv("PATH");
    std::istringstream dirs(search != nullptr ? search : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
      if (dir.empty()) continue;
      std::string candidate = dir + "/pcbasic";
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
  }();
  return path;
}

bool running_under_ci() { return std::getenv("CI") != nullptr; }

std::vector<EmulatorRun> run_in_emulator(const std::vector<EmulatorJob>& jobs,
                                         std::chrono::milliseconds limit) {
  const std::string emulator = emulator_path();
  if (emulator.empty()) throw std::runtime_error("pcbasic is not installed");
  std::vector<Started> started;
  try {
    for (const EmulatorJob& job : jobs) started.push_back(start(emulator, job));
  } catch (...) {
    // If one job fails to start, those already running are killed and reaped before the exception
    // goes on.
    for (Started& s : started) {
      kill(-s.pid, SIGKILL);
      waitpid(s.pid, &s.wstatus, 0);
    }
    throw;
  }

  // The clock starts after the last job was started, and one deadline covers them all.
  auto deadline = std::chrono::steady_clock::now() + limit;
  std::size_t running = started.size();
  while (running > 0) {
    for (Started& s : started) {
      if (s.ended) continue;
      pid_t done = waitpid(s.pid, &s.wstatus, WNOHANG);
      // waitpid gives 0 while the child still runs. An error other than EINTR also counts as
      // ended, so that the loop does not poll such a child until the deadline.
      if (done == s.pid || (done < 0 && errno != EINTR)) {
        s.ended = true;
        --running;
      }
    }
    if (running == 0 || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  std::vector<EmulatorRun> runs;
  for (Started& s : started) {
    EmulatorRun run;
    if (s.ended) {
      run.finished = true;
      run.status = WIFEXITED(s.wstatus) ? WEXITSTATUS(s.wstatus) : -1;
    } else {
      kill(-s.pid, SIGKILL);
      // Waits without a time limit, since SIGKILL cannot be ignored; the output read below is then
      // what the run wrote before it was killed.
      while (waitpid(s.pid, &s.wstatus, 0) < 0 && errno == EINTR) {
      }
    }
    run.out = s.folder->read("stdout");
    run.err = without_session_notice(s.folder->read("stderr"));
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace tarvelin::testing
