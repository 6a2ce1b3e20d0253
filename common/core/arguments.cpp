/*
 * Turns a command line into a Reading, checked against a Grammar that is declared as data. Read
 * returns at once when help is asked for. It then works out which action names given together are
 * really another action's flags. It walks the arguments once, taking either an action with its
 * word and values or an option with its value, and stops at the first problem, which it returns as
 * a translated sentence. Only after the walk does it check the options against the chosen action,
 * or against the alone list when there is no action, and then check each option's `needs`. The
 * builders each start from the previous one, so a grammar is written as a list of calls.
 */
#include "common/core/arguments.h"

#include <algorithm>
#include <optional>

#include "common/core/catalogue.h"
#include "common/core/headless.h"

namespace resmat::arguments {

namespace {

// What ends an action's values and is never an option's value: a negative
// number or a file name never starts with two dashes.
bool LooksLikeOption(const std::string& arg) {
  // Only "-h" counts among short forms, and the size test keeps a bare "--" from counting, so "--"
  // is read as a value or as an unexpected argument.
  return (arg.size() > 2 && arg.starts_with("--")) || arg == "-h";
}

// "-x" is meant as an option; "-5" and "-.5" are numbers out of place.
bool MeantAsOption(const std::string& arg) {
  // Chooses only the wording for an argument that is not a known option: "-x" is true, while "-5",
  // "-.5" and a lone "-" are false.
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// "a, b ou c" in the user's language.
std::string List(const std::vector<std::string>& words) {
  // For a, b, c the head becomes "a, b" and the last word is joined through the translated
  // pattern; no words give "" and one word gives itself.
  if (words.empty()) return "";
  if (words.size() == 1) return words[0];
  std::string head;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (i > 0) head += ", ";
    head += words[i];
  }
  return Translate("%1 ou %2", {head, words.back()});
}

// The first option with the name wins; nullptr means the name is unknown to this program.
const Option* FindOption(const Grammar& grammar, const std::string& name) {
  for (const Option& option : grammar.options)
    if (option.name == name) return &option;
  return nullptr;
}

bool Takes(const Action& action, const std::string& option) {
  return std::find(action.options.begin(), action.options.end(), option) != action.options.end();
}

bool Alone(const Grammar& grammar, const std::string& option) {
  return std::find(grammar.alone.begin(), grammar.alone.end(), option) != grammar.alone.end();
}

// The listed words of the actions called `name`, in their order.
std::vector<std::string> WordsOf(const Grammar& grammar, const std::string& name) {
  std::vector<std::string> words;
  for (const Action& action : grammar.actions)
    if (action.name == name && action.listed && !action.word.empty()) words.push_back(action.word);
  return words;
}

// The listed action names, each once, in their order.
std::vector<std::string> ActionNames(const Grammar& grammar) {
  std::vector<std::string> names;
  for (const Action& action : grammar.actions)
    if (action.listed && std::find(names.begin(), names.end(), action.name) == names.end())
      names.push_back(action.name);
  return names;
}

// The action as a message about `option` names it: with its word only when
// another word of the same name takes the option ("--micro não vale com
// --batch calc.", but "--steps não vale com --batch.").
std::string ActionName(const Grammar& grammar, const Action& chosen, const std::string& option) {
  // A name-only action is always named bare.
  if (chosen.word.empty()) return chosen.name;
  for (const Action& other : grammar.actions)
    if (other.name == chosen.name && Takes(other, option)) return chosen.name + " " + chosen.word;
  return chosen.name;
}

// What an option or an action's single value expects, when it is missing.
std::string Missing(const std::string& name, ValueKind kind, const Option* option) {
  switch (kind) {
    case ValueKind::File:
      return Translate("%1 espera o nome de um arquivo.", {name});
    case ValueKind::Size:
      return Translate("%1 espera LARGURAxALTURA em pixels, de %2 a %3.",
                       {name, std::to_string(option->minSide), std::to_string(kMaxPictureSide)});
    case ValueKind::Choice:
      return Translate("%1 espera %2.", {name, List(option->choices)});
    default:
      return Translate("%1 espera um valor.", {name});
  }
}

std::string Unexpected(const std::string& arg) {
  // An empty argument is shown as '' so the message does not end blank.
  return Translate("Argumento inesperado: %1.", {arg.empty() ? "''" : arg});
}

// Only `problem` is set; help stays false and action stays kNoAction.
Reading Problem(std::string problem) {
  Reading reading;
  reading.problem = std::move(problem);
  return reading;
}

}  // namespace

Option Flag(std::string name, std::string needs) {
  Option option;
  option.name = std::move(name);
  option.needs = std::move(needs);
  return option;
}

Option WithValue(std::string name, ValueKind value, std::string needs) {
  Option option = Flag(std::move(name), std::move(needs));
  option.value = value;
  return option;
}

Option Choice(std::string name, std::vector<std::string> choices, std::string needs) {
  Option option = WithValue(std::move(name), ValueKind::Choice, std::move(needs));
  option.choices = std::move(choices);
  return option;
}

Option PictureSize(std::string name, int minSide, std::string needs) {
  Option option = WithValue(std::move(name), ValueKind::Size, std::move(needs));
  option.minSide = minSide;
  return option;
}

Option Repeated(std::string name, ValueKind value, std::string needs) {
  Option option = WithValue(std::move(name), value, std::move(needs));
  option.repeated = true;
  return option;
}

std::vector<Option> ExerciseOptions() {
  // Every option except --exercises itself needs it, which Read checks last.
  const std::string needs = "--exercises";
  return {WithValue("--exercises", ValueKind::Value),
          WithValue("--seed", ValueKind::Value, needs),
          WithValue("--out", ValueKind::File, needs),
          Repeated("--vary", ValueKind::Value, needs),
          WithValue("--ask", ValueKind::Value, needs),
          WithValue("--tolerance", ValueKind::Value, needs),
          WithValue("--title", ValueKind::Value, needs),
          WithValue("--units", ValueKind::Value, needs)};
}

// Built from ExerciseOptions, so the names and the declarations stay one list.
std::vector<std::string> ExerciseOptionNames() {
  std::vector<std::string> names;
  for (const Option& option : ExerciseOptions()) names.push_back(option.name);
  return names;
}

std::optional<exercises::ChoiceTexts> ExerciseChoices(const Reading& reading,
                                                      std::string* problem) {
  // Returns nullopt both when --exercises is absent (problem left untouched) and when a
  // conflicting output is given (problem set); the caller tells the two apart by `problem`.
  if (!reading.Has("--exercises")) return std::nullopt;
  for (const char* other : {"--steps", "--memorial", "--png", "--window-png"})
    if (reading.Has(other)) {
      *problem = Translate("%1 não vale com --exercises.", {other});
      return std::nullopt;
    }
  exercises::ChoiceTexts texts;
  // Value gives "" for an option not given, so absent choices arrive as empty texts.
  texts.count = reading.Value("--exercises");
  texts.seed = reading.Value("--seed");
  texts.folder = reading.Value("--out");
  texts.vary = reading.Values("--vary");
  texts.ask = reading.Value("--ask");
  texts.tolerance = reading.Value("--tolerance");
  texts.title = reading.Value("--title");
  texts.units = reading.Value("--units");
  return texts;
}

Action Named(int id, std::string name, int values, ValueKind value,
             std::vector<std::string> options) {
  Action action;
  action.id = id;
  action.name = std::move(name);
  action.values = values;
  action.value = value;
  action.options = std::move(options);
  return action;
}

Action Worded(int id, std::string name, std::string word, std::vector<std::string> options,
              bool listed) {
  // A worded action takes no values, so its kind is never read.
  Action action = Named(id, std::move(name), 0, ValueKind::Text, std::move(options));
  action.word = std::move(word);
  action.listed = listed;
  return action;
}

bool Reading::Has(std::string_view option) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& given) { return given.first == option; });
}

std::string Reading::Value(std::string_view option) const {
  // Returns the first match; a repeated option's later values need Values.
  for (const auto& [name, value] : options)
    if (name == option) return value;
  return "";
}

std::vector<std::string> Reading::Values(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : options)
    if (name == option) values.push_back(value);
  return values;
}

Size Reading::SizeOr(std::string_view option, Size otherwise) const {
  // Reads `sizes`, not `options`: the parsed size is kept only there.
  for (const auto& [name, size] : sizes)
    if (name == option) return size;
  return otherwise;
}

std::string MissingAction(const std::vector<std::string>& names) {
  return Translate("Falta uma ação: %1.", {List(names)});
}

int Refuse(std::ostream& err, std::string_view problem, std::string_view usage) {
  // The usage is written as given, with no newline added after it.
  err << problem << '\n' << usage;
  return kExitUsage;
}

Reading Read(const std::vector<std::string>& args, const Grammar& grammar) {
  Reading reading;
  // Help wins over everything, even in a value's place, so a malformed line with -h still returns
  // help and no problem.
  if (std::any_of(args.begin(), args.end(),
                  [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    reading.help = true;
    return reading;
  }
  const Action* chosen = nullptr;
  const std::size_t n = args.size();
  // An action given with another whose options name it is that one's flag.
  std::vector<std::string> actionsAsFlags;
  // For each action present, any other action's name that it takes and that is also present is
  // recorded. With --template and --calc both given, --calc is then looked up among the options
  // like any flag.
  for (const Action& host : grammar.actions) {
    if (std::find(args.begin(), args.end(), host.name) == args.end()) continue;
    for (const Action& other : grammar.actions)
      if (&other != &host && Takes(host, other.name) &&
          std::find(args.begin(), args.end(), other.name) != args.end())
        actionsAsFlags.push_back(other.name);
  }
  for (std::size_t i = 0; i < n;) {
    const std::string& arg = args[i];
    // --lang belongs only in the first place, read before Read, so meeting it here means it is out
    // of place.
    if (arg == "--lang") return Problem(Translate("--lang só vale como primeiro argumento."));

    const bool isAction =
        std::any_of(grammar.actions.begin(), grammar.actions.end(),
                    [&](const Action& a) { return a.name == arg; }) &&
        std::find(actionsAsFlags.begin(), actionsAsFlags.end(), arg) == actionsAsFlags.end();
    if (isAction) {
      // A second action, or the same one twice, ends the reading.
      if (chosen)
        return Problem(chosen->name == arg
                           ? Translate("%1 dado duas vezes.", {arg})
                           : Translate("%1 e %2 não valem juntos.", {chosen->name, arg}));
      ++i;
      const std::vector<std::string> words = WordsOf(grammar, arg);
      // The name alone picks the action; if several share it, the last one wins.
      if (words.empty()) {
        for (const Action& a : grammar.actions)
          if (a.name == arg) chosen = &a;
      } else {
        // The word must follow the name directly; a missing word or one that looks like an option
        // is reported with the listed words.
        if (i == n || LooksLikeOption(args[i]))
          return Problem(Translate("%1 espera %2.", {arg, List(words)}));
        // Unlisted actions match here too, so a synonym is accepted though messages never list it.
        for (const Action& a : grammar.actions)
          if (a.name == arg && a.word == args[i]) chosen = &a;
        if (!chosen)
          return Problem(Translate("%1 espera %2; recebeu '%3'.", {arg, List(words), args[i]}));
        ++i;
      }
      reading.action = chosen->id;
      // Every value up to the next option, so a wrong count is told as it is.
      std::size_t given = 0;
      while (i + given < n && !LooksLikeOption(args[i + given])) ++given;
      // For kAnyValues the count given is the count expected, so every value up to the next option
      // is taken.
      const auto expected =
          chosen->values == kAnyValues ? given : static_cast<std::size_t>(chosen->values);
      // A single value takes args[i], and a second one is unexpected; an empty first value of a
      // File action falls to Missing. Otherwise the counts must match: --calc expecting 3 and
      // given "1 2" reads "espera 3 valores; recebeu 2", while expecting 0 and given one reports
      // that argument as unexpected.
      if (chosen->values == kAnyValues) {
        // Any count will do.
      } else if (expected == 1 && given >= 1 &&
                 !(chosen->value == ValueKind::File && args[i].empty())) {
        if (given > 1) return Problem(Unexpected(args[i + 1]));
      } else if (expected == 1) {
        return Problem(Missing(arg, chosen->value, nullptr));
      } else if (given != expected) {
        if (expected == 0) return Problem(Unexpected(args[i]));
        return Problem(Translate("%1 espera %2 valores; recebeu %3.",
                                 {arg, std::to_string(expected), std::to_string(given)}));
      }
      // Copies exactly `expected` values; for none the vector is emptied.
      reading.values.assign(args.begin() + static_cast<long>(i),
                            args.begin() + static_cast<long>(i + expected));
      i += expected;
      continue;
    }

    // An unknown "-x" is told as an unknown option, but "-5" is told as an unexpected argument.
    const Option* option = FindOption(grammar, arg);
    if (!option)
      return Problem(MeantAsOption(arg) ? Translate("Opção desconhecida: %1.", {arg})
                                        : Unexpected(arg));
    // Repeated options add one pair each time, to be read back with Values.
    if (reading.Has(arg) && !option->repeated)
      return Problem(Translate("%1 dado duas vezes.", {arg}));
    const bool anyTakes = std::any_of(grammar.actions.begin(), grammar.actions.end(),
                                      [&](const Action& a) { return Takes(a, arg); });
    // An option that no action takes and that cannot stand alone is a sibling program's, so the
    // refusal names this program.
    if (!anyTakes && !Alone(grammar, arg))
      return Problem(Translate("%1 não vale para %2.", {arg, grammar.program}));
    // A flag is stored with "" so Has finds it.
    if (option->value == ValueKind::None) {
      reading.options.emplace_back(arg, "");
      ++i;
      continue;
    }
    // A value is required; an empty one is accepted only for Text, so "--out --png" or "--out ''"
    // both report what --out expects.
    if (i + 1 == n || LooksLikeOption(args[i + 1]) ||
        (option->value != ValueKind::Text && args[i + 1].empty()))
      return Problem(Missing(arg, option->value, option));
    const std::string& value = args[i + 1];
    // A size is stored in `sizes` and, as raw text, in `options` too (below), so Has and the needs
    // checks see it.
    if (option->value == ValueKind::Size) {
      const std::optional<Size> size = ParsePictureSize(value, option->minSide);
      if (!size)
        return Problem(Translate(
            "%1 espera LARGURAxALTURA em pixels, de %2 a %3; recebeu '%4'.",
            {arg, std::to_string(option->minSide), std::to_string(kMaxPictureSide), value}));
      reading.sizes.emplace_back(arg, *size);
    } else if (option->value == ValueKind::Choice &&
               std::find(option->choices.begin(), option->choices.end(), value) ==
                   option->choices.end()) {
      // A word outside the declared choices is refused, listing them.
      return Problem(Translate("%1 espera %2; recebeu '%3'.", {arg, List(option->choices), value}));
    }
    reading.options.emplace_back(arg, value);
    i += 2;
  }

  // What the options mean depends on the action, which may come after them.
  if (!chosen) {
    // With no action, there must be at least one option and all of them must be alone; an empty
    // command line asks for one of the listed action names.
    const bool onlyAlone =
        !reading.options.empty() &&
        std::all_of(reading.options.begin(), reading.options.end(),
                    [&](const auto& given) { return Alone(grammar, given.first); });
    if (!onlyAlone) return Problem(MissingAction(ActionNames(grammar)));
  } else {
    // Checked only now because the action may come after its options.
    for (const auto& given : reading.options)
      if (!Takes(*chosen, given.first))
        return Problem(Translate("%1 não vale com %2.",
                                 {given.first, ActionName(grammar, *chosen, given.first)}));
  }
  // Checked last, so an option and the one it needs may come in either order. FindOption cannot
  // return null here because every stored option was found by it.
  for (const auto& given : reading.options) {
    const Option* option = FindOption(grammar, given.first);
    if (!option->needs.empty() && !reading.Has(option->needs))
      return Problem(Translate("%1 precisa de %2.", {given.first, option->needs}));
  }
  return reading;
}

}  // namespace resmat::arguments
