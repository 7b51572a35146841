// The label scan: the pass that marks every line number used as a jump target.
#ifndef TARVELIN_LINES_LABEL_SCAN_H_
#define TARVELIN_LINES_LABEL_SCAN_H_

#include <string_view>

#include "lines/label_set.h"
#include "run/run.h"

namespace tarvelin {

// Marks in set every non-zero number that the line names after GOTO, GOSUB
// (also GO TO, GO SUB), THEN, ELSE, ERL, RETURN, RESUME, RESTORE or RUN,
// outside string literals and DATA statements and before any remark, with every further number of a
// GOTO or GOSUB list. Numbers whose 32-bit value is 0, or whose digits are above 65529, name no
// line and are not marked; of the others the low 16 bits are, so the set
// drops 65530 and up. Nothing but marks changes.
void scan_label_line(std::string_view line, LabelSet& set);

// Scans every line of the input, Ctrl-Z lines and what follows them included,
// with its heading, progress line and stars; leaves the input at its start.
void scan_labels(Run& run, LabelSet& set);

// The set of /d and /l: created for 65530 numbers (the run aborts when it
// cannot be), then filled by scan_labels.
LabelSet make_scanned_label_set(Run& run);

}  // namespace tarvelin

#endif  // TARVELIN_LINES_LABEL_SCAN_H_
