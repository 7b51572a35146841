#include "tests/support/tool_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "driver/text.h"

extern char** environ;

namespace tarvelin::testing {

namespace {

int spawn_and_wait(const std::string& dir, const std::vector<std::string>& args,
                   const std::string& in, const std::string& out, const std::string& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (err == out) {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The wrapper ("wine") is looked up on PATH; the program itself is a path.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0) {
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

// The words that start the program under test: the wrapper's words, if any,
// then the program's absolute path (the runs start in the scratch folder).
std::vector<std::string> program_words() {
  std::vector<std::string> words;
  if (const char* wrapper = std::getenv("TARVELIN_TEST_WRAPPER")) {
    std::istringstream split(wrapper);
    for (std::string word; split >> word;) words.push_back(word);
  }
  const char* exe = std::getenv("TARVELIN_TEST_EXE");
  words.push_back(std::filesystem::absolute(exe != nullptr && *exe != '\0' ? exe : TARVELIN_EXE)
                      .string());
  return words;
}

}  // namespace

bool testing_windows_program() {
  static const bool windows = [] {
    std::string exe = program_words().back();
    return exe.size() >= 4 && matches_word(exe, exe.size() - 4, ".EXE");
  }();
  return windows;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvelin-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::write(std::string_view name, std::string_view bytes) const {
  write_file(file(name), bytes);
}

std::string ScratchDir::read(std::string_view name) const { return read_file(file(name)); }

bool ScratchDir::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file(name), ec));
}

ToolResult ScratchDir::run(const std::vector<std::string>& args, std::string_view keys) const {
  std::string io = (std::filesystem::temp_directory_path() / "tarvelin-io-XXXXXX").string();
  if (mkdtemp(io.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  std::string in = io + "/keys", out = io + "/out", err = io + "/err", both = io + "/both";
  write_file(in, keys);
  std::vector<std::string> argv = program_words();
  argv.insert(argv.end(), args.begin(), args.end());
  ToolResult result;
  // The second run sees what the first one left behind, so it works on a copy
  // of the folder as it was before the first.
  std::string before = io + "/before";
  std::filesystem::copy(path_, before, std::filesystem::copy_options::recursive |
                                           std::filesystem::copy_options::copy_symlinks);
  result.status = spawn_and_wait(path_, argv, in, out, err);
  result.out = read_file(out);
  result.err = read_file(err);
  spawn_and_wait(before, argv, in, both, both);
  result.combined = read_file(both);
  std::error_code ec;
  std::filesystem::remove_all(io, ec);
  return result;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string fixture_path(std::string_view name) {
  return std::string(TARVELIN_SOURCE_DIR) + "/tests/e2e/fixtures/" + std::string(name);
}

std::string read_fixture(std::string_view name) { return read_file(fixture_path(name)); }

std::string mask_times(std::string text) {
  static const std::regex banner_time(R"(run \d{1,2}/\d{1,2}/\d{1,2} \d\d:\d\d:\d\d\.)");
  static const std::regex elapsed(R"(Elapsed time for run was:  \d\d:\d\d:\d\d)");
  text = std::regex_replace(text, banner_time, "run D/D/D HH:MM:SS.");
  return std::regex_replace(text, elapsed, "Elapsed time for run was:  HH:MM:SS");
}

}  // namespace tarvelin::testing
