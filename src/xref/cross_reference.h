// The /k, /v, /x and /l jobs: index the names or labels of the input, then
// write them with their physical lines into the cross-reference file.
#ifndef TARVELIN_XREF_CROSS_REFERENCE_H_
#define TARVELIN_XREF_CROSS_REFERENCE_H_

#include <string_view>

#include "lines/label_set.h"
#include "run/run.h"

namespace tarvelin {

// The names that a names cross-reference lists.
enum class NamesListed {
  keywords,
  variables,  // every name that is no keyword
  all,
};

// Reads the whole input from where it stands and indexes its names, those
// asked for by listed. Only then creates the output through
// run.open_output(), so an output that cannot be created aborts the run after
// the input was read, and writes the header line with the report's title and
// every entry in ascending order. One star per physical line read, one per
// entry written. Running out of memory throws std::bad_alloc before the
// output is created.
// REQUIRES: title is not empty; run.writes_report is set.
void cross_reference_names(Run& run, std::string_view title, NamesListed listed);

// The same for the numbers that are members of labels.
// REQUIRES: title is not empty; run.writes_report is set.
void cross_reference_labels(Run& run, std::string_view title, const LabelSet& labels);

}  // namespace tarvelin

#endif  // TARVELIN_XREF_CROSS_REFERENCE_H_
