#pragma once
// One reader of the command line for every program. A program declares its
// grammar as data: its actions (`--calc` and its values, `--batch calc`), the
// options it knows and which action takes which. The reader says what to do,
// or what was wrong as a sentence in the user's language; the program only
// maps the reading onto what it runs.
//
// The rules every program shares:
// - `--help` or `-h` anywhere asks for the usage, whatever else is there.
// - An action's values are taken as they stand (negative numbers start with
//   '-'), up to the first argument that looks like an option ("--x", "-h"),
//   so a short or long list is told with its count.
// - An option's value is the next argument, unless that looks like an option.
//   Only a box's text may be empty; a file name, a yield stress, a size may not.
// - Options come in any order, before or after the action; none twice.
// - `--lang` is read before all of this, and only as the first argument.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/exercise_choices.h"

namespace resmat::arguments {

enum class ValueKind {
  None,    // an option without a value (a flag)
  Text,    // a box's text as typed, even empty: the calculation names it
  Value,   // a text that may not be empty ("--yield S")
  File,    // a file name, not empty
  Size,    // a picture's "WxH" in pixels
  Choice,  // one of the declared words
};

struct Option {
  std::string name;  // "--png-size"
  ValueKind value = ValueKind::None;
  std::vector<std::string> choices;  // ValueKind::Choice: the words, as the usage lists them
  int minSide = 1;                   // ValueKind::Size: the smallest side it can draw
  std::string needs;                 // another option without which it means nothing ("--png")
  bool repeated = false;             // may be given more than once ("--vary a=… --vary b=…")
};

struct Action {
  int id = 0;        // the program's own name for it
  std::string name;  // "--calc"
  // The word after the name that picks this action among those of the same
  // name ("calc" of "--batch calc"); empty when the name alone picks it.
  std::string word;
  bool listed = true;  // false: another word for a listed action, left out of the lists
  // How many values follow (after the word); kAnyValues: every one up to the
  // next option, none included (`--template NAME key=value…`).
  int values = 0;
  ValueKind value = ValueKind::Text;  // Text or File
  // The option names it takes. Another action's name among them is read as
  // a flag wherever this action is given (`--template … --calc`).
  std::vector<std::string> options;
};

inline constexpr int kAnyValues = -1;

struct Grammar {
  std::string program;  // names the program in "--yield não vale para triaxstrain."
  std::vector<Action> actions;
  // Every option the program knows, taken by some action or by none (a
  // sibling program's option, told as not being this program's).
  std::vector<Option> options;
  // Options that may be given with no action at all (`--window-png`: the
  // opening window).
  std::vector<std::string> alone;
};

// The declarations, as a grammar spells them.
Option Flag(std::string name, std::string needs = "");
Option WithValue(std::string name, ValueKind value, std::string needs = "");
Option Choice(std::string name, std::vector<std::string> choices, std::string needs = "");
Option PictureSize(std::string name, int minSide, std::string needs);
// An option with a value that may be given again, each time with its own.
Option Repeated(std::string name, ValueKind value, std::string needs = "");
// The options of an exercise set: --exercises N and its choices (--seed,
// --out, --vary, --ask, --tolerance, --title, --units), each needing it;
// every calculator that makes exercises takes them alike.
std::vector<Option> ExerciseOptions();
// Their names, for an action's list of the options it takes.
std::vector<std::string> ExerciseOptionNames();
// An action its name alone picks, with `values` values of the `value` kind.
Action Named(int id, std::string name, int values, ValueKind value,
             std::vector<std::string> options);
// An action picked by the word after its name, with no values; `listed`
// false for another word of a listed one.
Action Worded(int id, std::string name, std::string word, std::vector<std::string> options,
              bool listed = true);

inline constexpr int kNoAction = -1;

struct Reading {
  bool help = false;                // --help or -h: nothing else was looked at
  int action = kNoAction;           // the chosen action's id
  std::vector<std::string> values;  // the action's values, in order
  // The options given, in their order, with their values ("" for a flag).
  std::vector<std::pair<std::string, std::string>> options;
  // The sizes of the ValueKind::Size options given, read with their smallest side.
  std::vector<std::pair<std::string, Size>> sizes;
  std::string problem;  // what was wrong, in the user's language; "" when nothing

  bool Has(std::string_view option) const;
  // "" when the option was not given.
  std::string Value(std::string_view option) const;
  // Every value of an option, in the order given (a repeated option's).
  std::vector<std::string> Values(std::string_view option) const;
  // A ValueKind::Size option's size, or `otherwise` when it was not given.
  Size SizeOr(std::string_view option, Size otherwise) const;
};

// What `--exercises` and its options were given as; none without it. A
// calculation's own outputs beside it are refused, named in `problem`: a set
// is written as files of its own.
std::optional<exercises::ChoiceTexts> ExerciseChoices(const Reading& reading, std::string* problem);

Reading Read(const std::vector<std::string>& args, const Grammar& grammar);

// "Falta uma ação: --calc ou --batch.": for a caller that needs one of the
// `names` and was given none of them.
std::string MissingAction(const std::vector<std::string>& names);

// A command line that cannot run: what was wrong, then the usage, on `err`.
// Returns the exit status of bad usage.
int Refuse(std::ostream& err, std::string_view problem, std::string_view usage);

}  // namespace resmat::arguments
