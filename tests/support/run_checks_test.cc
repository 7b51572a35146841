// The fuzz properties must catch the faults they are there for: each row spoils
// one byte or field of a good run and expects the checker to say what broke.
#include "tests/support/run_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvelin::testing {
namespace {

// Gives a run that passes the common checks whenever output ends with Ctrl-Z. The end clock equals
// the start clock, so the elapsed line in err must read 00:00:00, and the cross-reference test's
// banners depend on this same clock and these file names.
RunRecord completed(char letter, std::string output) {
  RunRecord run;
  run.letter = letter;
  run.status = 0;
  run.start.year = 1988;
  run.start.month = 12;
  run.start.day = 22;
  run.start.hours = 10;
  run.start.minutes = 30;
  run.start.seconds = 5;
  run.end = run.start;
  run.err = "*All done.\tElapsed time for run was:  00:00:00\r\n";
  run.output_exists = true;
  run.output = std::move(output);
  run.input_name = "IN.BAS";
  run.output_name = "OUT.BAS";
  return run;
}

// Turns a completed run into a sound abort: the words of a completed run leave err, and out ends
// with the error and aborting lines. The output file still exists, even for an empty string, so
// its lines are checked as well.
RunRecord aborted(std::string output) {
  RunRecord run = completed('A', std::move(output));
  run.status = 1;
  run.err = "*";
  run.out = "\a\nError: Disk probably full - partial file saved.\n  Aborting . . .\a\n";
  return run;
}

TEST(LinesBeforeCtrlZ, CountsAsTheLinePassReads) {
  struct Row {
    const char* name;
    std::string input;
    std::size_t lines;
  };
  // With 256 letters and CR LF the first piece takes the letters and the CR, 257 bytes, and the
  // line feed alone is the second. With 257 letters the Ctrl-Z comes to stand first in a new piece
  // and stops the pass, while a blank before it hides it.
  const Row rows[] = {
      {"empty", "", 0},
      {"two lines", "10 A\r\n20 B\r\n", 2},
      {"last line without line feed", "10 A\r\n20 B", 2},
      {"stops at a Ctrl-Z line", "10 A\r\n\x1a\r\n30 C\r\n", 1},
      {"a blank before Ctrl-Z is a line", " \x1a\r\n", 1},
      {"258 bytes are two pieces", std::string(256, 'X') + "\r\n", 2},
      {"257 bytes are one piece", std::string(255, 'X') + "\r\n", 1},
      {"a piece that starts with Ctrl-Z ends the pass", std::string(257, 'X') + "\x1a\r\n", 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(lines_before_ctrl_z(row.input), row.lines) << row.name;
  }
}

TEST(CheckProgramRun, CatchesEachBrokenProperty) {
  // The Ctrl-Z in good is not a line: after it is taken off, the two lines left match the two
  // lines of two.
  const std::string good = "10 A\r\n20 B\r\n\x1a";
  const std::string two = "10 A\r\n20 B\r\n";
  const LineEnds crlf = LineEnds::crlf;
  const LineEnds kept = LineEnds::kept;
  struct Row {
    const char* name;
    RunRecord run;
    std::string input;
    LineEnds ends;
    const char* complaint;  // "" when the run is sound
  };
  auto spoiled = [&](std::function<void(RunRecord&)> spoil) {
    RunRecord run = completed('A', good);
    spoil(run);
    return run;
  };
  const Row rows[] = {
      {"sound", completed('A', good), two, crlf, ""},
      {"an empty program", completed('A', "\x1a"), "", crlf, ""},
      {"a Ctrl-Z line ends the input", completed('A', good), two + "\x1a\r\n30 C\r\n", crlf, ""},
      {"CR LF added to a bare line feed", completed('A', good), "10 A\n20 B", crlf, ""},
      {"status 2", spoiled([](RunRecord& r) { r.status = 2; }), two, crlf, "exit status 2"},
      {"input changed", spoiled([](RunRecord& r) { r.input_unchanged = false; }), two, crlf,
       "input"},
      {"no All done", spoiled([](RunRecord& r) { r.err = "*"; }), two, crlf, "All done"},
      {"no Ctrl-Z", completed('A', two), two, crlf, "Ctrl-Z"},
      {"two Ctrl-Z", completed('A', good + "\x1a"), two, crlf, "line 3 does not end with CR LF"},
      {"bare line feed", completed('A', "10 A\n20 B\r\n\x1a"), two, crlf,
       "line 1 does not end with CR LF"},
      {"a line lost", completed('A', good), two + "30 C\r\n", crlf, "2 output lines for 3"},
      {"a line too many", completed('A', good), "10 A\r\n", crlf, "for 1 input lines"},
      {"pieces of a long line", completed('A', "X\r\nX\r\n\x1a"), std::string(300, 'X'), crlf, ""},
      {"a long line kept in pieces", completed('D', std::string(300, 'Y') + "\r\n\x1a"),
       std::string(300, 'X') + "\r\n", kept, ""},
      {"a Ctrl-Z piece ends a long line", completed('D', std::string(257, 'Y') + "\x1a"),
       std::string(257, 'X') + "\x1a\r\n", kept, ""},
      {"a long line with its end lost", completed('D', std::string(300, 'Y') + "\x1a"),
       std::string(300, 'X') + "\r\n", kept, "line 1 does not keep its line end"},
      {"a bare line feed kept", completed('D', "10 A\n20 B\x1a"), "10 A\n20 B", kept, ""},
      {"a line end added", completed('D', good), "10 A\r\n20 B", kept,
       "line 2 does not keep its line end"},
      {"a bare line feed made CR LF", completed('D', good), "10 A\n20 B\r\n", kept,
       "line 1 does not keep its line end"},
      {"a sound abort", aborted("10 A\r\n"), two, crlf, ""},
      {"an abort before the output", aborted(""), two, crlf, ""},
      {"an abort that writes the Ctrl-Z", aborted(good), two, crlf, "does not end with CR LF"},
      {"an abort without its line", spoiled([](RunRecord& r) { r.status = 1; }), two, crlf,
       "aborting"},
  };
  for (const Row& row : rows) {
    std::string problem = check_program_run(row.run, row.input, row.ends);
    // An empty complaint must mean an empty result; searching for it would succeed in any message
    // and hide a false alarm.
    if (*row.complaint == '\0') {
      EXPECT_EQ(problem, "") << row.name;
    } else {
      // A part of the message is enough, but it ties the row to the property it spoils, so failing
      // for another reason does not pass.
      EXPECT_NE(problem.find(row.complaint), std::string::npos) << row.name << ": " << problem;
    }
  }
}

TEST(CheckCrossReferenceRun, CatchesEachBrokenProperty) {
  const std::string head =
      "TARVELIN (v0.0ET 12/22/88) run 12/22/88 10:30:05.  Input File: IN.BAS\r\n"
      "Variables cross-referenced to physical line numbers.\r\n";
  const std::string tail =
      "\r\nTARVELIN (v0.0ET 12/22/88) run 12/22/88 10:30:05.  Output File:  OUT.BAS\r\n"
      "\tElapsed time for run was:  00:00:00\r\n\x1a";
  const std::string input(20, '\n');  // 21 physical lines
  const std::string a =
      "                   A:  \t   1\t   2\t   3\t   4\t   5\t   6\t   7\r\n"
      "                    :  \t   8\r\n";
  struct Row {
    const char* name;
    char letter;
    std::string entries;
    const char* complaint;
  };
  // The labels 9 and 10 tell the two orders apart: by number 9 comes first, by text 10 would. Row
  // breaks do not restart a list, so 8 after 9 is refused on the next row. The misaligned head has
  // 18 blanks and a letter, 19 columns instead of 20, and 22 is one past the 21 lines of the
  // input.
  const Row rows[] = {
      {"sound", 'V', a + "                  A$:  \t  21\r\n", ""},
      {"no entries", 'V', "", ""},
      {"a long name written whole", 'V', std::string(22, 'N') + ":  \t   1\r\n", ""},
      {"labels by number", 'L',
       "                   9:  \t   1\r\n                  10:  \t   2\r\n", ""},
      {"names out of order", 'V',
       "                   B:  \t   1\r\n                   A:  \t   1\r\n",
       "names not strictly ascending"},
      {"a name twice", 'V', "                   A:  \t   1\r\n                   A:  \t   2\r\n",
       "names not strictly ascending"},
      {"labels by text order", 'L',
       "                  10:  \t   1\r\n                   9:  \t   2\r\n",
       "labels not strictly ascending"},
      {"a line twice", 'V', "                   A:  \t   1\t   1\r\n", "not strictly ascending"},
      {"a line across the row break out of order", 'V',
       "                   A:  \t   1\t   2\t   3\t   4\t   5\t   6\t   9\r\n"
       "                    :  \t   8\r\n",
       "not strictly ascending"},
      {"a short row before a break", 'V',
       "                   A:  \t   1\r\n                    :  \t   2\r\n", "fewer than 7"},
      {"a line beyond the input", 'V', "                   A:  \t  22\r\n", "beyond the input"},
      {"a lower-case name", 'V', "                   a:  \t   1\r\n", "upper-case name"},
      {"a head out of alignment", 'V', "                  A:  \t   1\r\n", "right-aligned"},
      {"a number not in 4 columns", 'V', "                   A:  \t 1\r\n", "%4d"},
      {"a label past 65529", 'L', "               65530:  \t   1\r\n", "no line-number label"},
  };
  for (const Row& row : rows) {
    std::string title = row.letter == 'L' ? "Line Number Labels" : "Variables";
    std::string h = head;
    // The title has to follow the job letter, as the check takes the expected title from the job
    // found by that letter.
    h.replace(h.find("Variables"), 9, title);
    RunRecord run = completed(row.letter, h + row.entries + tail);
    std::string problem = check_cross_reference_run(run, input);
    if (*row.complaint == '\0') {
      EXPECT_EQ(problem, "") << row.name;
    } else {
      EXPECT_NE(problem.find(row.complaint), std::string::npos) << row.name << ": " << problem;
    }
  }
  // Dropping the tail's last byte removes the Ctrl-Z; here only the presence of a complaint is
  // asked for, not its words.
  RunRecord no_ctrl_z = completed('V', head + a + tail.substr(0, tail.size() - 1));
  EXPECT_NE(check_cross_reference_run(no_ctrl_z, input), "");
}

}  // namespace
}  // namespace tarvelin::testing
