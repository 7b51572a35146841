// End-to-end checks of what the operating system layer must get right on every
// system, the Windows executable under Wine included: bytes that pass
// untranslated, piped keys read as bytes, argument words kept as typed, file
// identity and the system's reason for a failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/expected_run.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {
namespace {

using namespace std::string_literals;

// Ctrl-Z inside a line, a NUL byte, a lone line feed and a carriage return
// within a line are ordinary bytes: a file or console stream in text mode
// would end the input at the Ctrl-Z, drop or add carriage returns, or cut the
// line at the NUL.
TEST(PlatformEndToEnd, FilesAndStreamsPassEveryByteUntranslated) {
  ScratchDir dir;
  dir.write("IN.BAS",
            "10 PRINT \"A\x1a"
            "B\"\r\n"
            "PRINT \"X\0Y\"\n"s
            "20 PRINT \"C\rD\"\r\n"
            "\x1a\r\n"
            "30 NOT READ\r\n");
  ToolResult r = dir.run({"/a", "IN.BAS", "OUT.BAS"});
  ExpectedConsole c;
  c.start()
      .err(input_banner("IN.BAS"))
      .out(kHeadingLine)
      .err("Reading IN.BAS, adding line numbers, and writing OUT.BAS\n")
      .err("****")
      .err(end_banner("OUT.BAS"))
      .err("All done.")
      .err(kElapsedLine);
  expect_run(r, 0, c, "control bytes in the program");
  EXPECT_EQ(dir.read("OUT.BAS"),
            "10 PRINT \"A\x1a"
            "B\"\r\n"
            "11 PRINT \"X\0Y\"\r\n"s
            "20 PRINT \"C\rD\"\r\n"
            "\x1a");
}

// Standard input that is a file or a pipe is read as bytes: Ctrl-Z is a key
// like any other (a text-mode read would take it for the end), and so is
// Ctrl-C, which no console turns into an interrupt here. A "?" stays the
// help's own word even beside a file whose name it would match as a pattern.
TEST(PlatformEndToEnd, PipedKeysAreBytesAndArgumentsAreWordsAsTyped) {
  struct Row {
    const char* name;
    std::string keys;
  } rows[] = {
      {"Ctrl-Z before each carriage return",
       [] {
         std::string keys;
         for (int i = 0; i < 11; ++i) keys += "\x1a\r";
         return keys;
       }()},
      {"Ctrl-C and a line feed before each carriage return",
       [] {
         std::string keys;
         for (int i = 0; i < 11; ++i) keys += "\x03\n\r";
         return keys;
       }()},
      {"only keys that are not carriage returns", "\n\n\x1a\x1a y"},
  };
  ExpectedConsole help;
  help.start().err(long_help());
  for (const Row& row : rows) {
    ScratchDir dir;
    dir.write("X", "");
    expect_run(dir.run({"?"}, row.keys), 0, help, row.name);
  }
}

// On Windows a backslash separates folders, so the name leads back to the
// input and is refused; elsewhere it is an ordinary character of a new name.
TEST(PlatformEndToEnd, BackslashesSeparateFoldersOnlyOnWindows) {
  ScratchDir dir;
  const std::string program = "10 PRINT 1\r\n";
  dir.write("IN.BAS", program);
  std::filesystem::create_directory(dir.file("sub"));
  ToolResult r = dir.run({"/a", "IN.BAS", "sub\\..\\IN.BAS"}, "\r");
  if (testing_windows_program()) {
    ExpectedConsole c;
    c.start().err(usage_screen()).out(abort_lines("Input and Output filenames must differ."));
    expect_run(r, 1, c, "backslashes on Windows");
  } else {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("sub\\..\\IN.BAS"), program + "\x1a");
  }
  EXPECT_EQ(dir.read("IN.BAS"), program);
}

// Two files with the same bytes, side by side, are still two files: the
// identity compared is the file's, not its contents or its folder's.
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
  EXPECT_EQ(r.out, std::string(kVersionLine) + std::string(kHeadingLine) +
                       abort_lines("Disk probably full - partial file saved."));
  std::string reason = full_disk_reason(r);
  if (testing_windows_program()) {
    EXPECT_EQ(reason.find('\r'), std::string::npos) << "the message's own line end is dropped";
    EXPECT_NE(reason, "write error");
    EXPECT_NE(reason, "No space left on device");
  }
}

}  // namespace
}  // namespace tarvelin::testing
