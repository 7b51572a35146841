/*
 * Runs the program under test in temporary folders and collects its exit status, streams and
 * files. A run starts the program twice from the same folder state: the first pass supplies the
 * status, the separate streams and the folder that stays, the second just the combined stream.
 * Copying the folder tree beforehand and swapping folders by rename makes that possible. The
 * masking at the end works on captured text, so that runs at different times can be compared.
 */
#include "tests/support/tool_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "text/text.h"

extern char** environ;

namespace tarvelin::testing {

namespace {

int spawn_and_wait(const std::string& dir, const std::vector<std::string>& args,
                   const std::string& in, const std::string& out, const std::string& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries out these actions in the order they were added, so a relative stream path
  // would be resolved inside dir.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Equal names mean one shared stream. Duplicating the descriptor shares the file offset too, so
  // the outputs follow each other; opening the file twice would let them overwrite each other.
  if (err == out) {
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  std::vector<char*> argv;
  // The pointers lead into args, which must stay unchanged until the spawn returns. The list ends
  // with a null pointer, as exec expects.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The wrapper ("wine") is looked up on PATH; the program itself is a path.
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
  int wstatus = 0;
  // A signal can interrupt the wait, which is then taken up again.
  while (waitpid(pid, &wstatus, 0) < 0) {
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

// Copies the folder `from` to `to` (which must not exist) with its files,
// folders, symbolic links (as links) and permissions; names that are hard links
// of one file stay links of one file in the copy.
void copy_tree(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  // Keyed by device and inode together, because inode numbers are unique only within one device.
  std::map<std::pair<dev_t, ino_t>, fs::path> copied;
  std::vector<std::pair<fs::path, fs::perms>> folders{{to, fs::status(from).permissions()}};
  fs::create_directory(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    fs::path target = fs::path(to) / entry.path().lexically_relative(from);
    struct stat st;
    // lstat describes a link itself instead of its target, so the link test below can see it.
    if (lstat(entry.path().c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      fs::copy_symlink(entry.path(), target);
    } else if (S_ISDIR(st.st_mode)) {
      fs::create_directory(target);
      folders.emplace_back(target, entry.status().permissions());
    } else if (S_ISREG(st.st_mode)) {
      // The first name of a file is entered and copied in full; a later name finds that entry and
      // becomes a hard link to the first copy.
      auto [first, fresh] = copied.try_emplace({st.st_dev, st.st_ino}, target);
      if (!fresh) {
        fs::create_hard_link(first->second, target);
        continue;
      }
      write_file(target.string(), read_file(entry.path().string()));
      fs::permissions(target, entry.status().permissions());
    }
  }
  // Folder permissions last, so that a read-only folder can still be filled.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it)
    fs::permissions(it->first, it->second);
}

}  // namespace

std::vector<std::string> program_words() {
  std::vector<std::string> words;
  if (const char* wrapper = std::getenv("TARVELIN_TEST_WRAPPER")) {
    std::istringstream split(wrapper);
    // Words are split at white space, with no quoting: "wine -a" gives two words, and a wrapper
    // path with a space in it would be broken up.
    for (std::string word; split >> word;) words.push_back(word);
  }
  // An empty variable counts as unset. The path is made absolute because the child changes folder
  // before it starts the program.
  const char* exe = std::getenv("TARVELIN_TEST_EXE");
  words.push_back(
      std::filesystem::absolute(exe != nullptr && *exe != '\0' ? exe : TARVELIN_EXE).string());
  return words;
}

bool testing_windows_program() {
  // Worked out on the first call and kept, so later changes to the environment have no effect on
  // the answer.
  static const bool windows = [] {
    std::string exe = program_words().back();
    // The length test comes first, as size() - 4 would wrap around for a shorter name.
    return exe.size() >= 4 && matches_word(exe, exe.size() - 4, ".EXE");
  }();
  return windows;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvelin-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // A folder left without owner permissions could not be emptied, so they are added back first.
  // The error codes keep the destructor from throwing.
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
  // The link itself is looked at, so a dangling symbolic link counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(file(name), ec));
}

ToolResult ScratchDir::run(const std::vector<std::string>& args, std::string_view keys) const {
  // The stream files and snapshots live outside the scratch folder, where the program and the
  // test's own checks would otherwise meet them.
  std::string io = (std::filesystem::temp_directory_path() / "tarvelin-io-XXXXXX").string();
  if (mkdtemp(io.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  std::string in = io + "/keys", out = io + "/out", err = io + "/err", both = io + "/both";
  write_file(in, keys);
  std::vector<std::string> argv = program_words();
  argv.insert(argv.end(), args.begin(), args.end());
  ToolResult result;
  // The second run must see the folder as the first one found it, at the same
  // path (absolute names and links must lead to the same files): the first
  // run's result is set aside and a snapshot taken before it is put back.
  std::string before = io + "/before", after = io + "/after";
  copy_tree(path_, before);
  result.status = spawn_and_wait(path_, argv, in, out, err);
  result.out = read_file(out);
  result.err = read_file(err);
  // Rename does not work across file systems; both folders are made under the same temporary
  // folder.
  std::filesystem::rename(path_, after);
  std::filesystem::rename(before, path_);
  spawn_and_wait(path_, argv, in, both, both);
  result.combined = read_file(both);
  // The second run's folder has to go before the first run's result can return, since a rename
  // cannot replace a folder that has contents.
  std::filesystem::remove_all(path_);
  std::filesystem::rename(after, path_);
  std::error_code ec;
  std::filesystem::remove_all(io, ec);
  return result;
}

std::string read_file(const std::string& path) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
  // string.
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

namespace {

// Matches `pattern` at pos, where '#' stands for one digit, '%' for one or two
// digits and every other character for itself; the end of the match, or npos.
std::size_t match_at(std::string_view text, std::size_t pos, std::string_view pattern) {
  auto digit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  for (char p : pattern) {
    if (p == '#' || p == '%') {
      if (!digit(pos)) return std::string_view::npos;
      ++pos;
      // '%' takes a second digit whenever there is one and does not back up: "%/%/% " matches
      // "3/14/25 " but not "3/14/2025 ", where the last '%' takes 20 and the blank then meets a 2.
      if (p == '%' && digit(pos)) ++pos;
    } else {
      if (pos >= text.size() || text[pos] != p) return std::string_view::npos;
      ++pos;
    }
  }
  return pos;
}

std::string replace_matches(std::string_view text, std::string_view lead, std::string_view pattern,
                            std::string_view replacement) {
  std::string result;
  std::size_t pos = 0;
  for (std::size_t at = text.find(lead); at != std::string_view::npos;
       at = text.find(lead, at + 1)) {
    // The search moves on by one character, so it can find the lead inside a stretch already
    // replaced.
    if (at < pos) continue;
    std::size_t end = match_at(text, at, pattern);
    // A failed match leaves pos alone, so its text is copied later with the stretch up to the next
    // match or the end.
    if (end == std::string_view::npos) continue;
    result.append(text.substr(pos, at - pos));
    result.append(replacement);
    pos = end;
  }
  result.append(text.substr(pos));
  return result;
}

}  // namespace

std::string mask_times(std::string text) {
  // "run 3/14/25 09:05:07." becomes "run D/D/D HH:MM:SS.", the same as for a date with two-digit
  // months, so the length of the date does not matter either.
  text = replace_matches(text, "run ", "run %/%/% ##:##:##.", "run D/D/D HH:MM:SS.");
  return replace_matches(text, "Elapsed time for run was:  ", "Elapsed time for run was:  ##:##:##",
                         "Elapsed time for run was:  HH:MM:SS");
}

}  // namespace tarvelin::testing
