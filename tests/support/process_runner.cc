/*
 * Starts a program with its standard streams tied to files in a private temporary folder, waits
 * for it by polling, and returns its status and what it wrote. Keys are written before the start
 * and the captured streams are read after the wait, so no pipe can fill up and block either side.
 * The check for unprivileged runs uses the same path for a trial run of the program with no
 * arguments.
 */
#include "tests/support/process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/support/tool_runner.h"

extern char** environ;

namespace tarvelin::testing {

namespace {

const char* const kSetpriv[] = {"/usr/bin/setpriv", "/bin/setpriv", "/usr/sbin/setpriv"};

std::string setpriv_path() {
  for (const char* path : kSetpriv) {
    if (access(path, X_OK) == 0) return path;
  }
  return "";
}

bool needs_setpriv() { return geteuid() == 0; }

// Returns the exit status, or -1 for a signal, a failed wait or the time limit; only the last sets
// timed_out, so callers can tell a hang from a crash.
int wait_with_limit(pid_t pid, int seconds, bool& timed_out) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int wstatus = 0;
  for (;;) {
    pid_t done = waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The killed child still has to be waited for, or it would stay as a zombie.
      waitpid(pid, &wstatus, 0);
      timed_out = true;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

}  // namespace

ProcessResult run_process(const ProcessRun& run) {
  std::string io = (std::filesystem::temp_directory_path() / "tarvelin-proc-XXXXXX").string();
  if (mkdtemp(io.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  std::string in = io + "/keys", out = io + "/out", err = io + "/err";
  write_file(in, run.keys);

  std::vector<std::string> argv;
  if (run.unprivileged && needs_setpriv()) {
    argv = {setpriv_path(), "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  }
  std::vector<std::string> program = run.program.empty() ? program_words() : run.program;
  argv.insert(argv.end(), program.begin(), program.end());
  argv.insert(argv.end(), run.args.begin(), run.args.end());
  std::vector<char*> raw;
  // raw holds pointers into argv's strings, so argv must stay unchanged until the process is
  // started.
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  // These opens happen in the child before setpriv is executed, so they still use the test's own
  // user, and user nobody needs no right to the folder mkdtemp made for its owner alone.
  auto stream = [&](int fd, bool closed, const std::string& path, int flags) {
    if (closed) {
      posix_spawn_file_actions_addclose(&actions, fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, fd, path.c_str(), flags, 0600);
    }
  };
  stream(0, run.close_stdin, in, O_RDONLY);
  stream(1, run.close_stdout, out, O_WRONLY | O_CREAT | O_TRUNC);
  stream(2, run.close_stderr, err, O_WRONLY | O_CREAT | O_TRUNC);
  pid_t pid = 0;
  // The child inherits the limit; this process writes nothing while it holds.
  struct rlimit own_limit {};
  if (run.file_size_limit > 0) {
    getrlimit(RLIMIT_FSIZE, &own_limit);
    struct rlimit lower = own_limit;
    // Only the soft limit is lowered; with the hard limit as it was, the old value can be put back
    // after the start.
    lower.rlim_cur = static_cast<rlim_t>(run.file_size_limit);
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  // A wrapper ("wine") is looked up on PATH; the program itself is a path.
  int rc = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
  if (run.file_size_limit > 0) setrlimit(RLIMIT_FSIZE, &own_limit);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);

  ProcessResult result;
  result.status = wait_with_limit(pid, run.time_limit_seconds, result.timed_out);
  if (!run.close_stdout) result.out = read_file(out);
  if (!run.close_stderr) result.err = read_file(err);
  std::error_code ec;
  std::filesystem::remove_all(io, ec);
  return result;
}

bool can_run_unprivileged(std::string& reason) {
  if (!needs_setpriv()) return true;
  if (setpriv_path().empty()) {
    reason = "running as root and setpriv is missing";
    return false;
  }
  ProcessRun probe(std::filesystem::temp_directory_path().string(), {});
  probe.unprivileged = true;
  if (run_process(probe).status != 0) {
    reason = "user nobody cannot run " + program_words().back() +
             " (a folder on its way closed to others?)";
    return false;
  }
  return true;
}

}  // namespace tarvelin::testing
