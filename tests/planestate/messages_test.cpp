// Every text the planestate core makes, in Portuguese and in English: the
// boxes named in conversion messages, the refused inputs, the word drawn in
// the Mohr figure, the log's bad rows and the command line's usage; and the
// keys and numbers, which are the same in both.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/core/gauge_log.h"
#include "planestate/core/mohr_plot.h"

namespace planestate {
namespace {

using resmat::Language;

// The defaults of a calculator with some texts replaced.
std::vector<std::string> With(Calculator calculator,
                              const std::vector<std::pair<std::size_t, std::string>>& changes) {
  // Checks that each text the planestate core makes comes out right in Portuguese and in English:
  // faults that name input boxes, refused inputs, overflow faults, the gauge log's and the batch
  // driver's bad rows, the Mohr figure's pole label and the command line's usage. With builds a
  // calculator's default box texts with some replaced, and FaultOf runs Calculate on them and
  // keeps only its fault. GaugeLog and Batch run the two command-line entry points on string
  // streams and keep the status and both outputs. Language and decimal separator are settings that
  // outlast a test, so the fixtures set '.' before each test and put Portuguese back after it. The
  // last test checks that keys, numbers and output rows are the same in both languages.
  std::vector<std::string> texts;
  // The texts follow the order Inputs gives, so an index in changes picks a box by its position;
  // for example, {0, "abc"} on PlaneState replaces the SigmaX box, as the first case below shows.
  for (const InputBox& box : Inputs(calculator)) texts.emplace_back(box.defaultText);
  // Each index must be below the calculator's number of boxes, since it is written through
  // operator[] with no check.
  for (const auto& [index, text] : changes) texts[index] = text;
  return texts;
}

// The fault is empty when the calculation succeeds, as the last test expects of the default texts,
// so a case that means to fail must change something.
std::string FaultOf(Calculator calculator,
                    const std::vector<std::pair<std::size_t, std::string>>& changes,
                    const CalculationOptions& options = {}) {
  // Without options the calculation gets a default CalculationOptions; the yield and factor cases
  // pass their own yield text and strain unit.
  return Calculate(calculator, With(calculator, changes), options).fault;
}

// The exit status and everything written to each stream, kept so that a case can compare only the
// part it is about.
struct Outcome {
  int status;
  std::string out, err;
};

// The arguments go to RunGaugeLog exactly as given, and the readings come from the string instead
// of standard input.
Outcome GaugeLog(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunGaugeLog(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The same for RunBatch; the usage test calls it with empty input, so no rows are read.
Outcome Batch(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunBatch(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Gauge angles 0, 45 and 90, then the modulus and Poisson's ratio; the cases below show the fifth
// argument is named as the modulus box and the sixth as Poisson's ratio.
const std::vector<std::string> kRectangularLog = {"--gauges", "0", "45", "90", "200000", "0.3"};

// make is a function, not a text, so that it runs after the language is switched and builds its
// message in that language.
struct MessageCase {
  std::string name;
  std::function<std::string()> make;
  std::string portuguese, english;
};

// gtest prints only the case's name here, not the bytes of the function object.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class PlaneStateMessages : public ::testing::TestWithParam<MessageCase> {
 protected:
  // With '.' the default texts and values such as 0.001 are read as numbers, and "0,3" is refused;
  // a test that switched to ',' may have run before.
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  // Every test switches to English partway through, so Portuguese is restored for the tests after
  // it.
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

// The same inputs run twice; only the words of the message may differ, never the numbers it
// quotes.
TEST_P(PlaneStateMessages, InBothLanguages) {
  resmat::SetLanguage(Language::Portuguese);
  EXPECT_EQ(GetParam().make(), GetParam().portuguese);
  resmat::SetLanguage(Language::English);
  EXPECT_EQ(GetParam().make(), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneStateMessages,
    ::testing::Values(
        // The boxes by their captions in each language; symbols stay.
        MessageCase{"sigma_x",
                    [] {
                      // The typed text is quoted back inside single quotes after the box's
                      // caption.
                      return FaultOf(Calculator::PlaneState, {{0, "abc"}});
                    },
                    "SigmaX: 'abc' não é um número válido.",
                    "SigmaX: 'abc' is not a valid number."},
        MessageCase{"plane_angle",
                    [] {
                      // The caption differs by language ("teta"/"theta") but the "(z)" around it
                      // is kept.
                      return FaultOf(Calculator::PlaneState, {{3, "x"}});
                    },
                    "teta (z): 'x' não é um número válido.",
                    "theta (z): 'x' is not a valid number."},
        MessageCase{"modulus",
                    [] {
                      // An empty box is refused like any other text, with empty quotes in the
                      // message.
                      return FaultOf(Calculator::PlaneState, {{4, ""}});
                    },
                    "Módulo de elasticidade: '' não é um número válido.",
                    "Modulus of elasticity: '' is not a valid number."},
        MessageCase{"poisson",
                    [] {
                      // A comma is not a decimal point while the separator is '.', so "0,3" is not
                      // a number.
                      return FaultOf(Calculator::Rosette, {{10, "0,3"}});
                    },
                    "Coeficiente de Poisson: '0,3' não é um número válido.",
                    "Poisson's ratio: '0,3' is not a valid number."},
        MessageCase{"alfa",
                    [] {
                      // A lone sign is not a number either.
                      return FaultOf(Calculator::Rosette, {{6, "-"}});
                    },
                    "alfa (graus): '-' não é um número válido.",
                    "alpha (degrees): '-' is not a valid number."},
        MessageCase{"rosette_plane_angle",
                    [] {
                      return FaultOf(Calculator::Rosette, {{8, "t"}});
                    },
                    "teta: 't' não é um número válido.", "theta: 't' is not a valid number."},
        MessageCase{"gauge_angle",
                    [] {
                      // A unit sign after the digits makes the whole text invalid; only the bare
                      // number is read.
                      return FaultOf(Calculator::Gauges, {{1, "45°"}});
                    },
                    "teta b: '45°' não é um número válido.",
                    "theta b: '45°' is not a valid number."},
        MessageCase{"yield",
                    [] {
                      // The yield text comes from the options, not from a box, and zero is refused
                      // because it is not a positive stress.
                      return FaultOf(Calculator::Gauges, {}, {"0", StrainUnit::Strain});
                    },
                    "Tensão de escoamento: '0' deve ser uma tensão positiva.",
                    "Yield stress: '0' must be a positive stress."},
        // Inputs refused.
        MessageCase{"undetermined_rosette",
                    [] {
                      // 10E+10 marks a box as given no value, as the disagreeing-stress message
                      // below tells the user; leaving this one out makes the set undetermined.
                      return FaultOf(Calculator::Rosette, {{2, "10E+10"}});
                    },
                    "As tensões dadas não determinam o estado plano: informe pelo menos três "
                    "tensões, e não apenas as três tangenciais.",
                    "The given stresses do not determine the plane state: give at least three "
                    "stresses, and not only the three shear stresses."},
        MessageCase{"undetermined_for_angles",
                    [] {
                      // Here the given stresses would be enough in number, but the default angles
                      // make them dependent, so the message speaks of "these angles".
                      return FaultOf(
                          Calculator::Rosette,
                          {{1, "200"}, {2, "10E+10"}, {4, "10E+10"}, {5, "-57.7350269"}});
                    },
                    "As tensões dadas não determinam o estado plano com estes ângulos: informe "
                    "outra combinação de tensões.",
                    "The given stresses do not determine the plane state at these angles: give "
                    "another combination of stresses."},
        MessageCase{"not_a_triangle",
                    [] {
                      // Alfa and beta sum to 200 degrees, above 180, so no triangle closes.
                      return FaultOf(Calculator::Rosette, {{6, "100"}, {7, "100"}});
                    },
                    "Os ângulos alfa e beta não formam um triângulo: devem ser positivos e somar "
                    "menos de 180 graus.",
                    "The angles alpha and beta do not make a triangle: they must be positive and "
                    "add up to less than 180 degrees."},
        MessageCase{"gauges_in_one_direction",
                    [] {
                      // Gauge c at 180 degrees lies in the same direction as gauge a at 0, the
                      // default shown in the factors message below.
                      return FaultOf(Calculator::Gauges, {{2, "180"}});
                    },
                    "Os extensômetros a e c estão na mesma direção (ângulos iguais a menos de "
                    "180 graus): as três leituras não determinam o estado plano.",
                    "The gauges a and c lie in the same direction (angles equal but for 180 "
                    "degrees): the three readings do not determine the plane state."},
        MessageCase{"gauges_too_close",
                    [] {
                      // 0.001 degrees from gauge a gives condition number 1.1E+05, above the
                      // gauges' limit of 1E+04.
                      return FaultOf(Calculator::Gauges, {{1, "0.001"}});
                    },
                    "Os extensômetros a e b estão próximos demais (número de condição 1.1E+05, "
                    "acima de 1E+04): as três leituras não determinam o estado plano com "
                    "precisão. Afaste os ângulos desses extensômetros.",
                    "The gauges a and b are too close together (condition number 1.1E+05, above "
                    "1E+04): the three readings do not determine the plane state accurately. "
                    "Set these gauges further apart."},
        MessageCase{
            "rosette_nearly_undetermined",
            [] {
              // The rosette's limit is 1E+06, a hundred times the gauges'; 60.0001 degrees gives
              // 1.8E+06, just past it.
              return FaultOf(Calculator::Rosette, {{2, "10E+10"}, {5, "-57.735"}, {7, "60.0001"}});
            },
            "Os ângulos estão próximos demais de uma posição em que as tensões dadas não "
            "determinam o estado plano (número de condição 1.8E+06, acima de 1E+06): o "
            "resultado seria impreciso. Informe outros ângulos ou outra combinação de "
            "tensões.",
            "The angles are too close to a position where the given stresses do not "
            "determine the plane state (condition number 1.8E+06, above 1E+06): the "
            "result would be inaccurate. Give other angles or another combination of "
            "stresses."},
        MessageCase{"rosette_faces_too_close",
                    [] {
                      // The angles are echoed as formatted numbers (1e-06), not as typed (1e-6).
                      return FaultOf(Calculator::Rosette, {{6, "1e-6"}, {7, "1e-6"}});
                    },
                    "Os ângulos estão próximos demais para determinar o estado plano: com alfa = "
                    "1e-06 e beta = 1e-06 as três faces do elemento têm quase a mesma direção, e "
                    "nenhuma combinação de tensões o determina. Informe ângulos mais afastados.",
                    "The angles are too close to determine the plane state: with alpha = 1e-06 "
                    "and beta = 1e-06 the element's three faces have nearly the same direction, "
                    "and no combination of stresses determines it. Give angles further apart."},
        MessageCase{"rosette_disagreeing_stress",
                    [] {
                      // -58.4 differs from the determined -57.73502692 by about 0.66, more than
                      // the typed values' rounding allows.
                      return FaultOf(Calculator::Rosette, {{3, "-58.4"}});
                    },
                    "TauA = -58.4 não concorda com SigmaA, SigmaB e SigmaC, que determinam TauA "
                    "= -57.73502692 (a diferença excede o arredondamento dos valores digitados). "
                    "Corrija essas tensões ou deixe TauA sem valor (10E+10).",
                    "TauA = -58.4 does not agree with SigmaA, SigmaB and SigmaC, which determine "
                    "TauA = -57.73502692 (the difference exceeds the rounding of the typed "
                    "values). Correct these stresses or leave TauA out (10E+10)."},
        // The material constants, by their boxes, with the range.
        MessageCase{"modulus_not_positive",
                    [] {
                      // The range is stated with the value given, in both languages.
                      return FaultOf(Calculator::PlaneState, {{4, "-5"}});
                    },
                    "Módulo de elasticidade: deve ser maior que zero (valor: -5).",
                    "Modulus of elasticity: must be greater than zero (value: -5)."},
        MessageCase{"poisson_out_of_range",
                    [] {
                      // 0.7 is above the upper bound of 0.5.
                      return FaultOf(Calculator::Gauges, {{7, "0.7"}});
                    },
                    "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: 0.7).",
                    "Poisson's ratio: must be greater than -1 and at most 0.5 (value: 0.7)."},
        // The arithmetic's faults, with the result and the inputs.
        MessageCase{
            "strains_overflow",
            [] {
              // Strain grows like stress over modulus, so 1e300 over 1e-300 goes past the largest
              // double; the message lists every box in order with its text.
              return FaultOf(Calculator::PlaneState, {{0, "1e300"}, {1, "-1e300"}, {4, "1e-300"}});
            },
            "Não foi possível calcular as deformações a partir de SigmaX = 1e300, "
            "SigmaZ = -1e300, TauXZ = -75, teta (z) = 45, Módulo de elasticidade = "
            "1e-300, Coeficiente de Poisson = 0.3: o resultado excede o maior número "
            "representável.",
            "Could not calculate the strains from SigmaX = 1e300, SigmaZ = -1e300, TauXZ = "
            "-75, theta (z) = 45, Modulus of elasticity = 1e-300, Poisson's ratio = 0.3: "
            "the result exceeds the largest number that can be represented."},
        MessageCase{
            "factors_overflow",
            [] {
              // Boxes appear as typed (1e-300) but the yield appears formatted (1e+300); the
              // readings are the gauge calculator's defaults.
              return FaultOf(Calculator::Gauges, {{6, "1e-300"}}, {"1e300", StrainUnit::Strain});
            },
            "Não foi possível calcular os fatores de segurança a partir de teta a = 0, "
            "teta b = 45, teta c = 90, Epsa = 600, Epsb = -100, Epsc = 200, Módulo de "
            "elasticidade = 1e-300, Coeficiente de Poisson = 0.3, Tensão de escoamento "
            "= 1e+300: o resultado excede o maior número representável.",
            "Could not calculate the safety factors from theta a = 0, theta b = 45, theta "
            "c = 90, Epsa = 600, Epsb = -100, Epsc = 200, Modulus of elasticity = "
            "1e-300, Poisson's ratio = 0.3, Yield stress = 1e+300: the result exceeds "
            "the largest number that can be represented."},
        MessageCase{"log_row_overflow",
                    [] { return GaugeLog(kRectangularLog, "1e308,-1e308,1e308\n").err; },
                    "Linha 1: Não foi possível calcular as deformações a partir de ea = 1e+308, "
                    "eb = -1e+308, ec = 1e+308: o resultado excede o maior número "
                    "representável.\n",
                    "Line 1: Could not calculate the strains from ea = 1e+308, eb = -1e+308, ec = "
                    "1e+308: the result exceeds the largest number that can be represented.\n"},
        MessageCase{"log_constant_out_of_range",
                    [] {
                      // Poisson's ratio must be greater than -1, so -1 itself is refused before
                      // any row is read.
                      return GaugeLog({"--gauges", "0", "45", "90", "200000", "-1"}, "1,2,3\n").err;
                    },
                    "Coeficiente de Poisson: deve ser maior que -1 e no máximo 0.5 (valor: -1).\n",
                    "Poisson's ratio: must be greater than -1 and at most 0.5 (value: -1).\n"},
        // The log of readings: its bad rows, named by line and column.
        MessageCase{"log_bad_rows",
                    [] {
                      return GaugeLog(kRectangularLog,
                                      "ea,eb,ec\n1e-4,x,2e-4\n1e-4,2e-4\n\"1e-4,2e-4,3e-4\n")
                          .err;
                    },
                    "Linha 2, coluna eb: 'x' não é um número válido.\n"
                    "Linha 3: esperados 3 campos (ea, eb, ec), há 2.\n"
                    "Linha 4: aspas sem fechamento.\n",
                    "Line 2, column eb: 'x' is not a valid number.\n"
                    "Line 3: expected 3 fields (ea, eb, ec), found 2.\n"
                    "Line 4: a quote that is not closed.\n"},
        MessageCase{"log_timed_row_short",
                    [] { return GaugeLog(kRectangularLog, "0,1e-4,2e-4,3e-4\n1,2\n").err; },
                    "Linha 2: esperados 4 campos (t, ea, eb, ec), há 2.\n",
                    "Line 2: expected 4 fields (t, ea, eb, ec), found 2.\n"},
        MessageCase{"log_first_row_neither", [] { return GaugeLog(kRectangularLog, "1,2\n").err; },
                    "Linha 1: esperados 3 campos (ea, eb, ec) ou 4 (t, ea, eb, ec), há 2.\n",
                    "Line 1: expected 3 fields (ea, eb, ec) or 4 (t, ea, eb, ec), found 2.\n"},
        MessageCase{"log_constant_named_by_its_box",
                    [] {
                      // A bad constant is named by its box caption, not as a column, and the empty
                      // input adds no row messages.
                      return GaugeLog({"--gauges", "0", "45", "90", "E", "0.3"}, "").err;
                    },
                    "Módulo de elasticidade: 'E' não é um número válido.\n",
                    "Modulus of elasticity: 'E' is not a valid number.\n"},
        // A batch's bad rows: the driver's words around the calculation's.
        MessageCase{"batch_bad_rows",
                    [] {
                      return Batch({"--batch", "calc"},
                                   "1,2,3,4,5,0.3\n1,2,abc,4,5,6\n1,2\n1,2,3,4,0,0.3\n")
                          .err;
                    },
                    "Linha 2, coluna tauxz: 'abc' não é um número válido.\n"
                    "Linha 3: esperados 6 campos, há 2.\n"
                    "Linha 4: Módulo de elasticidade: deve ser maior que zero (valor: 0).\n",
                    "Line 2, column tauxz: 'abc' is not a valid number.\n"
                    "Line 3: expected 6 fields, found 2.\n"
                    "Line 4: Modulus of elasticity: must be greater than zero (value: 0).\n"}),
    [](const auto& info) { return info.param.name; });

// Same setup and teardown as the parameterized fixture, for the tests that compare whole outputs.
class PlaneStateInEnglish : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

// Only text operations are kept, in the order they were drawn, so equal vectors mean the same
// words in the same order.
std::vector<std::string> TextsOf(const resmat::RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const auto& op : canvas.Ops())
    if (op.kind == resmat::OpKind::Text) texts.push_back(op.text);
  return texts;
}

TEST_F(PlaneStateInEnglish, TheMohrFigureNamesThePole) {
  // The default plane-state texts must give a figure state, since it is dereferenced with no
  // check.
  const PlaneStateData data =
      *FigureState(Calculator::PlaneState, CalculatePlaneState(With(Calculator::PlaneState, {})));
  // One recording per language, from the same data.
  resmat::RecordingCanvas portuguese, english;
  DrawMohrFigure(portuguese, data, true);
  resmat::SetLanguage(Language::English);
  DrawMohrFigure(english, data, true);
  // Exactly one text equal to the pole's word in each language, and no Portuguese word left in the
  // English drawing.
  EXPECT_EQ(portuguese.Texts("Polo").size(), 1u);
  EXPECT_EQ(english.Texts("Pole").size(), 1u);
  EXPECT_TRUE(english.Texts("Polo").empty());
  // Every other word of the figure is a symbol or a number, the same in both.
  std::vector<std::string> expected = TextsOf(portuguese);
  // Put the English word in the Portuguese list's place; after that the two lists must match entry
  // for entry.
  for (std::string& text : expected)
    if (text == "Polo") text = "Pole";
  EXPECT_EQ(TextsOf(english), expected);
}

// The usage in English keeps the Portuguese one's lines and every option, in
// the same order; only the words around them change.
TEST_F(PlaneStateInEnglish, UsageKeepsItsOptionsAndLines) {
  // "tables" is not a batch kind, so the run ends with the usage status and writes nothing else
  // but the complaint and the usage.
  const auto usage = [] { return Batch({"--batch", "tables"}, ""); };
  const Outcome portuguese = usage();
  resmat::SetLanguage(Language::English);
  const Outcome english = usage();
  EXPECT_EQ(portuguese.status, resmat::kExitUsage);
  EXPECT_EQ(english.status, resmat::kExitUsage);
  // What was wrong, then the usage.
  EXPECT_EQ(portuguese.err,
            "--batch espera calc, rosette ou gaugecalc; recebeu 'tables'.\n" + std::string(kUsage));
  // rfind with a start of 0 matches only at the beginning, so this is a prefix check on the
  // English complaint and the usage's first line.
  EXPECT_EQ(english.err.rfind("--batch expects calc, rosette or gaugecalc; got 'tables'.\n"
                              "usage: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU",
                              0),
            0u)
      << english.err;
  // Everything after the first newline, which drops the complaint and leaves the usage.
  const std::string portugueseUsage = portuguese.err.substr(portuguese.err.find('\n') + 1);
  const std::string englishUsage = english.err.substr(english.err.find('\n') + 1);

  // The options and placeholders in their order of appearance: long options like --batch, and
  // words of two or more capitals such as SIGMAX.
  const auto options = [](const std::string& text) {
    static const std::regex option("--[a-z-]+|\\b[A-Z]{2,}[A-Z0-9]*\\b");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
      found.push_back(it->str());
    return found;
  };
  // File names and sizes are placeholders that do change: ARQUIVO is FILE.
  std::string mapped = portugueseUsage;
  // Each Portuguese placeholder is replaced wherever it occurs, so the lists compare only what
  // should stay the same.
  for (const auto& [pt, en] :
       std::vector<std::pair<std::string, std::string>>{{"ARQUIVO", "FILE"},
                                                        {"LARGURAxALTURA", "WIDTHxHEIGHT"},
                                                        {"CASOS", "CASES"},
                                                        {"LEITURAS", "READINGS"},
                                                        {"CSV na", "CSV out"},
                                                        {"PASTA", "FOLDER"},
                                                        {"CHAVE", "KEY"},
                                                        {"PASSO", "STEP"},
                                                        {"TEXTO", "TEXT"}})
    for (std::size_t at; (at = mapped.find(pt)) != std::string::npos;)
      mapped.replace(at, pt.size(), en);
  // Same options and placeholders, in the same order.
  EXPECT_EQ(options(englishUsage), options(mapped));
  // The same number of lines: translation changes the words, not the layout.
  EXPECT_EQ(std::count(englishUsage.begin(), englishUsage.end(), '\n'),
            std::count(portugueseUsage.begin(), portugueseUsage.end(), '\n'));
  // No Portuguese placeholder may remain in the English usage.
  EXPECT_EQ(englishUsage.find("ARQUIVO"), std::string::npos);
}

// Keys and numbers are the command line's and the file's: not the
// language's.
TEST_F(PlaneStateInEnglish, KeysAndNumbersDoNotChange) {
  // With ',' the default texts pass through LocalizeDefault, so they are typed as a user of that
  // separator would type them.
  resmat::SetDecimalSeparator(',');
  for (const Calculator calculator :
       {Calculator::PlaneState, Calculator::Rosette, Calculator::Gauges}) {
    std::vector<std::string> texts;
    for (const InputBox& box : Inputs(calculator))
      texts.push_back(resmat::LocalizeDefault(box.defaultText));
    // A yield of 250 and microstrain, so that results of every kind are produced and compared.
    const CalculationOptions options{"250", StrainUnit::Microstrain};
    resmat::SetLanguage(Language::Portuguese);
    const Calculation portuguese = Calculate(calculator, texts, options);
    resmat::SetLanguage(Language::English);
    const Calculation english = Calculate(calculator, texts, options);
    // Both runs must succeed, or the comparison of results would prove nothing.
    EXPECT_EQ(portuguese.fault, "");
    EXPECT_EQ(english.fault, "");
    // An empty result list would make the equality hold trivially.
    ASSERT_FALSE(english.results.empty());
    EXPECT_EQ(english.results, portuguese.results);
  }
  // Back to '.' for the log, whose numbers are read with a point.
  resmat::SetDecimalSeparator('.');

  // Semicolons separate the fields; row 2 is good and row 3 has 'x' under eb.
  const std::string log = "t;ea;eb;ec\n0;600;-100;200\n1;1e3;x;0\n";
  const std::vector<std::string> micro = {"--gauges", "0", "45", "90", "200000", "0.3", "--micro"};
  resmat::SetLanguage(Language::Portuguese);
  const Outcome portuguese = GaugeLog(micro, log);
  resmat::SetLanguage(Language::English);
  const Outcome english = GaugeLog(micro, log);
  // Status 1 when any row is bad, with the good rows still written.
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.out, portuguese.out);
  // The output is written with commas whatever the input's separator, and is byte for byte the
  // same in both languages.
  EXPECT_NE(english.out.find("t,ea,eb,ec,"), std::string::npos) << english.out;
  EXPECT_EQ(english.err, "Line 3, column eb: 'x' is not a valid number.\n");
}

}  // namespace
}  // namespace planestate
