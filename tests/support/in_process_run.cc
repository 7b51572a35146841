/*
 * Runs the program as a function call, with real files for input and output and a fake environment
 * for clock, keys and console. Each run rewrites the input and clears the old output at the same
 * two paths, then gathers everything a check needs into one record. Because the paths are reused,
 * runs on one runner must follow one another, not overlap.
 */
#include "tests/support/in_process_run.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "driver/command_line.h"
#include "driver/driver.h"
#include "tests/support/fake_environment.h"
#include "text/text.h"

namespace tarvelin::testing {

namespace {

// A memory file system when it has room to spare, else the temporary folder.
std::string scratch_base(std::size_t room) {
  struct statvfs fs {};
  // Free space is the blocks open to unprivileged users times the fragment size, widened first so
  // that the product does not overflow a 32-bit type.
  if (access("/dev/shm", W_OK) == 0 && statvfs("/dev/shm", &fs) == 0 &&
      static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= room) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path().string();
}

bool read_bytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[1 << 14];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  std::fclose(file);
  return true;
}

// The file holds exactly these bytes; compared piece by piece, so that a large
// input is not held twice.
bool holds_bytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[1 << 14];
  std::size_t got = 0;
  bool same = true;
  while (same && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    // A piece longer than what is left of bytes means the file is too long. With 5 expected bytes
    // and 8 read, got exceeds the size and the answer is false.
    same = got <= bytes.size() && bytes.substr(0, got) == std::string_view(buffer, got);
    bytes.remove_prefix(std::min(got, bytes.size()));
  }
  std::fclose(file);
  // Bytes left over mean that the file ended too early.
  return same && bytes.empty();
}

void write_bytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that it runs even after a short write; buffered data may fail to reach
  // the file only at this point.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) throw std::runtime_error("cannot write " + path);
}

std::string upper_cased(std::string text) {
  for (char& c : text) c = to_upper(c);
  return text;
}

}  // namespace

InProcessRunner::InProcessRunner(std::size_t room) {
  std::string pattern = scratch_base(room) + "/tarvelin-run-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  input_path_ = folder_ + "/in.bas";
  output_path_ = folder_ + "/out.bas";
}

InProcessRunner::~InProcessRunner() {
  // With an error code, remove_all reports a failed removal there instead of throwing from the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

RunRecord InProcessRunner::run(const std::vector<std::string>& words, std::string_view input) {
  write_bytes(input_path_, input);
  // Without this, the output of an earlier run could pass for that of a run that wrote none.
  std::remove(output_path_.c_str());
  // at() throws on an empty list, before words.begin() + 1 could step past its end. The words
  // {"/r", "100,,5"} become tarvelin, /r, the input path, the output path and 100,,5.
  std::vector<std::string> args{"tarvelin", words.at(0), input_path_, output_path_};
  args.insert(args.end(), words.begin() + 1, words.end());

  FakeEnvironment environment;
  RunRecord record;
  record.letter = mode_letter(upper_cased(words[0]));
  record.status = run_program(args, environment);
  record.out = std::move(environment.out);
  record.err = std::move(environment.err);
  record.output_exists = read_bytes(output_path_, record.output);
  // Read back after the run, so this shows whether the program altered its own input file.
  record.input_unchanged = holds_bytes(input_path_, input);
  record.input_name = upper_cased(input_path_);
  record.output_name = upper_cased(output_path_);
  record.start = environment.start;
  record.end = environment.end;
  return record;
}

}  // namespace tarvelin::testing
