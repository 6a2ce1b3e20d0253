#pragma once
// A whole set of cases in one run (`--batch`): one case a line on the input,
// the values `--calc` takes; one CSV row a case on the output, its inputs as
// typed and then its results. Streams both ways: memory stays flat for any
// length of input.
#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/calculation.h"

namespace resmat::batch {

struct Table {
  // The columns of a case's fields, which name them in messages and head
  // the output.
  std::vector<std::string> inputKeys;
  // The result keys written, in order: a case's results under other keys are
  // left out, a key the case did not reach is an empty field.
  std::vector<std::string> resultKeys;
  // Every field must read as a number (with a point); else the fields are
  // texts (file names) and a first line of the input keys is the header.
  bool numeric = true;
  // The results as the windows show them (with a point), not the computed
  // doubles in full.
  bool asShown = false;
  // The solver may run on several threads at once (it keeps no state of its
  // own between calls): cases are then solved in blocks on one worker a
  // processor, still written in order.
  bool parallel = false;
  // A case that faults is written too, as --calc prints it: the results it
  // reached, the others empty, and its message named by line. Else only the
  // message.
  bool faultingRows = false;
};

// Calculates one case from its fields into `out` (given emptied, its storage
// kept from case to case), making only what `detail` asks for: the texts with
// --as-shown, never a working.
using Solver = std::function<void(std::span<const std::string_view> fields, const Detail& detail,
                                  Calculation& out)>;

// Reads every case of `in`, writes the header and the row of every good case
// (and of every faulting one with `faultingRows`) to `out` in order, and names
// each bad line (a field that is not a number, a wrong count of fields, a
// faulting case) on `err`. Returns 0, or
// kExitFault when a line was bad or a stream failed.
int Run(const Table& table, const Solver& solve, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace resmat::batch
