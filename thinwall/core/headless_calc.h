#pragma once
// thinwall --calc FILE [--memorial REPORT] [--png FILE [--png-size WxH]
// [--view VIEW]]: the calculation without a window.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/arguments.h"
#include "common/core/canvas.h"
#include "common/core/report.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

// The drawing area's size, the picture's unless --png-size gives another.
inline constexpr resmat::Size kPngSize{kAreaWidth, kAreaHeight};
// The smallest side --png-size takes: room for the drawing and its words.
inline constexpr int kPngSideMin = 64;

struct CalcArgs {
  std::string dataFile;
  std::string pngFile;  // empty: no picture
  resmat::Size pngSize = kPngSize;
  SectionView view = SectionView::Section;
  std::string memorialFile;  // empty: no report
  bool steps = false;        // --steps: the working after the results
};

// What the command line may ask for: the grammar the common reader reads it
// against, its actions' ids kCalcAction and kBatchAction.
const resmat::arguments::Grammar& CommandLineGrammar();
inline constexpr int kCalcAction = 0;
inline constexpr int kBatchAction = 1;
inline constexpr int kTemplateAction = 2;

// The arguments after the program name; nullopt when they are not a valid
// calculation request, with what was wrong in `problem` (in the user's
// language) when it is given, or "" for `--help`.
std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args,
                                      std::string* problem = nullptr);

// The usage in Portuguese, printed in the user's language through the catalogue.
inline constexpr const char* kCalcUsage =
    "uso: thinwall --calc ARQUIVO [--steps] [--memorial MEMORIAL] [--png FIGURA [--png-size "
    "LARGURAxALTURA] [--view section|shear|omega]]\n"
    "     (--steps: depois dos resultados, como foram calculados, passo a passo)\n"
    "     (--memorial grava o memorial de cálculo da seção: .html, .pdf, .tex ou .txt)\n"
    "     thinwall [--calc ARQUIVO] --window-png FIGURA   (figura da janela; com --calc, depois de "
    "\"Calcular\")\n"
    "     thinwall --calc ARQUIVO --window-png FIGURA --report-page   (a 1a página do memorial)\n"
    "     thinwall --batch [--as-shown] < ARQUIVOS  (um arquivo de dados por linha; CSV na "
    "saída)\n"
    "     thinwall --template  (lista os modelos de seção e suas medidas)\n"
    "     thinwall --template MODELO chave=valor… [--out ARQUIVO] [--calc [--steps] [--memorial "
    "MEMORIAL] "
    "[--png FIGURA …]]\n"
    "              (a seção do modelo; sem --out nem --calc, o arquivo de dados na saída)\n"
    "     thinwall --calc ARQUIVO | --template MODELO chave=valor… --exercises N --out PASTA --ask "
    "CHAVE,... [--vary CHAVE=MIN:MAX:PASSO | --vary CHAVE=V1,V2,...]... [--seed S] "
    "[--tolerance 2% | --tolerance 0.5] [--title TEXTO] [--units length=mm,force=N,stress=MPa]\n"
    "              (N variantes: folha, gabarito, questionário Moodle e CSV na PASTA; varia as "
    "medidas do modelo e as cargas Vy coordY Vx coordX)\n"
    "     thinwall            (abre a janela)\n";

// The keys `--batch` writes for each file, after its name: the scalar
// results, in the order `--calc` prints them.
inline constexpr const char* kBatchKeys[] = {"area", "YG", "XG", "Iy", "Iz", "Iyz",  "It", "imin",
                                             "Mt",   "ez", "ey", "I1", "I2", "alfa", "Cw"};

// `--batch [--as-shown]`: one data-file name a line of `in`, a CSV row of the
// name and its scalar results a file on `out`; a file that cannot be read or
// calculated is named on `err` and skipped. A bad command line is told on
// `err` with the usage (exit 2); `--help` prints the usage on `out`.
int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

// Writes the picture of a calculated section (its drawing or a diagram, by
// `view`) to a file of `size` pixels.
using PictureWriter =
    std::function<void(const SectionModel&, const SectionResults&, const std::string& pngFile,
                       resmat::Size size, SectionView view)>;

// Writes a calculation report to a file in the format its suffix names; on
// failure says so on `err` and returns the fault's exit status, else 0.
using ReportWriter =
    std::function<int(const resmat::Report&, const std::string& path, std::ostream& err)>;

// What --calc prints of a calculation: its results, with `args.steps` its
// working as plain text, then (after a fault) the message on err; with `args.memorialFile` the
// section's report of `inputs` (the table as typed), opened by `source`, where the table came from
// (the data file, or the template's line), after a fault too; then its picture when `args` asks for
// one. 0, or 1 after a fault or a report or picture not written.
struct SectionCalculation;
struct SectionFile;
int PrintCalculation(const SectionCalculation& calculation,
                     const std::optional<SectionFile>& inputs, const resmat::ReportRow& source,
                     const CalcArgs& args, std::ostream& out, std::ostream& err,
                     const PictureWriter& writePicture, const ReportWriter& writeReport);

// Reads the data file (or, with --template, builds the section of a
// template), calculates and prints key<TAB>text lines. Returns 0;
// on a fault prints the finished groups, the message on err and returns 1;
// on bad usage (`--png` or `--memorial` with no writer, a report's suffix
// that names no format) prints what was wrong and the usage on err and
// returns 2; `--help` prints the usage on out. `--memorial` writes the
// section's report after a fault too, with what was reached; a report that
// cannot be written leaves any old file whole and returns 1.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PictureWriter& writePicture = nullptr, const ReportWriter& writeReport = nullptr);

}  // namespace thinwall
