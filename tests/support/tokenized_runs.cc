/*
 * Compares a job's run on a tokenized program with its run on the text save, and drives the
 * emulator that writes such saves. Both runs see the same file names in separate scratch folders,
 * so their messages can be compared word for word. The comparison goes from status to output file
 * to streams and stops at the first difference. Saving deals the programs out to emulator
 * sessions, which run as shell commands on threads of their own.
 */
#include "tests/support/tokenized_runs.h"

#include <cstdlib>
#include <filesystem>
#include <future>
#include <stdexcept>

#include "tests/support/basic_emulator.h"
#include "tests/support/tool_runner.h"

namespace tarvelin::testing {

std::string tokenized_line(std::string_view input_name) {
  return "Reading " + std::string(input_name) + " from its tokenized form, as its text listing\n";
}

std::string compare_job_runs(const std::vector<std::string>& job, std::string_view tokenized,
                             std::string_view text) {
  ScratchDir tok_dir, text_dir;
  tok_dir.write("P.BAS", tokenized);
  text_dir.write("P.BAS", text);
  // The file names go between the option word and its parameters: {"/i", "4,X"} becomes /i P.BAS
  // OUT.BAS 4,X. The job must hold at least the option word.
  std::vector<std::string> args{job[0], "P.BAS", "OUT.BAS"};
  args.insert(args.end(), job.begin() + 1, job.end());
  ToolResult from_tok = tok_dir.run(args);
  ToolResult from_text = text_dir.run(args);
  if (from_tok.status != from_text.status) {
    return "status " + std::to_string(from_tok.status) + " from the tokenized save, " +
           std::to_string(from_text.status) + " from the text save\n" + from_tok.out;
  }
  if (tok_dir.exists("OUT.BAS") != text_dir.exists("OUT.BAS")) return "one run wrote no output";
  // The two folders agree on whether OUT.BAS exists by now, so asking one is enough.
  if (tok_dir.exists("OUT.BAS") &&
      mask_times(tok_dir.read("OUT.BAS")) != mask_times(text_dir.read("OUT.BAS"))) {
    return "the output files differ";
  }
  if (mask_times(from_tok.out) != mask_times(from_text.out)) return "standard output differs";
  // The expected stream is the text run's own, with the extra line inserted at the first character
  // after the banner. A missing banner is reported, as there would be no place for the insertion.
  std::string expected_err = mask_times(from_text.err);
  const std::string banner_end = "Input File: P.BAS\r\n";
  std::size_t at = expected_err.find(banner_end);
  if (at == std::string::npos) return "no input banner on the error stream";
  expected_err.insert(at + banner_end.size(), tokenized_line("P.BAS"));
  if (mask_times(from_tok.err) != expected_err) {
    return "the error stream differs:\n" + from_tok.err + "\n-- against --\n" + expected_err;
  }
  return "";
}

namespace {

// Single quotes for the shell.
std::string shell_quoted(const std::string& word) {
  std::string q = "'";
  // A single quote cannot be escaped inside single quotes, so it closes the quoting, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

void save_in_one_session(const std::string& folder, const std::vector<std::string>& names,
                         int session) {
  std::string statements;
  for (const std::string& name : names) {
    // Both saves write the program in memory, so the LOAD has to come first. The names go into
    // BASIC strings as they are and must not contain a double quote.
    statements +=
        "LOAD \"" + name + ".BAS\":SAVE \"" + name + ".TOK\":SAVE \"" + name + ".ASC\",A:";
  }
  statements += "SYSTEM";
  // Each session has a HOME of its own: the emulator keeps its session files
  // there, and sessions side by side must not share them.
  const std::string home = folder + "/home-" + std::to_string(session);
  std::filesystem::create_directory(home);
  std::string log = home + "/emulator.log";
  // The folder must be an absolute path: HOME and the log are built from it but take effect after
  // the cd.
  std::string command = "cd " + shell_quoted(folder) + " && HOME=" + shell_quoted(home) + " " +
                        shell_quoted(emulator_path()) + " -n -e=" + shell_quoted(statements) +
                        " >" + shell_quoted(log) + " 2>&1 </dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the emulator failed: " + log);
}

}  // namespace

void save_both_ways(const std::string& folder, const std::vector<std::string>& names,
                    int sessions) {
  std::vector<std::vector<std::string>> shares(static_cast<std::size_t>(sessions));
  // Deals the names out in turn: five names over two sessions give 0, 2, 4 and 1, 3. The number of
  // sessions must be at least 1.
  for (std::size_t i = 0; i < names.size(); ++i) shares[i % shares.size()].push_back(names[i]);
  std::vector<std::future<void>> running;
  for (std::size_t s = 0; s < shares.size(); ++s) {
    // With more sessions than programs, the surplus starts no emulator.
    if (shares[s].empty()) continue;
    running.push_back(std::async(std::launch::async, save_in_one_session, folder, shares[s],
                                 static_cast<int>(s)));
  }
  // get() rethrows a session's failure here. The futures come from std::async, so their
  // destructors still wait for the other sessions before the exception leaves.
  for (auto& r : running) r.get();
}

}  // namespace tarvelin::testing
