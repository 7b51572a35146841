// The /k, /v, /x and /l jobs: index the names or labels of the input, then
// write them with their physical lines into the cross-reference file.
#ifndef TARVELIN_XREF_CROSS_REFERENCE_H_
#define TARVELIN_XREF_CROSS_REFERENCE_H_

#include <string_view>

#include "driver/run.h"
#include "lines/label_set.h"

namespace tarvelin {

// The report's name: "Keywords" (K), "Variables" (V), "Line Number Labels"
// (L), and "Keywords and Variables" for any other letter.
std::string_view report_title(char mode);

// Reads the whole input from where it stands and indexes it: keywords (K),
// other names (V), every name (X), or the numbers that are members of labels
// (L; labels is unused for the others). Only then creates the output through
// run.open_output(mode), so an output that cannot be created aborts the run
// after the input was read, and writes the header line and every entry in
// ascending order. One star per physical line read, one per entry written.
// Running out of memory aborts with "Out of memory.".
// REQUIRES: mode is K, V, X or L; for L, labels is not null.
void cross_reference(Run& run, char mode, const LabelSet* labels);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_CROSS_REFERENCE_H_
