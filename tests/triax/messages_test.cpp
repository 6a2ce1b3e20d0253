// Every text the triaxial cores make, in Portuguese and in English: the
// refused inputs, the boxes named in conversion messages, the command line's
// problems and its usage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "triax/core/command_line.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {
namespace {

using resmat::Language;

// Keeps only the fault text of a calculation, which is empty when it finishes. With no yield
// given, the stress program computes no safety factors.
std::string FaultOf(Program program, std::array<std::string, 12> texts,
                    const std::string& yield = "") {
  return Calculate(program, texts, yield).fault;
}

// Stress defaults with one box replaced. The index follows the order SX SY SZ TXY TYZ TZX ALFA
// BETA GAMA NX NY NZ of the --calc usage line.
std::array<std::string, 12> StressWith(int index, const std::string& text) {
  std::array<std::string, 12> t = StressDefaults();
  t[index] = text;
  return t;
}

// Strain defaults with several boxes replaced in the order given; a later change to the same index
// overwrites an earlier one.
std::array<std::string, 12> StrainWith(std::vector<std::pair<int, std::string>> changes) {
  std::array<std::string, 12> t = StrainDefaults();
  for (const auto& [index, text] : changes) t[index] = text;
  return t;
}

// Parses with ParseCommandLine's default program, the one that accepts --yield.
std::string ProblemOf(const std::vector<std::string>& args) {
  return ParseCommandLine(args).problem;
}

// make is called, not stored as a text, so that the message is produced after the language has
// been switched, once for each language.
struct MessageCase {
  std::string name;
  std::function<std::string()> make;
  std::string portuguese, english;
};

// Failures name the case, not its long expected texts.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

// SetUp fixes '.' so that the numbers in the expected texts read with points. TearDown puts
// Portuguese back, since each test ends in English and the language is global state that later
// tests read.
class TriaxMessages : public ::testing::TestWithParam<MessageCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

// The same maker runs under each language, and each result must match its expected text exactly.
TEST_P(TriaxMessages, InBothLanguages) {
  resmat::SetLanguage(Language::Portuguese);
  EXPECT_EQ(GetParam().make(), GetParam().portuguese);
  resmat::SetLanguage(Language::English);
  EXPECT_EQ(GetParam().make(), GetParam().english);
}

// Twelve "1" values make a complete --calc that parses, so only the options around it are under
// test.
const std::vector<std::string> kTwelve(12, "1");

// "--calc" followed by those twelve values.
std::vector<std::string> Calc() {
  std::vector<std::string> args = {"--calc"};
  args.insert(args.end(), kTwelve.begin(), kTwelve.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriaxMessages,
    ::testing::Values(
        MessageCase{"angles_without_direction",
                    [] {
                      // Angles of 30, 30 and 30 degrees: cos²30° = 0.75, and three of them sum to
                      // 2.25, printed with four decimals as 2.2500.
                      return FaultOf(Program::Stress, {"100", "100", "100", "0", "0", "0", "30",
                                                       "30", "30", "0", "0", "0"});
                    },
                    "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + "
                    "cos²β + cos²γ = 2.2500, e deveria ser 1.",
                    "The angles alpha (1), beta (2) and gamma (3) are not those of one direction: "
                    "cos²α + cos²β + cos²γ = 2.2500, and should be 1."},
        MessageCase{"no_plane",
                    [] {
                      // All six plane boxes are zero, so neither the angles nor the normal are
                      // given.
                      return FaultOf(Program::Stress,
                                     {"1", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
                    },
                    "Dê os ângulos ou o vetor normal do plano: alfa (1), beta (2), gama (3) e nx, "
                    "ny, nz são todos zero.",
                    "Give the angles or the normal vector of the plane: alpha (1), beta (2), "
                    "gamma (3) and nx, ny, nz are all zero."},
        MessageCase{"plane_twice", [] { return FaultOf(Program::Stress, StressWith(10, "1")); },
                    "Dê os ângulos ou o vetor normal do plano, não ambos: alfa (1), beta (2), "
                    "gama (3) e nx, ny, nz têm valores diferentes de zero.",
                    "Give the angles or the normal vector of the plane, not both: alpha (1), "
                    "beta (2), gamma (3) and nx, ny, nz have non-zero values."},
        MessageCase{"tangent_not_perpendicular",
                    [] {
                      // n = (1, 0, 0) and t = (1, 1, 0): n·t / (|n||t|) = 1/√2, an angle of 45
                      // degrees, printed with three decimals.
                      return FaultOf(
                          Program::Strain,
                          StrainWith(
                              {{6, "1"}, {7, "0"}, {8, "0"}, {kTx, "1"}, {kTy, "1"}, {kTz, "0"}}));
                    },
                    "O versor t (tx, ty, tz) não é perpendicular ao versor n (nx, ny, nz): o "
                    "ângulo entre eles é de 45.000 graus.",
                    "The unit vector t (tx, ty, tz) is not perpendicular to the unit vector n "
                    "(nx, ny, nz): the angle between them is 45.000 degrees."},
        MessageCase{"zero_normal",
                    [] {
                      // A zero normal is refused before any angle with t could be taken.
                      return FaultOf(Program::Strain, StrainWith({{6, "0"}, {7, "0"}, {8, "0"}}));
                    },
                    "O versor n é nulo.", "The unit vector n is zero."},
        MessageCase{
            "zero_tangent",
            [] {
              // The same for a zero tangent.
              return FaultOf(Program::Strain, StrainWith({{kTx, "0"}, {kTy, "0"}, {kTz, "0"}}));
            },
            "O versor t é nulo.", "The unit vector t is zero."},
        // A result beyond the double range: which, and from which boxes.
        MessageCase{"overflow_of_invariants",
                    [] { return FaultOf(Program::Stress, StressWith(0, "1e300")); },
                    "Não foi possível calcular os invariantes das tensões (I1, I2, I3) a partir "
                    "de SigmaX = 1e300, SigmaY = 55, SigmaZ = -85, TauXY = -55, TauYZ = 33, "
                    "TauZX = -75: Estouro de ponto flutuante.",
                    "Could not calculate the stress invariants (I1, I2, I3) from SigmaX = 1e300, "
                    "SigmaY = 55, SigmaZ = -85, TauXY = -55, TauYZ = 33, TauZX = -75: "
                    "Floating-point overflow."},
        MessageCase{"overflow_of_principal_stresses",
                    [] {
                      // Both typed values are finite doubles, yet the message names the principal
                      // stresses as the step that failed and lists all six components as typed.
                      return FaultOf(Program::Stress, {"1.7e308", "0", "0", "1.7e308", "0", "0",
                                                       "30", "80", "62.04", "0", "0", "0"});
                    },
                    "Não foi possível calcular as tensões principais e suas direções (sigma1, "
                    "sigma2, sigma3) a partir de SigmaX = 1.7e308, SigmaY = 0, SigmaZ = 0, "
                    "TauXY = 1.7e308, TauYZ = 0, TauZX = 0: Estouro de ponto flutuante.",
                    "Could not calculate the principal stresses and their directions (sigma1, "
                    "sigma2, sigma3) from SigmaX = 1.7e308, SigmaY = 0, SigmaZ = 0, "
                    "TauXY = 1.7e308, TauYZ = 0, TauZX = 0: Floating-point overflow."},
        MessageCase{"overflow_of_deviatoric_invariants",
                    [] {
                      // A lone 1e200 fails in the deviatoric invariants; squaring it gives 1e400,
                      // past the largest double, near 1.8e308.
                      return FaultOf(Program::Stress, {"1e200", "0", "0", "0", "0", "0", "30", "80",
                                                       "62.04", "0", "0", "0"});
                    },
                    "Não foi possível calcular os invariantes das tensões desviadoras (J1, J2, "
                    "J3) a partir de SigmaX = 1e200, SigmaY = 0, SigmaZ = 0, TauXY = 0, "
                    "TauYZ = 0, TauZX = 0: Estouro de ponto flutuante.",
                    "Could not calculate the deviatoric stress invariants (J1, J2, J3) from "
                    "SigmaX = 1e200, SigmaY = 0, SigmaZ = 0, TauXY = 0, TauYZ = 0, TauZX = 0: "
                    "Floating-point overflow."},
        MessageCase{"overflow_of_safety_factors",
                    [] {
                      // τxy = 1e-320 is a subnormal double. The earlier tests show a safety factor
                      // as the yield stress over an equivalent stress (700 / 350 = 2). Here that
                      // is 1 over about 1e-320, roughly 1e320, past the double range, so the
                      // message adds the yield stress to the inputs it lists.
                      return FaultOf(
                          Program::Stress,
                          {"0", "0", "0", "1e-320", "0", "0", "30", "80", "62.04", "0", "0", "0"},
                          "1");
                    },
                    "Não foi possível calcular os fatores de segurança (nvm, ntresca) a partir de "
                    "SigmaX = 0, SigmaY = 0, SigmaZ = 0, TauXY = 1e-320, TauYZ = 0, TauZX = 0, "
                    "Tensão de escoamento = 1: Estouro de ponto flutuante.",
                    "Could not calculate the safety factors (nvm, ntresca) from SigmaX = 0, "
                    "SigmaY = 0, SigmaZ = 0, TauXY = 1e-320, TauYZ = 0, TauZX = 0, "
                    "Yield stress = 1: Floating-point overflow."},
        MessageCase{"overflow_of_strain_invariants",
                    [] {
                      // Three normal strains of 1e200 overflow the strain invariants. The message
                      // also shows the default shears 1, 2 and -1, captioned "Gama" in Portuguese
                      // and "Gamma" in English.
                      return FaultOf(Program::Strain,
                                     StrainWith({{0, "1e200"}, {1, "1e200"}, {2, "1e200"}}));
                    },
                    "Não foi possível calcular os invariantes das deformações (J1, J2, J3) a "
                    "partir de Epsilon X = 1e200, Epsilon Y = 1e200, Epsilon Z = 1e200, "
                    "Gama XY = 1, Gama YZ = 2, Gama XZ = -1: Estouro de ponto flutuante.",
                    "Could not calculate the strain invariants (J1, J2, J3) from "
                    "Epsilon X = 1e200, Epsilon Y = 1e200, Epsilon Z = 1e200, Gamma XY = 1, "
                    "Gamma YZ = 2, Gamma XZ = -1: Floating-point overflow."},
        // The boxes by their captions in each language.
        MessageCase{"sigma_x", [] { return FaultOf(Program::Stress, StressWith(0, "abc")); },
                    "SigmaX: 'abc' não é um número válido.",
                    "SigmaX: 'abc' is not a valid number."},
        MessageCase{"alfa", [] { return FaultOf(Program::Stress, StressWith(6, "x")); },
                    "alfa (1): 'x' não é um número válido.",
                    "alpha (1): 'x' is not a valid number."},
        MessageCase{"gama", [] { return FaultOf(Program::Stress, StressWith(8, "")); },
                    "gama (3): '' não é um número válido.", "gamma (3): '' is not a valid number."},
        MessageCase{"gama_xz",
                    [] {
                      // With '.' set in SetUp, "1,5" is not a number. The comma is read as the
                      // decimal separator only when ',' is set, as the last test does.
                      return FaultOf(Program::Strain, StrainWith({{5, "1,5"}}));
                    },
                    "Gama XZ: '1,5' não é um número válido.",
                    "Gamma XZ: '1,5' is not a valid number."},
        MessageCase{"epsilon_y",
                    [] {
                      // A lone sign is refused, and the caption is the box's own in each language.
                      return FaultOf(Program::Strain, StrainWith({{1, "-"}}));
                    },
                    "Epsilon Y: '-' não é um número válido.",
                    "Epsilon Y: '-' is not a valid number."},
        // The command line's problems.
        MessageCase{"calc_twice",
                    [] {
                      // A whole --calc with its values given a second time is refused as a repeat,
                      // not as too many values.
                      std::vector<std::string> args = Calc();
                      const std::vector<std::string> again = Calc();
                      args.insert(args.end(), again.begin(), again.end());
                      return ProblemOf(args);
                    },
                    "--calc dado duas vezes.", "--calc given twice."},
        MessageCase{"calc_short",
                    [] {
                      // The message reports the number of values actually received after --calc.
                      return ProblemOf({"--calc", "1"});
                    },
                    "--calc espera 12 valores; recebeu 1.", "--calc expects 12 values; got 1."},
        MessageCase{"memorial_without_name",
                    [] {
                      // --memorial as the last argument, with no file name after it.
                      std::vector<std::string> args = Calc();
                      args.push_back("--memorial");
                      return ProblemOf(args);
                    },
                    "--memorial espera o nome de um arquivo.", "--memorial expects a file name."},
        MessageCase{"memorial_other_suffix",
                    [] {
                      // ".doc" is not one of the four suffixes the message lists.
                      std::vector<std::string> args = Calc();
                      args.insert(args.end(), {"--memorial", "memorial.doc"});
                      return ProblemOf(args);
                    },
                    "--memorial: o nome do arquivo deve terminar em .html, .pdf, .tex, .txt.",
                    "--memorial: the file name must end in .html, .pdf, .tex, .txt."},
        MessageCase{"png_without_name", [] { return ProblemOf({"--png"}); },
                    "--png espera o nome de um arquivo.", "--png expects a file name."},
        MessageCase{"bad_size",
                    [] {
                      // "big" is not WIDTHxHEIGHT. The message gives the accepted range, 1 to 8192
                      // pixels per side.
                      std::vector<std::string> args = Calc();
                      args.insert(args.end(), {"--png", "a.png", "--png-size", "big"});
                      return ProblemOf(args);
                    },
                    "--png-size espera LARGURAxALTURA em pixels, de 1 a 8192; recebeu 'big'.",
                    "--png-size expects WIDTHxHEIGHT in pixels, from 1 to 8192; got 'big'."},
        MessageCase{"size_without_png",
                    [] {
                      // --png-size with --calc but without --png.
                      std::vector<std::string> args = Calc();
                      args.insert(args.end(), {"--png-size", "10x10"});
                      return ProblemOf(args);
                    },
                    "--png-size precisa de --png.", "--png-size needs --png."},
        MessageCase{"lang_not_first", [] { return ProblemOf({"--lang"}); },
                    "--lang só vale como primeiro argumento.",
                    "--lang is only read as the first argument."},
        MessageCase{"no_calc",
                    [] {
                      // --png alone names no action, so neither --calc nor --batch is found.
                      return ProblemOf({"--png", "a.png"});
                    },
                    "Falta uma ação: --calc ou --batch.",
                    "An action is missing: --calc or --batch."},
        // The keys stay as they are in both usages.
        MessageCase{
            "stress_usage", [] { return Usage(Program::Stress); },
            "uso: triaxstress                       (abre as janelas)\n"
            "     triaxstress --window-png ARQUIVO  (grava a janela de abertura)\n"
            "     triaxstress --calc SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S] "
            "[--steps]\n"
            "                 [--memorial ARQUIVO] [--png ARQUIVO [--png-size LARGURAxALTURA]]\n"
            "                 [--window-png ARQUIVO [--working | --report-page | "
            "--exercises-dialog]]\n"
            "     triaxstress --batch [--yield S] [--as-shown] < CASOS  (12 valores por linha; CSV "
            "na saída)\n"
            "     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n"
            "     --steps: depois dos resultados, como foram calculados\n"
            "     --exercises N --out PASTA --ask CHAVE,... [--vary "
            "CHAVE=MIN:MAX:PASSO|CHAVE=V1,V2,...]...\n"
            "       [--seed S] [--tolerance 2%|0.5] [--title TEXTO] [--units "
            "stress=MPa,strain=µε]:\n"
            "       com --calc, N variantes (folha, gabarito, questionário Moodle e CSV na PASTA)\n"
            "     --memorial ARQUIVO: grava o memorial de cálculo (dados, resultados e passo a "
            "passo);\n"
            "       o formato vem do sufixo: .html, .pdf, .tex, .txt\n",
            "usage: triaxstress                    (opens the windows)\n"
            "       triaxstress --window-png FILE  (writes the opening window)\n"
            "       triaxstress --calc SX SY SZ TXY TYZ TZX ALFA BETA GAMA NX NY NZ [--yield S] "
            "[--steps]\n"
            "                   [--memorial FILE] [--png FILE [--png-size WIDTHxHEIGHT]]\n"
            "                   [--window-png FILE [--working | --report-page | "
            "--exercises-dialog]]\n"
            "       triaxstress --batch [--yield S] [--as-shown] < CASES  (12 values a line; CSV "
            "out)\n"
            "       --yield: yield stress (safety factors of von Mises and Tresca)\n"
            "       --steps: after the results, how they were calculated\n"
            "       --exercises N --out FOLDER --ask KEY,... [--vary "
            "KEY=MIN:MAX:STEP|KEY=V1,V2,...]...\n"
            "         [--seed S] [--tolerance 2%|0.5] [--title TEXT] [--units "
            "stress=MPa,strain=µε]:\n"
            "         with --calc, N variants (sheet, answer key, Moodle quiz and CSV in FOLDER)\n"
            "       --memorial FILE: writes the calculation report (inputs, results and working);\n"
            "         the format comes from the suffix: .html, .pdf, .tex, .txt\n"},
        MessageCase{
            "strain_usage", [] { return Usage(Program::Strain); },
            "uso: triaxstrain                       (abre as janelas)\n"
            "     triaxstrain --window-png ARQUIVO  (grava a janela de abertura)\n"
            "     triaxstrain --calc EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ [--steps]\n"
            "                 [--memorial ARQUIVO] [--png ARQUIVO [--png-size LARGURAxALTURA]]\n"
            "                 [--window-png ARQUIVO [--working | --report-page | "
            "--exercises-dialog]]\n"
            "     triaxstrain --batch [--as-shown] < CASOS  (12 valores por linha; CSV na saída)\n"
            "     --steps: depois dos resultados, como foram calculados\n"
            "     --exercises N --out PASTA --ask CHAVE,... [--vary "
            "CHAVE=MIN:MAX:PASSO|CHAVE=V1,V2,...]...\n"
            "       [--seed S] [--tolerance 2%|0.5] [--title TEXTO] [--units "
            "stress=MPa,strain=µε]:\n"
            "       com --calc, N variantes (folha, gabarito, questionário Moodle e CSV na PASTA)\n"
            "     --memorial ARQUIVO: grava o memorial de cálculo (dados, resultados e passo a "
            "passo);\n"
            "       o formato vem do sufixo: .html, .pdf, .tex, .txt\n",
            "usage: triaxstrain                    (opens the windows)\n"
            "       triaxstrain --window-png FILE  (writes the opening window)\n"
            "       triaxstrain --calc EX EY EZ GXY GYZ GXZ NX NY NZ TX TY TZ [--steps]\n"
            "                   [--memorial FILE] [--png FILE [--png-size WIDTHxHEIGHT]]\n"
            "                   [--window-png FILE [--working | --report-page | "
            "--exercises-dialog]]\n"
            "       triaxstrain --batch [--as-shown] < CASES  (12 values a line; CSV out)\n"
            "       --steps: after the results, how they were calculated\n"
            "       --exercises N --out FOLDER --ask KEY,... [--vary "
            "KEY=MIN:MAX:STEP|KEY=V1,V2,...]...\n"
            "         [--seed S] [--tolerance 2%|0.5] [--title TEXT] [--units "
            "stress=MPa,strain=µε]:\n"
            "         with --calc, N variants (sheet, answer key, Moodle quiz and CSV in FOLDER)\n"
            "       --memorial FILE: writes the calculation report (inputs, results and working);\n"
            "         the format comes from the suffix: .html, .pdf, .tex, .txt\n"}),
    [](const auto& info) { return info.param.name; });

TEST(TriaxResults, KeysAndNumbersDoNotChangeWithTheLanguage) {
  resmat::SetDecimalSeparator(',');
  const std::array<std::string, 12> texts = {"120", "55", "-85", "-55", "33",  "-75",
                                             "0",   "0",  "0",   "0,6", "0,8", "0"};
  const resmat::Calculation portugueseCalculation = Calculate(Program::Stress, texts);
  resmat::SetLanguage(Language::English);
  const resmat::Calculation englishCalculation = Calculate(Program::Stress, texts);
  // Language and separator are restored before any assertion, so an ASSERT that returns early
  // cannot leave English or ',' set for the tests that follow.
  resmat::SetLanguage(Language::Portuguese);
  resmat::SetDecimalSeparator('.');
  EXPECT_EQ(portugueseCalculation.fault, "");
  EXPECT_EQ(englishCalculation.fault, "");
  const resmat::ResultTexts& portuguese = portugueseCalculation.results;
  const resmat::ResultTexts& english = englishCalculation.results;
  // Equal result lists: the same keys, numbers and texts in the same order in both languages.
  EXPECT_EQ(english, portuguese);
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english[0].key, "sigma1");
  // σ1 = 176.8 printed with three decimals and the comma as separator.
  EXPECT_EQ(english[0].text, "176,800");
}

}  // namespace
}  // namespace triax
