// Runs a job on a tokenized program and on its text save, and the emulator
// that writes both saves.
#ifndef TARVELIN_TESTS_SUPPORT_TOKENIZED_RUNS_H_
#define TARVELIN_TESTS_SUPPORT_TOKENIZED_RUNS_H_

#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::testing {

// The console line a run on a tokenized input adds after the input banner.
std::string tokenized_line(std::string_view input_name);

// Runs the job (option word and parameter words) on the tokenized program and
// on the text save of the same program, each as P.BAS in a folder of its own.
// Returns "" when both give the same status, the same output file and the
// same console (times aside) but for the one line the tokenized run adds after
// its input banner; otherwise what differs.
std::string compare_job_runs(const std::vector<std::string>& job, std::string_view tokenized,
                             std::string_view text);

// Has the emulator (PC-BASIC) save each program of the folder both ways:
// NAME.BAS, loaded, is saved as NAME.TOK (SAVE) and NAME.ASC (SAVE ,A). The
// names are DOS names in upper case; the programs are shared among `sessions`
// emulators that run side by side.
void save_both_ways(const std::string& folder, const std::vector<std::string>& names,
                    int sessions = 1);

}  // namespace tarvelin::testing

#endif  // TARVELIN_TESTS_SUPPORT_TOKENIZED_RUNS_H_
