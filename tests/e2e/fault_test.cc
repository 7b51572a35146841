// Every job when its files fail it: output on a full device, in a folder that
// is missing or closed to writing; input that is a folder, unreadable or empty;
// input and output naming one file. Each ends with its own message and status,
// leaves the input as it was and writes nothing it should not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "driver/jobs.h"
#include "run/console.h"
#include "tests/support/process_runner.h"
#include "tests/support/tool_runner.h"
#include "tests/support/writing_jobs.h"

namespace tarvelin::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAborting = "\n  Aborting . . .\a\n";
constexpr std::string_view kPrompt = "\n\tPress RETURN or ENTER when ready. . . ";

// The size test must come first: with a 3-character text and a 5-character suffix the unsigned
// subtraction would wrap, and substr would throw instead of the comparison returning false.
bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Pass the name as the tool prints it, in capitals: the argument nosuch/out.bas is expected back
// as NOSUCH/OUT.BAS. The precision in %.*s bounds the read, so the view needs no terminating NUL.
std::string cant_open_output(std::string_view name) {
  return format(
      "\a\nCan't open '%.*s' for output.\a\nError:   The disk directory is probably "
      "full.\n\n  Aborting . . .\a\n",
      static_cast<int>(name.size()), name.data());
}

std::string cant_open_input(std::string_view name) {
  return format(
      "\a\nCan't open '%.*s' for input.\n\a\nError:   File may not exist\n  Aborting . . .\a\n",
      static_cast<int>(name.size()), name.data());
}

// The names in a folder, sub-folders as "name/" followed by their own names.
std::set<std::string> contents(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // fs::relative resolves symbolic links, so a link to IN.BAS is entered as IN.BAS and merges
    // with it in the set. A test that cares about the link itself has to check it separately. A
    // hard link keeps its own name.
    std::string name = fs::relative(entry.path(), folder).string();
    names.insert(entry.is_directory() ? name + "/" : name);
  }
  return names;
}

// A program large enough to fill the output's buffer many times over.
std::string large_program() {
  std::string program;
  const std::string text(150, 'x');
  // 5000 lines of 178 to 184 bytes, about 900 KB in all.
  for (int n = 10; n <= 50000; n += 10) {
    program +=
        std::to_string(n) + " PRINT \"" + text + "\"; " + std::to_string(n) + ": X = X + 1\r\n";
  }
  return program;
}

// GTEST_SKIP returns only from the function it stands in, so this helper hands back false and the
// reason, and the test body does the skipping. Under CI the failure recorded here outlasts that
// skip, and the test counts as failed.
bool unprivileged_or_skip(std::string& why) {
  if (can_run_unprivileged(why)) return true;
  if (std::getenv("CI") != nullptr) {
    ADD_FAILURE() << "CI must run the unprivileged cases: " << why;
  }
  return false;
}

// googletest builds a new fixture for each pairing of test and job, so each starts with its own
// scratch folder and contents() can be compared with an exact set.
class FileFaults : public ::testing::TestWithParam<WritingJob> {
 protected:
  const WritingJob& job() const { return GetParam(); }
  ProcessResult run(const std::string& input, const std::string& output,
                    bool unprivileged = false) {
    ProcessRun p{dir.path(), job().args(input, output)};
    p.unprivileged = unprivileged;
    return run_process(p);
  }
  ScratchDir dir;
};

TEST_P(FileFaults, OutputOnAFullDeviceAborts) {
  TARVELIN_SKIP_ON_WINDOWS("/dev/full is a device of this system");
  // /dev/full opens normally and refuses the writes with ENOSPC, so this exercises the write path
  // and not the failure to open.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  struct Row {
    const char* name;
    std::string program;
  };
  // The small program's output can wait in a buffer until the last flush, while the large one
  // forces writes in mid-run. An error must be reported from either place.
  const Row rows[] = {{"small", std::string(kSoundProgram)}, {"large", large_program()}};
  for (const Row& row : rows) {
    dir.write("IN.BAS", row.program);
    ProcessResult r = run("IN.BAS", "/dev/full");
    EXPECT_EQ(r.status, 1) << row.name;
    EXPECT_TRUE(ends_with(
        r.out, "\a\nError: Disk probably full - partial file saved." + std::string(kAborting)))
        << row.name << ": " << r.out;
    EXPECT_TRUE(ends_with(r.err, "Output file error: No space left on device\n")) << row.name;
    EXPECT_EQ(r.err.find("All done."), std::string::npos) << row.name;
    EXPECT_EQ(dir.read("IN.BAS"), row.program) << row.name;
    EXPECT_EQ(contents(dir.path()), std::set<std::string>{"IN.BAS"}) << row.name;
  }
}

// A run that meets the file-size limit (ulimit -f) ends as on a full disk,
// with the system's own words, and keeps the file as far as the limit let it.
TEST_P(FileFaults, OutputPastTheFileSizeLimitAborts) {
  TARVELIN_SKIP_ON_WINDOWS("a file-size limit of this system");
  // The program below is about 360 KB. Its lines each hold a string, a name and a jump to their
  // own number, so that reports grow with it too: the test needs every job's output to pass 16384
  // bytes.
  constexpr long kLimit = 16 * 1024;
  std::string program;
  const std::string text(150, 'x');
  for (int n = 10; n <= 20000; n += 10) {
    const std::string number = std::to_string(n);
    program += number + " PRINT \"" + text + "\"; X: GOTO " + number + "\r\n";
  }
  dir.write("IN.BAS", program);
  ProcessRun p{dir.path(), job().args("IN.BAS", "OUT.BAS")};
  p.file_size_limit = kLimit;
  ProcessResult r = run_process(p);
  // At the limit the kernel also raises SIGXFSZ, which by default kills the process. An ordinary
  // exit with status 1 therefore depends on the tool not dying from that signal.
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_TRUE(ends_with(
      r.out, "\a\nError: Disk probably full - partial file saved." + std::string(kAborting)))
      << r.out;
  EXPECT_TRUE(ends_with(r.err, "Output file error: File too large\n")) << r.err;
  EXPECT_EQ(r.err.find("All done."), std::string::npos);
  ASSERT_TRUE(dir.exists("OUT.BAS"));
  // A write that crosses the limit is cut short at it, and the next one fails with EFBIG. The size
  // is therefore exactly 16384, not the last whole buffer or line below it.
  EXPECT_EQ(fs::file_size(dir.file("OUT.BAS")), static_cast<std::uintmax_t>(kLimit));
  EXPECT_EQ(dir.read("IN.BAS"), program);
}

TEST_P(FileFaults, OutputInAMissingFolderAborts) {
  dir.write("IN.BAS", kSoundProgram);
  ProcessResult r = run("IN.BAS", "nosuch/out.bas");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(ends_with(r.out, cant_open_output("NOSUCH/OUT.BAS"))) << r.out;
  EXPECT_EQ(r.err.find("All done."), std::string::npos);
  // The output is created when the job's row says: at once, or only after a
  // pass over the input, whose stars come before the failure.
  std::size_t stars = static_cast<std::size_t>(std::count(r.err.begin(), r.err.end(), '*'));
  // Here after_input means once the input has been opened, not once it has been read: such a job
  // fails before its first star. The count covers the whole error stream, so an asterisk in any
  // other message would upset it.
  if (find_job(job().letter)->output_opens == OutputOpens::after_input) {
    EXPECT_EQ(stars, 0u) << r.err;
  } else {
    EXPECT_GT(stars, 0u) << r.err;
  }
  EXPECT_EQ(dir.read("IN.BAS"), kSoundProgram);
  EXPECT_EQ(contents(dir.path()), std::set<std::string>{"IN.BAS"});
}

TEST_P(FileFaults, OutputInAFolderClosedToWritingAborts) {
  TARVELIN_SKIP_ON_WINDOWS("folder permissions of this system");
  std::string why;
  if (!unprivileged_or_skip(why)) GTEST_SKIP() << why;
  dir.write("IN.BAS", kSoundProgram);
  fs::create_directory(dir.file("ro"));
  // The run uses an account without privileges, which must be able to enter the scratch folder and
  // write there. That leaves the missing write bits on ro as the only obstacle.
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(dir.file("ro"), fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  // The input must be readable by that account, or the run would stop with the input's message
  // before it tried the output.
  fs::permissions(dir.file("IN.BAS"), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
  ProcessResult r = run("IN.BAS", "ro/out.bas", /*unprivileged=*/true);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(ends_with(r.out, cant_open_output("RO/OUT.BAS"))) << r.out;
  EXPECT_EQ(r.err.find("All done."), std::string::npos);
  EXPECT_EQ(dir.read("IN.BAS"), kSoundProgram);
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(contents(dir.path()), (std::set<std::string>{"IN.BAS", "ro/"}));
}

// On POSIX systems fopen can open a folder for reading and fail only at the first read, so a
// refusal at open takes a check of its own.
TEST_P(FileFaults, InputThatIsAFolderIsRefusedAtOpen) {
  fs::create_directory(dir.file("folder"));
  ProcessResult r = run("folder", "out.bas");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(ends_with(r.out, cant_open_input("FOLDER"))) << r.out;
  EXPECT_EQ(r.err.find("Input File"), std::string::npos);  // no banner: nothing was opened
  EXPECT_EQ(contents(dir.path()), std::set<std::string>{"folder/"});
}

TEST_P(FileFaults, UnreadableInputIsRefusedAtOpen) {
  TARVELIN_SKIP_ON_WINDOWS("file permissions of this system");
  std::string why;
  if (!unprivileged_or_skip(why)) GTEST_SKIP() << why;
  dir.write("IN.BAS", kSoundProgram);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(dir.file("IN.BAS"), fs::perms::none);
  ProcessResult r = run("IN.BAS", "out.bas", /*unprivileged=*/true);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(ends_with(r.out, cant_open_input("IN.BAS"))) << r.out;
  EXPECT_EQ(contents(dir.path()), std::set<std::string>{"IN.BAS"});
  EXPECT_EQ(fs::status(dir.file("IN.BAS")).permissions(), fs::perms::none);
  // The mode is still none here, so this read relies on the test process itself passing over
  // permission bits, as root does.
  EXPECT_EQ(dir.read("IN.BAS"), kSoundProgram);
}

TEST_P(FileFaults, EmptyInputGivesAnEmptyResult) {
  dir.write("EMPTY.BAS", "");
  ProcessResult r = run("EMPTY.BAS", "OUT.BAS");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(ends_with(mask_times(r.err), "All done.\tElapsed time for run was:  HH:MM:SS\r\n"));
  // With no lines to write, what remains is the Ctrl-Z that ends the file. A report job still
  // frames it with its heading, title and closing banner.
  std::string expected = "\x1a";
  if (job().writes_report()) {
    expected = "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: EMPTY.BAS\r\n" +
               job().report_title + " cross-referenced to physical line numbers.\r\n" +
               "\r\nTARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  OUT.BAS\r\n"
               "\tElapsed time for run was:  HH:MM:SS\r\n\x1a";
  }
  EXPECT_EQ(mask_times(dir.read("OUT.BAS")), expected);
  EXPECT_EQ(dir.read("EMPTY.BAS"), "");
  EXPECT_EQ(contents(dir.path()), (std::set<std::string>{"EMPTY.BAS", "OUT.BAS"}));
}

TEST_P(FileFaults, InputAndOutputNamingOneFileAreRefused) {
  struct Row {
    const char* name;
    std::string input, output;
  };
  // The first three rows are other spellings of one path, and the next two need links resolved.
  // The hard link has a real path of its own, so comparing resolved names cannot catch it; only
  // the file's identity can.
  const Row rows[] = {
      {"output through ./", "IN.BAS", "./IN.BAS"},
      {"output through a folder and back", "IN.BAS", "sub/../IN.BAS"},
      {"output by its full path", "IN.BAS", dir.file("IN.BAS")},
      {"output through a symbolic link", "IN.BAS", "LINK.BAS"},
      {"input through a symbolic link", "LINK.BAS", "IN.BAS"},
      {"output through a hard link", "IN.BAS", "HARD.BAS"},
  };
  dir.write("IN.BAS", kSoundProgram);
  fs::create_directory(dir.file("sub"));
  // The target is relative to the link's own folder, so it leads to the IN.BAS beside it.
  fs::create_symlink("IN.BAS", dir.file("LINK.BAS"));
  fs::create_hard_link(dir.file("IN.BAS"), dir.file("HARD.BAS"));
  // Taken once, because the rows share one folder and each must leave it as found for the next.
  const std::set<std::string> before = contents(dir.path());
  for (const Row& row : rows) {
    ProcessResult r = run(row.input, row.output);
    EXPECT_EQ(r.status, 1) << row.name;
    EXPECT_TRUE(ends_with(
        r.out, "\a\nError: Input and Output filenames must differ." + std::string(kAborting)))
        << row.name << ": " << r.out;
    EXPECT_NE(r.err.find(kPrompt), std::string::npos) << row.name << ": the usage comes first";
    EXPECT_EQ(r.err.find("Input File"), std::string::npos) << row.name << ": nothing opened";
    // Opening the output for writing would truncate the input through its other name, so the
    // refusal has to come before that.
    EXPECT_EQ(dir.read("IN.BAS"), kSoundProgram) << row.name;
    // contents() lists the link under its target's name, so only this line would notice it being
    // replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(dir.file("LINK.BAS"))) << row.name;
    EXPECT_EQ(contents(dir.path()), before) << row.name;
  }
}

// Job names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Jobs, FileFaults, ::testing::ValuesIn(writing_jobs()),
                         [](const auto& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace tarvelin::testing
