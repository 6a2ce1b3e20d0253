// The language choice (environment and `--lang`) and the catalogue of the
// plain C++ parts' texts.
#include "common/core/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace resmat {
namespace {

using Environment = std::map<std::string, std::string>;

// One environment to try: only the listed variables are set, and `expected` is the language they
// should choose.
struct EnvironmentCase {
  std::string name;
  Environment variables;
  Language expected;
};

// gtest prints a failing parameter through PrintTo, so a failure shows the case's name instead of
// the struct's bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class EnvironmentRule : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentRule, ChoosesTheLanguage) {
  const Environment& env = GetParam().variables;
  // A variable missing from the map gives nullptr, while one set to "" gives an empty string, so
  // unset and empty are distinct inputs.
  const auto get = [&env](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(LanguageFromEnvironment(get), GetParam().expected);
}

constexpr Language kPt = Language::Portuguese;
constexpr Language kEn = Language::English;

// Taken together the cases give an order: LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG, and
// Portuguese when nothing chooses. Only a value that starts with "en" picks English. Only the
// first entry of a colon-separated LANGUAGE counts, and an empty value or empty first entry passes
// the choice on. A non-empty value such as "C" decides, for Portuguese.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentRule,
    ::testing::Values(
        EnvironmentCase{"nothing_set", {}, kPt},
        EnvironmentCase{"lang_english", {{"LANG", "en_US.UTF-8"}}, kEn},
        EnvironmentCase{"lang_british", {{"LANG", "en_GB"}}, kEn},
        EnvironmentCase{"lang_brazilian", {{"LANG", "pt_BR.UTF-8"}}, kPt},
        EnvironmentCase{"lang_german", {{"LANG", "de_DE.UTF-8"}}, kPt},
        EnvironmentCase{"lang_c", {{"LANG", "C.UTF-8"}}, kPt},
        EnvironmentCase{"lang_posix", {{"LANG", "POSIX"}}, kPt},
        EnvironmentCase{"messages_beat_lang", {{"LC_MESSAGES", "en_US"}, {"LANG", "pt_BR"}}, kEn},
        EnvironmentCase{
            "messages_pt_beat_lang_en", {{"LC_MESSAGES", "pt_PT"}, {"LANG", "en_US"}}, kPt},
        EnvironmentCase{"all_beats_messages", {{"LC_ALL", "pt_BR"}, {"LC_MESSAGES", "en_US"}}, kPt},
        EnvironmentCase{"all_english", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "pt_BR"}}, kEn},
        EnvironmentCase{"all_c_beats_lang_en", {{"LC_ALL", "C"}, {"LANG", "en_US"}}, kPt},
        EnvironmentCase{"language_beats_all", {{"LANGUAGE", "en"}, {"LC_ALL", "pt_BR"}}, kEn},
        EnvironmentCase{
            "language_pt_beats_lang_en", {{"LANGUAGE", "pt_BR"}, {"LANG", "en_US"}}, kPt},
        EnvironmentCase{"language_first_entry_only", {{"LANGUAGE", "pt_BR:en"}}, kPt},
        EnvironmentCase{"language_list_english_first", {{"LANGUAGE", "en_GB:pt"}}, kEn},
        EnvironmentCase{"empty_language_falls_through", {{"LANGUAGE", ""}, {"LANG", "en_US"}}, kEn},
        EnvironmentCase{
            "empty_first_entry_falls_through", {{"LANGUAGE", ":pt"}, {"LANG", "en"}}, kEn},
        EnvironmentCase{"empty_all_falls_through", {{"LC_ALL", ""}, {"LANG", "en_US"}}, kEn},
        // Only the start counts: "English" in the middle is not English.
        EnvironmentCase{"not_a_prefix", {{"LANG", "pt_BR@en"}}, kPt}),
    [](const auto& info) { return info.param.name; });

// The arguments given and the language the environment chose, against the expected language and
// the arguments left over. `refused` means a problem text is expected instead.
struct ArgumentCase {
  std::string name;
  std::vector<std::string> args;
  Language environment;
  Language expected;
  std::vector<std::string> rest;
  bool refused;
};

void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class LangArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(LangArgument, IsReadOnlyFirst) {
  const ArgumentCase& c = GetParam();
  // A non-empty problem marks a refusal. The language and remaining arguments are checked only
  // when the argument is accepted.
  const LanguageArgument read = ReadLanguageArgument(c.args, c.environment);
  EXPECT_EQ(!read.problem.empty(), c.refused) << read.problem;
  if (c.refused) return;
  EXPECT_EQ(read.language, c.expected);
  EXPECT_EQ(read.arguments, c.rest);
}

// --lang is read only as the first argument, with exactly "pt" or "en". A missing, empty,
// upper-case, unknown or option-like value is refused, and --lang anywhere later is passed through
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, LangArgument,
    ::testing::Values(
        ArgumentCase{"none", {}, kPt, kPt, {}, false},
        ArgumentCase{"none_english_environment", {}, kEn, kEn, {}, false},
        ArgumentCase{"alone_en", {"--lang", "en"}, kPt, kEn, {}, false},
        ArgumentCase{"pt_beats_environment", {"--lang", "pt"}, kEn, kPt, {}, false},
        ArgumentCase{"before_calc",
                     {"--lang", "en", "--calc", "1", "-2"},
                     kPt,
                     kEn,
                     {"--calc", "1", "-2"},
                     false},
        // Anywhere else it is the program's own argument, left for its parser.
        ArgumentCase{
            "not_first", {"--calc", "--lang", "en"}, kPt, kPt, {"--calc", "--lang", "en"}, false},
        ArgumentCase{"missing_value", {"--lang"}, kPt, kPt, {}, true},
        ArgumentCase{"other_language", {"--lang", "de"}, kPt, kPt, {}, true},
        ArgumentCase{"upper_case", {"--lang", "EN"}, kPt, kPt, {}, true},
        ArgumentCase{"empty_value", {"--lang", ""}, kPt, kPt, {}, true},
        ArgumentCase{"option_as_value", {"--lang", "--calc"}, kPt, kPt, {}, true}),
    [](const auto& info) { return info.param.name; });

class InLanguage : public ::testing::Test {
 protected:
  // The language is set globally, so each test that switches it puts Portuguese back for the tests
  // after it.
  void TearDown() override { SetLanguage(Language::Portuguese); }
};

TEST_F(InLanguage, LangMessageFollowsTheCurrentLanguage) {
  // The refusal is written in the language current when ReadLanguageArgument runs, not in the one
  // asked for.
  EXPECT_EQ(ReadLanguageArgument({"--lang", "fr"}, kPt).problem,
            "--lang precisa de um idioma: pt (português) ou en (inglês).");
  SetLanguage(Language::English);
  EXPECT_EQ(ReadLanguageArgument({"--lang"}, kPt).problem,
            "--lang needs a language: pt (Portuguese) or en (English).");
}

template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const Fault& fault) {
    return fault.what();
  }
  return "(no fault)";
}

// Every text common/core makes, as the user reads it in each language.
struct MessageCase {
  std::string name;
  // Builds the text anew on each call, so it can be made once in each language.
  std::function<std::string()> make;
  std::string portuguese, english;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class CommonMessages : public ::testing::TestWithParam<MessageCase> {
 protected:
  // '.' is set first, so the inputs below are judged with that separator whatever an earlier test
  // left set.
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetLanguage(Language::Portuguese); }
};

TEST_P(CommonMessages, InBothLanguages) {
  // The same case is made twice, once per language, to check both twins of one text.
  SetLanguage(Language::Portuguese);
  EXPECT_EQ(GetParam().make(), GetParam().portuguese);
  SetLanguage(Language::English);
  EXPECT_EQ(GetParam().make(), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommonMessages,
    ::testing::Values(
        MessageCase{"division_by_zero", [] { return MessageOf([] { Divide(1, 0); }); },
                    "Divisão por zero.", "Division by zero."},
        MessageCase{"invalid_operation", [] { return MessageOf([] { SquareRoot(-1); }); },
                    "Operação de ponto flutuante inválida.", "Invalid floating-point operation."},
        MessageCase{"overflow", [] { return MessageOf([] { Exp(1e6L); }); },
                    "Estouro de ponto flutuante.", "Floating-point overflow."},
        MessageCase{"no_file_name", [] { return FileNotFound(""); },
                    "Nenhum nome de arquivo foi informado.", "No file name was given."},
        MessageCase{"file_not_found", [] { return FileNotFound("perfil 2.txt"); },
                    "Arquivo não encontrado: perfil 2.txt", "File not found: perfil 2.txt"},
        MessageCase{"not_a_number", [] { return MessageOf([] { StrToFloat("1,5"); }); },
                    "'1,5' não é um número válido.", "'1,5' is not a valid number."},
        MessageCase{"not_an_integer", [] { return MessageOf([] { StrToInt("2.5"); }); },
                    "'2.5' não é um número inteiro válido.", "'2.5' is not a valid integer."},
        // The box's name is the caller's, already in the user's language.
        MessageCase{"named_box", [] { return MessageOf([] { ReadNumber("Vy", "abc"); }); },
                    "Vy: 'abc' não é um número válido.", "Vy: 'abc' is not a valid number."},
        // The yield stress box names itself in the user's language.
        MessageCase{"yield_not_a_number", [] { return MessageOf([] { ReadYieldStress("abc"); }); },
                    "Tensão de escoamento: 'abc' não é um número válido.",
                    "Yield stress: 'abc' is not a valid number."},
        MessageCase{"yield_not_positive", [] { return MessageOf([] { ReadYieldStress("-5"); }); },
                    "Tensão de escoamento: '-5' deve ser uma tensão positiva.",
                    "Yield stress: '-5' must be a positive stress."},
        // A typed text that looks like a placeholder is written as typed.
        MessageCase{"typed_placeholder", [] { return MessageOf([] { StrToFloat("%1%2"); }); },
                    "'%1%2' não é um número válido.", "'%1%2' is not a valid number."}),
    [](const auto& info) { return info.param.name; });

// The separator is a setting of its own: with ',' set, English still writes 1.5 as "1,500" and
// reads "2,25". A failing EXPECT does not return, so the two restoring calls always run.
TEST(DecimalSeparator, DoesNotChangeWithTheLanguage) {
  SetDecimalSeparator(',');
  SetLanguage(Language::English);
  EXPECT_EQ(FormatFloat("0.000", 1.5), "1,500");
  EXPECT_EQ(StrToFloat("2,25"), 2.25);
  SetLanguage(Language::Portuguese);
  SetDecimalSeparator('.');
}

// Text missing from the catalogue comes back unchanged, and its placeholders are still filled.
TEST_F(InLanguage, UnknownTextStaysPortuguese) {
  SetLanguage(Language::English);
  const char* unknown = "Texto que o catálogo não conhece.";
  EXPECT_EQ(Translate(unknown), unknown);
  EXPECT_EQ(Translate("Trecho %1: %2", {"3", "x"}), "Trecho 3: x");
}

TEST(FillPlaceholders, PutsEachPartInItsPlaceOnce) {
  // Each %n takes the n-th part, in any order and as often as it appears.
  EXPECT_EQ(FillPlaceholders("%2 de %1", {"a", "b"}), "b de a");
  EXPECT_EQ(FillPlaceholders("%1 e %1", {"x"}), "x e x");
  // A part is not read again for placeholders.
  EXPECT_EQ(FillPlaceholders("<%1|%2>", {"%2", "y"}), "<%2|y>");
  // Placeholders without a part, and lone percent signs, stay as written.
  EXPECT_EQ(FillPlaceholders("%1 %3 100% %", {"a"}), "a %3 100% %");
  // "%0" is left as written, because the parts start at %1.
  EXPECT_EQ(FillPlaceholders("%0%", {"a"}), "%0%");
}

// The placeholders a text uses ("%1", "%2").
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text.substr(i, 2));
  return found;
}

// Keys must be unique. Each English twin must be non-empty and differ from its key, use the same
// placeholders, and have as many newlines.
TEST(Catalogue, EveryEntryIsWhole) {
  std::set<std::string> keys;
  for (const Twin& twin : CatalogueEntries()) {
    const std::string pt = twin.portuguese, en = twin.english;
    EXPECT_TRUE(keys.insert(pt).second) << "twice: " << pt;
    EXPECT_FALSE(en.empty()) << pt;
    EXPECT_NE(pt, en) << "a twin equal to its text is not needed: " << pt;
    // Comparing sets ignores order and repeats, so "%2 de %1" matches "%1 of %2".
    EXPECT_EQ(Placeholders(pt), Placeholders(en)) << pt;
    // The same line structure, so a message keeps its lines in both languages.
    EXPECT_EQ(std::count(pt.begin(), pt.end(), '\n'), std::count(en.begin(), en.end(), '\n')) << pt;
  }
}

TEST_F(InLanguage, EveryEntryIsFoundByItsPortugueseText) {
  for (const Twin& twin : CatalogueEntries()) {
    // Found by its text, not by the table's pointer.
    const std::string key = twin.portuguese;
    SetLanguage(Language::English);
    EXPECT_STREQ(Translate(key.c_str()), twin.english);
    SetLanguage(Language::Portuguese);
    // In Portuguese the key itself comes back.
    EXPECT_STREQ(Translate(key.c_str()), key.c_str());
  }
}

}  // namespace
}  // namespace resmat
