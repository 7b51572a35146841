/*
 * Builds the texts a run should print and compares them with what it did print. An expected
 * console is one ordered list of pieces tagged by stream; filtering that list gives each stream
 * alone, and taking it whole gives the interleaved text. Times in the actual output are masked
 * before the comparison, so the banners here carry placeholders instead of a date and time.
 */
#include "tests/support/expected_run.h"

#include <gtest/gtest.h>

#include "driver/help_text.h"

namespace tarvelin::testing {

std::string usage_screen() {
  std::string text(kPause);
  text.append(kUsageScreen);
  text.append(kTrademarkNotice);
  return text;
}

std::string long_help() {
  std::string text;
  for (std::string_view page : kHelpPages) {
    text.append(kPause);
    text.append(page);
  }
  return text + usage_screen();
}

// \a is the bell character; it is part of the expected bytes, at both the start and the end.
std::string abort_lines(std::string_view message) {
  return "\a\nError: " + std::string(message) + "\n  Aborting . . .\a\n";
}

std::string cant_open_input(std::string_view name) {
  return "\a\nCan't open '" + std::string(name) + "' for input.\n" +
         abort_lines("  File may not exist");
}

// Unlike the input message, this has no line feed of its own after the first sentence: the one
// that opens abort_lines ends that line.
std::string cant_open_output(std::string_view name) {
  return "\a\nCan't open '" + std::string(name) + "' for output." +
         abort_lines("  The disk directory is probably full.\n");
}

std::string input_banner(std::string_view name) {
  return "TARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Input File: " + std::string(name) +
         "\r\n";
}

std::string end_banner(std::string_view name) {
  return "\r\nTARVELIN (v0.0ET 12/22/88) run D/D/D HH:MM:SS.  Output File:  " + std::string(name) +
         "\r\n";
}

std::string full_disk_reason(const ToolResult& result) {
  const std::string_view lead = "Output file error: ";
  std::size_t at = result.err.find(lead);
  // A missing lead carries npos over into end, so the single test below covers both a missing lead
  // and a missing line feed.
  std::size_t end = at == std::string::npos ? at : result.err.find('\n', at);
  if (end == std::string::npos) {
    ADD_FAILURE() << "no output file error reported";
    return "";
  }
  // With the lead, 19 characters long, at 0 and the line feed at 42, the reason is the 23
  // characters from 19 on.
  std::string reason = result.err.substr(at + lead.size(), end - at - lead.size());
  if (!testing_windows_program()) {
    EXPECT_EQ(reason, "No space left on device");
  }
  EXPECT_FALSE(reason.empty());
  return reason;
}

// Returns the object itself so that calls can be chained; the order of the calls is the order
// combined_text() gives.
ExpectedConsole& ExpectedConsole::out(std::string_view text) {
  pieces_.push_back({true, std::string(text)});
  return *this;
}

ExpectedConsole& ExpectedConsole::err(std::string_view text) {
  pieces_.push_back({false, std::string(text)});
  return *this;
}

ExpectedConsole& ExpectedConsole::start() { return out(kVersionLine).err(kNoticeLines); }

std::string ExpectedConsole::out_text() const {
  std::string text;
  for (const Piece& piece : pieces_) {
    if (piece.on_out) text += piece.text;
  }
  return text;
}

std::string ExpectedConsole::err_text() const {
  std::string text;
  for (const Piece& piece : pieces_) {
    if (!piece.on_out) text += piece.text;
  }
  return text;
}

std::string ExpectedConsole::combined_text() const {
  std::string text;
  for (const Piece& piece : pieces_) text += piece.text;
  return text;
}

void expect_run(const ToolResult& result, int status, const ExpectedConsole& console,
                std::string_view name) {
  EXPECT_EQ(result.status, status) << name;
  EXPECT_EQ(mask_times(result.out), console.out_text()) << name << ": standard output";
  EXPECT_EQ(mask_times(result.err), console.err_text()) << name << ": error stream";
  // The two checks above cannot see a wrong order between the streams; this one can.
  EXPECT_EQ(mask_times(result.combined), console.combined_text()) << name << ": both streams";
}

}  // namespace tarvelin::testing
