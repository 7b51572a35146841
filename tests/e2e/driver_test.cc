// The command line, the file checks and the end of a run, seen from outside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using Args = std::vector<std::string>;

// A folder holding the small program IN.BAS.
struct Folder : ScratchDir {
  // ScratchDir is constructed before this body runs, so write() already has its folder.
  Folder() { write("IN.BAS", read_fixture("hello.bas")); }
};

// What /a writes for IN.BAS: the end of a completed run included.
ExpectedConsole completed_add(std::string_view in, std::string_view out) {
  // in and out are the names as the console shows them: a caller that runs with lower-case names
  // passes them upper-cased. The two stars are fixed, so this serves only for runs over the text
  // of hello.bas.
  ExpectedConsole c;
  c.start()
      .err(input_banner(in))
      .out(kHeadingLine)
      .err("Reading " + std::string(in) + ", adding line numbers, and writing " + std::string(out) +
           "\n")
      .err("**")
      .err(end_banner(out))
      .err("All done.")
      .err(kElapsedLine);
  return c;
}

constexpr std::string_view kAdded = "10 PRINT \"HELLO\"\r\n11 GOTO 10\r\n\x1a";

// The count depends on the option: for /i and /r the rows here go one word past the most that the
// next test accepts, three against two and six against five. A slash before ? or HELP makes it an
// option word, which then lacks its file names.
TEST(CommandLine, ShowsTheUsageOrTheHelpByTheArgumentCount) {
  ExpectedConsole usage_only, help, not_enough, too_many;
  usage_only.start().err(usage_screen());
  help.start().err(long_help());
  not_enough.start().err(usage_screen()).out(abort_lines("Not enough arguments on command line."));
  too_many.start().err(usage_screen()).out(abort_lines("Too many arguments on command line."));
  struct Row {
    const char* name;
    Args args;
    int status;
    // A reference, so the rows share the four consoles above, which have to be declared before the
    // table and outlive it.
    const ExpectedConsole& console;
  } rows[] = {
      {"no arguments", {}, 0, usage_only},
      {"question mark", {"?"}, 0, help},
      {"HELP", {"HELP"}, 0, help},
      {"help in lower case", {"help"}, 0, help},
      {"HelpMe", {"HelpMe"}, 0, help},
      {"help and one more word", {"help", "IN.BAS"}, 0, help},
      {"question mark and one more word", {"?", "IN.BAS"}, 0, help},
      {"slash question mark", {"/?"}, 1, not_enough},
      {"slash HELP", {"/HELP"}, 1, not_enough},
      {"two question marks", {"??"}, 1, not_enough},
      {"option only", {"/a"}, 1, not_enough},
      {"option and input only", {"/a", "IN.BAS"}, 1, not_enough},
      {"/a with a parameter word", {"/a", "IN.BAS", "OUT.BAS", "5"}, 1, too_many},
      {"/s with two parameter words", {"/s", "IN.BAS", "OUT.BAS", "5", "6"}, 1, too_many},
      {"no letter with a parameter word", {"/Z", "IN.BAS", "OUT.BAS", "5"}, 1, too_many},
      {"/i with three parameter words", {"/i", "IN.BAS", "OUT.BAS", "1", "2", "3"}, 1, too_many},
      {"/r with six parameter words",
       {"/r", "IN.BAS", "OUT.BAS", "1", "2", "3", "4", "5", "6"},
       1,
       too_many},
  };
  // A new folder for each row, so that a file left by one run can't decide the checks of the next.
  for (const Row& row : rows) {
    Folder dir;
    ToolResult r = dir.run(row.args);
    expect_run(r, row.status, row.console, row.name);
    // The input is not opened, so nothing is created and nothing changes.
    EXPECT_FALSE(dir.exists("OUT.BAS")) << row.name;
    EXPECT_EQ(dir.read("IN.BAS"), read_fixture("hello.bas")) << row.name;
  }
}

// Only the passing of the argument checks is tested here; the exit status and OUT.BAS are left
// open.
TEST(CommandLine, ParameterWordsGoOnForTheJobsThatTakeThem) {
  const Args rows[] = {
      {"/i", "IN.BAS", "OUT.BAS", "4"},
      {"/i", "IN.BAS", "OUT.BAS", "4", "X"},
      {"/i", "IN.BAS", "OUT.BAS", "4,x"},
      {"/r", "IN.BAS", "OUT.BAS", "100,", "20,", "10"},
      {"/r", "IN.BAS", "OUT.BAS", "1", "2", "3", "4", "5"},
      {"/r", "IN.BAS", "OUT.BAS", ",,5"},
  };
  for (const Args& args : rows) {
    // The option and the two file names are the first three words, and each row has at least four,
    // so the unsigned subtraction can't wrap: /r with 100, 20, and 10 has six words and is named
    // "/r with 3 words".
    std::string name = args[0] + " with " + std::to_string(args.size() - 3) + " words";
    Folder dir;
    ToolResult r = dir.run(args);
    // Past the argument checks: the input was opened and the usage not shown.
    std::string err = mask_times(r.err);
    EXPECT_EQ(err.find(kVersionLine), std::string::npos) << name;
    // substr cuts off at the end of a shorter text, so an error stream that stops early fails the
    // comparison and doesn't throw.
    EXPECT_EQ(err.substr(0, kNoticeLines.size() + input_banner("IN.BAS").size()),
              std::string(kNoticeLines) + input_banner("IN.BAS"))
        << name;
    EXPECT_EQ(err.find("Press RETURN"), std::string::npos) << name;
    // These words are common to the "Not enough" and the "Too many" message, so one search rules
    // out both.
    EXPECT_EQ(r.out.find("arguments on command line"), std::string::npos) << name;
    EXPECT_EQ(dir.read("IN.BAS"), read_fixture("hello.bas")) << name;
  }
}

// The parameter words reach the job as the joined text parses them: runs that
// must read the same parameters must give the same output and console.
TEST(CommandLine, ParameterWordsAreJoinedThenParsed) {
  struct Row {
    const char* name;
    // The option word comes first, then the parameter words; run_with puts the two file names
    // between them.
    Args a, b;
    // The rows with false show that the parameters have an effect at all: if a job ignored them,
    // the rows with true would still pass.
    bool same;
  } rows[] = {
      {"indent: no words is 3", {"/i"}, {"/i", "3"}, true},
      {"indent: X without a comma is ignored", {"/i", "4", "X"}, {"/i", "4"}, true},
      {"indent: X alone after a comma keeps 3", {"/i", ",X"}, {"/i", "3,X"}, true},
      {"indent: x is upper-cased", {"/i", "4,x"}, {"/i", "4,X"}, true},
      {"indent: words are joined", {"/i", "4,", "X"}, {"/i", "4,X"}, true},
      {"indent: 4 is not 3", {"/i", "4"}, {"/i", "3"}, false},
      {"indent: the X flag counts", {"/i", "3,X"}, {"/i", "3"}, false},
      {"renumber: words are joined", {"/r", "100,", "20,", "10"}, {"/r", "100,20,10"}, true},
      {"renumber: words without commas run together", {"/r", "1", "2", "3"}, {"/r", "123"}, true},
  };
  auto run_with = [](const Args& words) {
    Folder dir;
    // Replaces the hello.bas text that the constructor wrote. The rows with false need a program
    // on which different parameters give different results.
    dir.write("IN.BAS", read_fixture("for_loop.bas"));
    Args args{words[0], "IN.BAS", "OUT.BAS"};
    // With the option word alone, begin() + 1 is already end() and nothing is added. {"/r",
    // "100,", "20,", "10"} becomes /r IN.BAS OUT.BAS 100, 20, 10.
    args.insert(args.end(), words.begin() + 1, words.end());
    ToolResult r = dir.run(args);
    // Everything a run shows goes into one string: both streams, the status and the output file.
    // The file names are the same in both runs and the times are masked, so a difference comes
    // from the parameters. A missing output gets a text of its own and so differs from an empty
    // file.
    return mask_times(r.out) + mask_times(r.err) + "\n[status " + std::to_string(r.status) + "]\n" +
           (dir.exists("OUT.BAS") ? dir.read("OUT.BAS") : "[no output]");
  };
  for (const Row& row : rows) {
    std::string a = run_with(row.a), b = run_with(row.b);
    if (row.same) {
      EXPECT_EQ(a, b) << row.name;
    } else {
      EXPECT_NE(a, b) << row.name;
    }
  }
}

// Three words pass the count check, so the missing letter is noticed only after the input banner.
// With a fourth word the same option stops at the count, before the input is opened.
TEST(CommandLine, NoOptionLetterOpensTheInputThenShowsTheUsage) {
  Folder dir;
  ToolResult r = dir.run({"/Z", "IN.BAS", "OUT.BAS"});
  ExpectedConsole c;
  c.start()
      .err(input_banner("IN.BAS"))
      .err(usage_screen())
      .out(abort_lines("Improper option selected on command line."));
  expect_run(r, 1, c, "/Z");
  EXPECT_FALSE(dir.exists("OUT.BAS"));
}

TEST(CommandLine, TheModeIsTheFirstOfTheNineLettersInTheOptionWord) {
  Folder reference;
  ToolResult expected = reference.run({"/a", "IN.BAS", "OUT.BAS"});
  expect_run(expected, 0, completed_add("IN.BAS", "OUT.BAS"), "/a");
  ASSERT_EQ(reference.read("OUT.BAS"), kAdded);
  // Letters count in either case and characters that are no mode are passed over: in "/ZA" the
  // slash and the Z, in "+zap" the plus and the z. In "ADD" the A comes before the D, so the job
  // is /a and not /d.
  for (const char* option : {"a", "A", "-a", "ADD", "/ZA", "+zap"}) {
    Folder dir;
    ToolResult r = dir.run({option, "IN.BAS", "OUT.BAS"});
    expect_run(r, 0, completed_add("IN.BAS", "OUT.BAS"), option);
    EXPECT_EQ(dir.read("OUT.BAS"), kAdded) << option;
  }
}

// HELP followed by two file names is not a request for help: its first mode
// letter is L, so it must do whatever /l does.
TEST(CommandLine, HelpWithTwoFileNamesRunsTheLineNumberCrossReference) {
  Folder by_letter, by_word;
  ToolResult expected = by_letter.run({"/l", "IN.BAS", "OUT.BAS"});
  ToolResult r = by_word.run({"HELP", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, expected.status);
  EXPECT_EQ(mask_times(r.out), mask_times(expected.out));
  EXPECT_EQ(mask_times(r.err), mask_times(expected.err));
  // The two separate streams can't show how their texts interleave, so the combined text is
  // compared as well.
  EXPECT_EQ(mask_times(r.combined), mask_times(expected.combined));
  // Two equal runs could also be two equal help screens; this makes sure that the reference run
  // was not one.
  EXPECT_EQ(mask_times(expected.err).find("Press RETURN"), std::string::npos);
  // Fatal when it fails, so that below one answer holds for both folders and neither file is read
  // unless it is there.
  ASSERT_EQ(by_word.exists("OUT.BAS"), by_letter.exists("OUT.BAS"));
  if (by_letter.exists("OUT.BAS")) {
    EXPECT_EQ(mask_times(by_word.read("OUT.BAS")), mask_times(by_letter.read("OUT.BAS")));
  }
}

// The check comes before the input is opened: with in.bas as input, which doesn't exist in the
// folder, the message is still that the names must differ, and no input banner appears.
TEST(CommandLine, RefusesOneFileAsBothInputAndOutput) {
  struct Row {
    const char* name;
    std::string input, output;
  } rows[] = {
      {"names equal but for case", "IN.BAS", "in.bas"},
      {"names equal but for case, lower first", "in.bas", "IN.BAS"},
      {"same name", "IN.BAS", "IN.BAS"},
      {"dot slash", "IN.BAS", "./IN.BAS"},
      {"through a folder and back", "IN.BAS", "sub/../IN.BAS"},
      {"symbolic link as output", "IN.BAS", "link.bas"},
      {"symbolic link as input", "link.bas", "IN.BAS"},
      {"hard link", "IN.BAS", "hard.bas"},
      {"absolute path", "IN.BAS", "$DIR/IN.BAS"},
  };
  ExpectedConsole c;
  c.start().err(usage_screen()).out(abort_lines("Input and Output filenames must differ."));
  for (const Row& row : rows) {
    Folder dir;
    // The folder has to exist, or the path sub/../IN.BAS would not lead back to the input.
    std::filesystem::create_directory(dir.file("sub"));
    // The target of a symbolic link is taken relative to the folder of the link, so the bare name
    // is right here. The hard link below needs the full path, since its target is looked up from
    // the working directory of the test.
    std::filesystem::create_symlink("IN.BAS", dir.file("link.bas"));
    std::filesystem::create_hard_link(dir.file("IN.BAS"), dir.file("hard.bas"));
    std::string output = row.output;
    // The path of the folder is known only at run time. The four characters of $DIR are replaced
    // by it, so $DIR/IN.BAS becomes the path followed by /IN.BAS.
    if (output.starts_with("$DIR")) output = dir.path() + output.substr(4);
    ToolResult r = dir.run({"/a", row.input, output});
    expect_run(r, 1, c, row.name);
    EXPECT_EQ(dir.read("IN.BAS"), read_fixture("hello.bas")) << row.name;
    EXPECT_FALSE(dir.exists("in.bas")) << row.name;
  }
}

TEST(Files, OpensTheNamesAsTypedAndShowsThemUpperCased) {
  ScratchDir dir;
  dir.write("in.bas", read_fixture("hello.bas"));
  // A second file whose name differs only in case: if the upper-cased name were opened in place of
  // the typed one, its text would turn up in the output. This needs a file system that tells the
  // cases apart.
  dir.write("IN.BAS", "999 OTHER FILE\r\n");
  ToolResult r = dir.run({"/a", "in.bas", "out.bas"});
  expect_run(r, 0, completed_add("IN.BAS", "OUT.BAS"), "lower-case names");
  EXPECT_EQ(dir.read("out.bas"), kAdded);
  EXPECT_FALSE(dir.exists("OUT.BAS"));
  EXPECT_EQ(dir.read("IN.BAS"), "999 OTHER FILE\r\n");
}

TEST(Files, AcceptsLongNamesAndPaths) {
  ScratchDir dir;
  // Makes both levels. The output goes into programs, which has to be there already, because a
  // missing folder is an error for the tool.
  std::filesystem::create_directories(dir.file("programs/of_1988"));
  dir.write("programs/of_1988/a_rather_long_program_name.bas", read_fixture("hello.bas"));
  ToolResult r = dir.run({"/a", "programs/of_1988/a_rather_long_program_name.bas",
                          "programs/numbered_copy_of_the_long_program.bas"});
  expect_run(r, 0,
             completed_add("PROGRAMS/OF_1988/A_RATHER_LONG_PROGRAM_NAME.BAS",
                           "PROGRAMS/NUMBERED_COPY_OF_THE_LONG_PROGRAM.BAS"),
             "long names");
  EXPECT_EQ(dir.read("programs/numbered_copy_of_the_long_program.bas"), kAdded);
}

// With the standard streams closed, the files opened would take their numbers
// and console text would land in the output.
TEST(Files, ClosedStandardStreamsNeverReachTheOutput) {
  TARVELIN_SKIP_ON_WINDOWS(
      "the streams are closed by a POSIX shell, and Wine takes closed standard descriptors "
      "for channels of its own");
  Folder dir;
  // exec puts the tool in the place of the shell, so the status read below is the tool's own. If
  // cd fails, the tool doesn't start and the shell's nonzero status fails the test.
  std::string command =
      "cd '" + dir.path() + "' && exec '" TARVELIN_EXE "' /a IN.BAS OUT.BAS <&- >&- 2>&-";
  int status = std::system(command.c_str());
  // system() returns a wait status, and WEXITSTATUS has a meaning only when the process ended by
  // itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.read("OUT.BAS"), kAdded);
}

TEST(Files, AnInputThatCannotBeOpenedEndsTheRunBeforeAnyOutput) {
  struct Row {
    const char* name;
    std::string input, shown;
  } rows[] = {
      {"missing input", "NOPE.BAS", "NOPE.BAS"},
      {"input is a folder", "sub", "SUB"},
      {"input in a missing folder", "nodir/in.bas", "NODIR/IN.BAS"},
      {"input that may not be read", "locked.bas", "LOCKED.BAS"},
  };
  for (const Row& row : rows) {
    Folder dir;
    std::filesystem::create_directory(dir.file("sub"));
    dir.write("locked.bas", "10 X\r\n");
    // Has to follow the write, which needs access to the file. Without permission bits the file is
    // there but can't be opened by an ordinary user.
    chmod(dir.file("locked.bas").c_str(), 0);
    if (row.input == "locked.bas" && geteuid() == 0) continue;  // root reads anything
    ToolResult r = dir.run({"/a", row.input, "OUT.BAS"});
    ExpectedConsole c;
    // No input banner is expected: it comes only once the input is open, as the failures to create
    // the output show, where it precedes the message.
    c.start().out(cant_open_input(row.shown));
    expect_run(r, 1, c, row.name);
    EXPECT_FALSE(dir.exists("OUT.BAS")) << row.name;
  }
}

TEST(Files, AnOutputThatCannotBeCreatedEndsTheRun) {
  struct Row {
    const char* name;
    std::string output, shown;
  } rows[] = {
      {"output in a missing folder", "nodir/OUT.BAS", "NODIR/OUT.BAS"},
      {"output is a folder", "sub", "SUB"},
  };
  for (const Row& row : rows) {
    Folder dir;
    std::filesystem::create_directory(dir.file("sub"));
    ToolResult r = dir.run({"/a", "IN.BAS", row.output});
    ExpectedConsole c;
    c.start().err(input_banner("IN.BAS")).out(cant_open_output(row.shown));
    expect_run(r, 1, c, row.name);
    EXPECT_EQ(dir.read("IN.BAS"), read_fixture("hello.bas")) << row.name;
  }
}

// /dev/full can be opened like a file, but writes to it fail for lack of space. The short output
// fits in the file's buffer, so the failure shows only after the stars and the end banner; "All
// done." must then be missing and the status 1.
TEST(Files, AFullDiskIsReportedAndNeverPassesForSuccess) {
  Folder dir;
  ToolResult r = dir.run({"/a", "IN.BAS", "/dev/full"});
  ExpectedConsole c;
  c.start()
      .err(input_banner("IN.BAS"))
      .out(kHeadingLine)
      .err("Reading IN.BAS, adding line numbers, and writing /DEV/FULL\n")
      .err("**")
      .err(end_banner("/DEV/FULL"))
      .err("Output file error: " + full_disk_reason(r) + "\n")
      .out(abort_lines("Disk probably full - partial file saved."));
  expect_run(r, 1, c, "/dev/full");
}

// An output of many times the file's buffer (256 KiB) is written whole by
// each way a job hands its bytes on: piece by piece, and built in place (/r).
TEST(Files, AnOutputOfManyBuffersIsWrittenWhole) {
  std::string program;
  const std::string text(80, 'x');
  // Each line is 91 bytes plus the digits of its number, 948,894 bytes in all against a buffer of
  // 262,144, so the buffer fills more than three times. The lines are numbered from 1 in steps of
  // 1, and each job below must give them back unchanged with Ctrl-Z added.
  for (int n = 1; n <= 10000; ++n) program += std::to_string(n) + " PRINT \"" + text + "\"\r\n";
  struct Row {
    const char* name;
    Args words;
  };
  const Row rows[] = {
      {"/a", {"/a"}},
      {"/s", {"/s"}},
      {"/r built in place", {"/r", "1,,1"}},
  };
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("IN.BAS", program);
    Args args{row.words[0], "IN.BAS", "OUT.BAS"};
    args.insert(args.end(), row.words.begin() + 1, row.words.end());
    ToolResult r = dir.run(args);
    EXPECT_EQ(r.status, 0) << row.name << ": " << r.out;
    // Compared inside EXPECT_TRUE, so a failure doesn't print two texts of nearly a megabyte each.
    EXPECT_TRUE(dir.read("OUT.BAS") == program + "\x1a") << row.name;
  }
}

TEST(Help, PausesElevenTimesAndNeverWaitsForAKeyThatCannotCome) {
  ExpectedConsole help;
  help.start().err(long_help());
  struct Row {
    const char* name;
    // What the tool finds on its standard input. The second row also holds eleven carriage
    // returns, with other characters between them; the last two rows run out early, and the help
    // must still be shown to its end.
    std::string keys;
  } rows[] = {
      {"eleven carriage returns", std::string(11, '\r')},
      {"other keys between them", "x\ry\n\r \r\r\r\r\r\r\r\r\r"},
      {"no keys at all", ""},
      {"too few keys", "\r\r\r"},
  };
  for (const Row& row : rows) {
    Folder dir;
    expect_run(dir.run({"help"}, row.keys), 0, help, row.name);
    // Without arguments the usage screen comes alone, whatever keys are waiting.
    expect_run(dir.run({}, row.keys), 0, ExpectedConsole().start().err(usage_screen()),
               std::string(row.name) + ", no arguments");
  }
}

}  // namespace
}  // namespace tarvelin::testing
