#pragma once
// What every calculator of every program returns from its one calculation
// entry, and what the window, --calc, --batch, --steps, --memorial, the copy
// and the figures all read: the results in the order they are shown, each with
// its number and (when asked) its text; how they were reached (when asked);
// and, when the calculation stopped, why and where, with the results reached
// before the fault still in place.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/headless.h"
#include "common/core/working.h"

namespace resmat {

// Where the text a fault names sits, so a window can take the user to it.
// The message already names it in words; this is the same place for code.
struct Place {
  enum class Kind { None, Box, TableCell, FileLine };
  Kind kind = Kind::None;
  std::string key;  // Box: the input's key; TableCell: the table's key, or ""
  int row = 0;      // TableCell: the table's row from 1; FileLine: the file's line from 1
  int column = 0;   // TableCell: the column from 0

  static Place Box(std::string key) { return {Kind::Box, std::move(key), 0, 0}; }
  static Place TableCell(int row, int column, std::string table = {}) {
    return {Kind::TableCell, std::move(table), row, column};
  }
  static Place FileLine(int line) { return {Kind::FileLine, {}, line, 0}; }
  friend bool operator==(const Place&, const Place&) = default;
};

// What a caller wants made besides the numbers. Texts and working cost more
// than the arithmetic: a batch of doubles asks for neither.
struct Detail {
  bool texts = true;     // each result's text as the windows show it
  bool working = false;  // the steps of every result
};

struct Calculation {
  // In display order. With Detail::texts off, every text is "".
  ResultTexts results;
  // The steps, when Detail::working asked for them (after a fault: the steps
  // reached, then the fault).
  std::optional<Working> working;
  // The message of the fault that stopped the calculation, in the user's
  // language; "" when it finished.
  std::string fault;
  Place place;  // where the fault's bad text is, when it names one

  bool Finished() const { return fault.empty(); }
  // The result of `key`; nullptr when the calculation did not reach it.
  const ResultText* Find(std::string_view key) const;
  // Its number; NaN when not reached or when it shows none.
  double Value(std::string_view key) const;
  // Its text; "" when not reached.
  const std::string& Text(std::string_view key) const;
  // Stops the calculation with a fault: the message (and the working's last
  // step, when there is a working).
  void Stop(std::string message, Place where = {});
};

}  // namespace resmat
