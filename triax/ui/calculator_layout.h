#pragma once
// What the calculator window shows and where, for both programs: every input
// and result box by role, with its caption and its place. The window is built
// from these tables and its tests find the boxes through them.
#include <span>
#include <string>

#include "triax/core/program.h"

namespace triax {

// The groups of boxes, each under its own heading.
enum class Group {
  Components,  // the state's six components
  Angles,
  Normal,
  Tangent,
  Principal,
  Deviator,
  Plane,
  Octahedral,
  Invariants,
  DeviatorInvariants,
  Equivalent,     // von Mises, Tresca, the absolute maximum shear
  SafetyFactors,  // the yield stress and the two factors
};

// Pairs of caption and box run left to right in a group's rows; a pair in
// column kCentred stands alone in the middle of its row.
inline constexpr int kCentred = -1;
struct Place {
  Group group;
  int row;
  int column;
};

// Tooltips, captions and headings are written in Portuguese and shown
// through CalculatorWindow::tr().
struct InputRow {
  const char* name;  // the box's object name
  int text;          // index of its text among the calculation's input texts
  Place place;
  const char* tooltip;  // what the quantity is, one sentence
};

struct ResultRow {
  const char* key;  // the command line's key of the result
  const char* caption;
  Place place;
  const char* tooltip;
};

// The inputs are on the left under "Dados de entrada ", the results on the
// right under "Resultados" (the principal values and the deviator stay on the
// left, below the inputs).
enum class Side { Left, Right };
struct GroupRow {
  Group group;
  const char* heading;  // "" for none
  Side side;
  bool largeCaptions = false;  // 13-pixel captions instead of 11
  bool boldBoxes = false;
};

// In tab order.
std::span<const InputRow> InputRows(Program program);
std::span<const ResultRow> ResultRows(Program program);
// From top to bottom on each side.
std::span<const GroupRow> GroupRows(Program program);

// The caption of an input box in the user's language, as the calculation's
// messages name it.
const char* InputCaption(Program program, const InputRow& row);
// What the optional yield stress box of triaxstress holds (through tr()).
extern const char* const kYieldTooltip;
// Object names of a result box and of the caption beside a box.
std::string ResultBoxName(const std::string& key);
std::string CaptionName(const std::string& boxName);

}  // namespace triax
