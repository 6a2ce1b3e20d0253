// The command-line reader over a small grammar of its own: what it accepts in
// any order, and the sentence it gives for each kind of mistake.
#include "common/core/arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "common/core/headless.h"
#include "common/core/language.h"

namespace resmat::arguments {
namespace {

using Args = std::vector<std::string>;

// kFast stands for two words of --batch ("fast" and "quick"), so the tests can check that both
// read as the same action.
enum Id { kSolve = 1, kOpen, kFast, kSlow };

// A program "demo": `--solve A B C` with options, `--open FILE`, `--batch
// fast|slow` (and "quick", an unlisted word for fast), an option no action
// takes and one that may stand alone.
const Grammar& Demo() {
  // The grammar is built once, on first use, and every test reads the same object through the
  // returned reference.
  static const Grammar grammar = [] {
    Grammar g;
    g.program = "demo";
    // Named actions take a count of values of a kind. Worded actions share the flag --batch and
    // are told apart by the word after it. The final false leaves "quick" out of the words the
    // messages list, which is why they say "fast or slow". Each action lists the options it
    // allows.
    g.actions = {
        Named(kSolve, "--solve", 3, ValueKind::Text,
              {"--limit", "--verbose", "--out", "--size", "--view", "--shot"}),
        Named(kOpen, "--open", 1, ValueKind::File, {"--out"}),
        Worded(kFast, "--batch", "fast", {"--verbose", "--quiet"}),
        Worded(kSlow, "--batch", "slow", {"--quiet"}),
        Worded(kFast, "--batch", "quick", {"--verbose", "--quiet"}, false),
    };
    // --size and --view each name --out as the option they need. --foreign is declared but allowed
    // by no action, which gives the "not an option of demo" sentence.
    g.options = {WithValue("--limit", ValueKind::Value),
                 Flag("--verbose"),
                 Flag("--quiet"),
                 WithValue("--out", ValueKind::File),
                 PictureSize("--size", 16, "--out"),
                 Choice("--view", {"top", "side", "front"}, "--out"),
                 WithValue("--foreign", ValueKind::Value),
                 WithValue("--shot", ValueKind::File)};
    // --shot may make up the whole command line with no action, as the test of standing alone
    // checks.
    g.alone = {"--shot"};
    return g;
  }();
  return grammar;
}

class ArgumentsTest : public ::testing::Test {
 protected:
  // The language is global, and the expected sentences assume Portuguese, so each test leaves it
  // in Portuguese for the next.
  void TearDown() override { SetLanguage(Language::Portuguese); }
};

TEST_F(ArgumentsTest, ReadsTheActionItsValuesAndTheOptions) {
  // "-5" and "-1" are read as values, not options; the empty string is kept as a value; and the
  // size is given with an upper-case X.
  const Reading r = Read({"--limit", "-5", "--solve", "-1", "", "2e3", "--out", "o.png", "--size",
                          "640X480", "--verbose", "--view", "side"},
                         Demo());
  ASSERT_EQ(r.problem, "");
  EXPECT_FALSE(r.help);
  EXPECT_EQ(r.action, kSolve);
  // Negative numbers and an empty box are values as they stand.
  EXPECT_EQ(r.values, (Args{"-1", "", "2e3"}));
  EXPECT_EQ(r.Value("--limit"), "-5");
  EXPECT_EQ(r.Value("--out"), "o.png");
  EXPECT_EQ(r.Value("--view"), "side");
  EXPECT_TRUE(r.Has("--verbose"));
  EXPECT_FALSE(r.Has("--shot"));
  // An option that was not given reads as the empty string.
  EXPECT_EQ(r.Value("--shot"), "");
  EXPECT_EQ(r.SizeOr("--size", Size{1, 1}), (Size{640, 480}));

  const Reading plain = Read({"--open", "data.txt"}, Demo());
  ASSERT_EQ(plain.problem, "");
  EXPECT_EQ(plain.action, kOpen);
  EXPECT_EQ(plain.values, Args{"data.txt"});
  // SizeOr falls back to its second argument when the option is absent.
  EXPECT_EQ(plain.SizeOr("--size", Size{7, 9}), (Size{7, 9}));
}

TEST_F(ArgumentsTest, AWordPicksTheActionAndAnUnlistedWordIsTaken) {
  // "quick" is accepted even though it is left out of the listed words, and it reads as kFast.
  for (const auto& [word, id] : {std::pair{"fast", kFast}, {"slow", kSlow}, {"quick", kFast}}) {
    const Reading r = Read({"--quiet", "--batch", word}, Demo());
    EXPECT_EQ(r.problem, "") << word;
    EXPECT_EQ(r.action, id) << word;
    // A worded action takes no values beyond its word.
    EXPECT_TRUE(r.values.empty());
  }
}

// The same arguments in any order of their groups read the same.
TEST_F(ArgumentsTest, TheOrderOfTheGroupsDoesNotMatter) {
  const std::vector<Args> groups = {
      {"--solve", "1", "-2", "3"}, {"--limit", "7"},      {"--verbose"},
      {"--out", "a.svg"},          {"--size", "100x200"}, {"--view", "top"}};
  std::vector<std::size_t> order(groups.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The seed is fixed at 7, so the 50 orders are the same on every run, and a failing order is
  // printed with the assertion.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    Args args;
    // Groups are shuffled whole, so --solve keeps its three values right after it.
    for (const std::size_t g : order) args.insert(args.end(), groups[g].begin(), groups[g].end());
    const Reading r = Read(args, Demo());
    ASSERT_EQ(r.problem, "") << ::testing::PrintToString(args);
    EXPECT_EQ(r.action, kSolve);
    EXPECT_EQ(r.values, (Args{"1", "-2", "3"}));
    EXPECT_EQ(r.Value("--limit"), "7");
    EXPECT_TRUE(r.Has("--verbose"));
    EXPECT_EQ(r.Value("--out"), "a.svg");
    EXPECT_EQ(r.SizeOr("--size", Size{}), (Size{100, 200}));
    EXPECT_EQ(r.Value("--view"), "top");
  }
}

TEST_F(ArgumentsTest, HelpAnywhereWinsOverAnyMistake) {
  // Help is reported even after an unknown option, inside an action's values, or after --lang, and
  // it leaves no problem.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--frob", "--help"},
                           Args{"--solve", "1", "-h"}, Args{"--lang", "en", "--help"}}) {
    const Reading r = Read(args, Demo());
    EXPECT_TRUE(r.help) << ::testing::PrintToString(args);
    EXPECT_EQ(r.problem, "");
  }
}

TEST_F(ArgumentsTest, AnOptionThatStandsAloneNeedsNoAction) {
  const Reading alone = Read({"--shot", "w.png"}, Demo());
  EXPECT_EQ(alone.problem, "");
  EXPECT_EQ(alone.action, kNoAction);
  EXPECT_EQ(alone.Value("--shot"), "w.png");
  // With anything else it is the action that is missing.
  EXPECT_EQ(Read({"--shot", "w.png", "--verbose"}, Demo()).problem,
            "Falta uma ação: --solve, --open ou --batch.");
}

struct Mistake {
  const char* name;
  Args args;
  const char* portuguese;
  const char* english;
};
// GoogleTest prints a parameter through this overload, so a failure shows only the case's name.
void PrintTo(const Mistake& m, std::ostream* out) { *out << m.name; }

class Mistakes : public ::testing::TestWithParam<Mistake> {
 protected:
  void TearDown() override { SetLanguage(Language::Portuguese); }
};

// The same arguments are read under each language in turn, and the sentence is compared as read,
// with no separate translation step.
TEST_P(Mistakes, AreToldInTheUsersLanguage) {
  const Mistake& m = GetParam();
  SetLanguage(Language::Portuguese);
  const Reading portuguese = Read(m.args, Demo());
  EXPECT_EQ(portuguese.problem, m.portuguese);
  EXPECT_FALSE(portuguese.help);
  SetLanguage(Language::English);
  EXPECT_EQ(Read(m.args, Demo()).problem, m.english);
}

// Each case is named by its `name` field. In ManyValues, "-4" counts as a fourth value because
// negative numbers are values. NotWithThisWord names "--batch slow" because --verbose is allowed
// with "fast". NotWithAnyWord names only --batch because no --batch word allows --limit.
INSTANTIATE_TEST_SUITE_P(
    Demo, Mistakes,
    ::testing::Values(
        Mistake{"Nothing",
                {},
                "Falta uma ação: --solve, --open ou --batch.",
                "An action is missing: --solve, --open or --batch."},
        Mistake{"UnknownOption",
                {"--solve", "1", "2", "3", "--frob"},
                "Opção desconhecida: --frob.",
                "Unknown option: --frob."},
        Mistake{"UnknownShortOption", {"-x"}, "Opção desconhecida: -x.", "Unknown option: -x."},
        Mistake{"StrayWord",
                {"data.txt"},
                "Argumento inesperado: data.txt.",
                "Unexpected argument: data.txt."},
        // The count stops at the next option, so it is the count given.
        Mistake{"FewValues",
                {"--solve", "1", "2", "--verbose"},
                "--solve espera 3 valores; recebeu 2.",
                "--solve expects 3 values; got 2."},
        Mistake{"ManyValues",
                {"--solve", "1", "2", "3", "-4"},
                "--solve espera 3 valores; recebeu 4.",
                "--solve expects 3 values; got 4."},
        Mistake{"NoFile",
                {"--open"},
                "--open espera o nome de um arquivo.",
                "--open expects a file name."},
        Mistake{"EmptyFile",
                {"--open", ""},
                "--open espera o nome de um arquivo.",
                "--open expects a file name."},
        Mistake{"TwoFiles",
                {"--open", "a", "b"},
                "Argumento inesperado: b.",
                "Unexpected argument: b."},
        Mistake{"ValueAfterNoValues",
                {"--batch", "fast", "x"},
                "Argumento inesperado: x.",
                "Unexpected argument: x."},
        Mistake{
            "NoWord", {"--batch"}, "--batch espera fast ou slow.", "--batch expects fast or slow."},
        Mistake{"UnknownWord",
                {"--batch", "medium"},
                "--batch espera fast ou slow; recebeu 'medium'.",
                "--batch expects fast or slow; got 'medium'."},
        Mistake{"ActionTwice",
                {"--open", "a", "--open", "b"},
                "--open dado duas vezes.",
                "--open given twice."},
        Mistake{"TwoActions",
                {"--open", "a", "--batch", "fast"},
                "--open e --batch não valem juntos.",
                "--open and --batch cannot be used together."},
        Mistake{"OptionTwice",
                {"--solve", "1", "2", "3", "--verbose", "--verbose"},
                "--verbose dado duas vezes.",
                "--verbose given twice."},
        Mistake{"NoValue",
                {"--solve", "1", "2", "3", "--limit"},
                "--limit espera um valor.",
                "--limit expects a value."},
        Mistake{"EmptyValue",
                {"--solve", "1", "2", "3", "--limit", ""},
                "--limit espera um valor.",
                "--limit expects a value."},
        // An option's value is never another option.
        Mistake{"OptionAsValue",
                {"--solve", "1", "2", "3", "--out", "--verbose"},
                "--out espera o nome de um arquivo.",
                "--out expects a file name."},
        Mistake{"NoSize",
                {"--solve", "1", "2", "3", "--out", "o", "--size"},
                "--size espera LARGURAxALTURA em pixels, de 16 a 8192.",
                "--size expects WIDTHxHEIGHT in pixels, from 16 to 8192."},
        Mistake{"SmallSize",
                {"--solve", "1", "2", "3", "--out", "o", "--size", "15x100"},
                "--size espera LARGURAxALTURA em pixels, de 16 a 8192; recebeu '15x100'.",
                "--size expects WIDTHxHEIGHT in pixels, from 16 to 8192; got '15x100'."},
        Mistake{"NoChoice",
                {"--solve", "1", "2", "3", "--out", "o", "--view"},
                "--view espera top, side ou front.",
                "--view expects top, side or front."},
        Mistake{"OtherChoice",
                {"--solve", "1", "2", "3", "--out", "o", "--view", "Top"},
                "--view espera top, side ou front; recebeu 'Top'.",
                "--view expects top, side or front; got 'Top'."},
        // Told by the action's name, with its word only where another word takes it.
        Mistake{"NotWithTheAction",
                {"--open", "a", "--verbose"},
                "--verbose não vale com --open.",
                "--verbose cannot be used with --open."},
        Mistake{"NotWithThisWord",
                {"--batch", "slow", "--verbose"},
                "--verbose não vale com --batch slow.",
                "--verbose cannot be used with --batch slow."},
        Mistake{"NotWithAnyWord",
                {"--limit", "3", "--batch", "slow"},
                "--limit não vale com --batch.",
                "--limit cannot be used with --batch."},
        Mistake{"NotThisProgramsOption",
                {"--solve", "1", "2", "3", "--foreign", "1"},
                "--foreign não vale para demo.",
                "--foreign is not an option of demo."},
        Mistake{"NeedsAnother",
                {"--solve", "1", "2", "3", "--view", "top"},
                "--view precisa de --out.",
                "--view needs --out."},
        Mistake{"LangNotFirst",
                {"--solve", "1", "2", "3", "--lang", "en"},
                "--lang só vale como primeiro argumento.",
                "--lang is only read as the first argument."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArgumentsTest, RefuseWritesTheProblemThenTheUsage) {
  std::ostringstream err;
  // Refuse writes the problem, then a newline, then the usage as given, and returns kExitUsage.
  EXPECT_EQ(Refuse(err, "Opção desconhecida: --x.", "uso: demo --solve A B C\n"), kExitUsage);
  EXPECT_EQ(err.str(), "Opção desconhecida: --x.\nuso: demo --solve A B C\n");
  // With a single action, the sentence lists it with no "ou".
  EXPECT_EQ(MissingAction({"--calc"}), "Falta uma ação: --calc.");
}

// A program whose `--make` takes any number of values, and `--open` as a flag
// when both are given: `--make NAME k=v… --open` beside `--open FILE`.
const Grammar& Maker() {
  // --open is both an action taking one file and a flag option, and --make allows that flag;
  // kAnyValues lets --make take any count of values, including none.
  static const Grammar grammar = [] {
    Grammar g;
    g.program = "maker";
    g.actions = {Named(kOpen, "--open", 1, ValueKind::File, {"--out"}),
                 Named(kSolve, "--make", kAnyValues, ValueKind::Text, {"--open", "--out"})};
    g.options = {WithValue("--out", ValueKind::File), Flag("--open")};
    return g;
  }();
  return grammar;
}

TEST_F(ArgumentsTest, AnActionOfAnyCountTakesEveryValueAndAnotherActionAsItsFlag) {
  const struct {
    Args args;
    Args values;
    bool open;
  } cases[] = {
      {{"--make"}, {}, false},
      {{"--make", "box", "h=-2", "t="}, {"box", "h=-2", "t="}, false},
      {{"--make", "box", "h=2", "--open", "--out", "f.txt"}, {"box", "h=2"}, true},
      // Before or after, --open is the flag of --make.
      {{"--open", "--out", "f.txt", "--make", "box"}, {"box"}, true},
  };
  for (const auto& c : cases) {
    const Reading r = Read(c.args, Maker());
    ASSERT_EQ(r.problem, "") << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.action, kSolve);
    EXPECT_EQ(r.values, c.values);
    // --open given together with --make is read as the flag, wherever it stands on the line.
    EXPECT_EQ(r.Has("--open"), c.open);
  }
  // Alone, --open is still the action with its file.
  const Reading open = Read({"--open", "f.txt"}, Maker());
  ASSERT_EQ(open.problem, "");
  EXPECT_EQ(open.action, kOpen);
  EXPECT_EQ(open.values, Args{"f.txt"});
  // As a flag it takes no file.
  EXPECT_EQ(Read({"--make", "box", "--open", "f.txt"}, Maker()).problem,
            "Argumento inesperado: f.txt.");
  // An action of any count still refuses being given twice.
  EXPECT_EQ(Read({"--make", "a", "--make", "b"}, Maker()).problem, "--make dado duas vezes.");
}

}  // namespace
}  // namespace resmat::arguments
