// End-to-end checks of what the operating system layer must get right on every
// system: bytes that pass untranslated, key reads that never hang, the
// same-file test and the system's reason for a failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/help_text.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using namespace std::string_literals;

const std::string kVersionLine = "\t\tTARVELIN Version 0.0ET dated 12/22/88\n";
const std::string kNotice =
    "\n\tTARVELIN, from the TARVELIN project; see its README for contact.\n\n";
const std::string kHeading = "Each * represents one line of code.\n";
const std::string kPause = "\n\tPress RETURN or ENTER when ready. . . \n";

std::string abort_lines(const std::string& message) {
  return "\a\nError: " + message + "\n  Aborting . . .\a\n";
}

// Ctrl-Z inside a line, a NUL byte, a lone line feed and a carriage return
// within a line are ordinary bytes: a file or console stream opened in text
// mode would end the input at the Ctrl-Z, drop or add carriage returns, or cut
// the line at the NUL.
TEST(PlatformEndToEnd, FilesAndStreamsPassEveryByteUntranslated) {
  ScratchDir dir;
  dir.write("IN.BAS",
            "10 PRINT \"A\x1a" "B\"\r\n"
            "PRINT \"X\0Y\"\n"s
            "20 PRINT \"C\rD\"\r\n"
            "\x1a\r\n"
            "30 NOT READ\r\n");
  ToolResult r = dir.run({"/a", "IN.BAS", "OUT.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("OUT.BAS"),
            "10 PRINT \"A\x1a" "B\"\r\n"
            "11 PRINT \"X\0Y\"\r\n"s
            "20 PRINT \"C\rD\"\r\n"
            "\x1a");
  const std::string banner =
      "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: IN.BAS\r\n";
  const std::string progress = "Reading IN.BAS, adding line numbers, and writing OUT.BAS\n";
  const std::string end =
      "****\r\nTARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  OUT.BAS\r\n"
      "All done.\tElapsed time for run was:  HH:MM:SS\r\n";
  EXPECT_EQ(r.out, kVersionLine + kHeading);
  EXPECT_EQ(mask_times(r.err), kNotice + banner + progress + end);
  EXPECT_EQ(mask_times(r.combined), kVersionLine + kNotice + banner + kHeading + progress + end);
}

// Standard input that is a file or a pipe is read byte by byte: a carriage
// return ends a pause, other bytes (Ctrl-Z too) are skipped, and the end of
// the input ends this pause and every later one, so the help never waits for
// a keyboard that is not there. A one-letter file beside it leaves the "?"
// the help's own word, not a pattern for that file's name.
TEST(PlatformEndToEnd, PausesReadPipedKeysAndNeverHang) {
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"eleven carriage returns", std::string(11, '\r')},
      {"no keys at all", ""},
      {"fewer carriage returns than pauses", "\r\r\r"},
      {"other keys before each carriage return", [] {
         std::string keys;
         for (int i = 0; i < 11; ++i) keys += "x\n \x1a\x03\r";
         return keys;
       }()},
      {"only keys that are not carriage returns", "\n\n\x1a\x1a y"},
  };
  std::string help = kNotice;
  for (std::string_view page : kHelpPages) help += kPause + std::string(page);
  help += kPause + std::string(kUsageScreen) + std::string(kTrademarkNotice);
  for (const Case& row : cases) {
    ScratchDir dir;
    dir.write("X", "");
    ToolResult r = dir.run({"?"}, row.keys);
    EXPECT_EQ(r.status, 0) << row.name;
    EXPECT_EQ(r.out, kVersionLine) << row.name;
    EXPECT_EQ(r.err, help) << row.name;
  }
}

// The output must never be created over the input, whatever names designate it.
TEST(PlatformEndToEnd, SameFileUnderAnotherNameIsRefused) {
  struct Case {
    const char* name;
    std::string output;
    enum { name_only, hard_link, symbolic_link, windows_path } kind;
  };
  const Case cases[] = {
      {"a path through the current folder", "./IN.BAS", Case::name_only},
      {"a path through a subfolder and back", "sub/../IN.BAS", Case::name_only},
      {"a hard link", "HARD.BAS", Case::hard_link},
      {"a symbolic link", "SOFT.BAS", Case::symbolic_link},
      {"backslashes, on Windows", "sub\\..\\IN.BAS", Case::windows_path},
  };
  const std::string program = "10 PRINT 1\r\n";
  for (const Case& row : cases) {
    if (row.kind == Case::windows_path && !testing_windows_program()) continue;
    ScratchDir dir;
    dir.write("IN.BAS", program);
    std::filesystem::create_directory(dir.file("sub"));
    if (row.kind == Case::hard_link) {
      std::filesystem::create_hard_link(dir.file("IN.BAS"), dir.file(row.output));
    }
    if (row.kind == Case::symbolic_link) {
      std::filesystem::create_symlink("IN.BAS", dir.file(row.output));
    }
    ToolResult r = dir.run({"/a", "IN.BAS", row.output}, "\r");
    EXPECT_EQ(r.status, 1) << row.name;
    EXPECT_EQ(r.out, kVersionLine + abort_lines("Input and Output filenames must differ."))
        << row.name;
    EXPECT_EQ(dir.read("IN.BAS"), program) << row.name;
  }
}

// Two files with the same bytes are still two files.
TEST(PlatformEndToEnd, CopyOfTheInputIsAnotherFile) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 PRINT 1\r\n");
  dir.write("COPY.BAS", "10 PRINT 1\r\n");
  ToolResult r = dir.run({"/a", "IN.BAS", "COPY.BAS"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dir.read("COPY.BAS"), "10 PRINT 1\r\n\x1a");
}

// A failed write is reported with the operating system's own reason. Wine
// passes the full device through as a full disk; on Windows the reason is the
// system's message for its error code, not the C library's errno text.
TEST(PlatformEndToEnd, FullDiskReportsTheSystemsReason) {
  ScratchDir dir;
  dir.write("IN.BAS", "10 PRINT 1\r\n20 END\r\n");
  ToolResult r = dir.run({"/a", "IN.BAS", "/dev/full"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kVersionLine + kHeading + abort_lines("Disk probably full - partial file saved."));
  const std::string report = "Output file error: ";
  std::size_t at = r.err.find(report);
  ASSERT_NE(at, std::string::npos) << r.err;
  std::string reason = r.err.substr(at + report.size());
  ASSERT_FALSE(reason.empty());
  EXPECT_EQ(reason.back(), '\n');
  reason.pop_back();
  if (testing_windows_program()) {
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    EXPECT_NE(reason, "write error");
    EXPECT_NE(reason, "No space left on device");
  } else {
    EXPECT_EQ(reason, "No space left on device");
  }
  EXPECT_EQ(r.err.find("All done."), std::string::npos);
}

}  // namespace
}  // namespace tarvelin::testing
