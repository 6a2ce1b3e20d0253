#pragma once
// thinwall --calc FILE [--png FILE [--png-size WxH] [--view VIEW]]: the
// calculation without a window.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/arguments.h"
#include "common/core/canvas.h"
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
    "uso: thinwall --calc ARQUIVO [--png FIGURA [--png-size LARGURAxALTURA] "
    "[--view section|shear|omega]]\n"
    "     thinwall [--calc ARQUIVO] --window-png FIGURA   (figura da janela; com --calc, depois de "
    "\"Calcular\")\n"
    "     thinwall --batch [--as-shown] < ARQUIVOS  (um arquivo de dados por linha; CSV na "
    "saída)\n"
    "     thinwall --template  (lista os modelos de seção e suas medidas)\n"
    "     thinwall --template MODELO chave=valor… [--out ARQUIVO] [--calc [--png FIGURA …]]\n"
    "              (a seção do modelo; sem --out nem --calc, o arquivo de dados na saída)\n"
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

// The results of a calculation as --calc prints them, then its picture when
// `args` asks for one: 0, or 1 after a fault (its message on err).
struct SectionCalculation;
int PrintCalculation(const SectionCalculation& calculation, const CalcArgs& args, std::ostream& out,
                     std::ostream& err, const PictureWriter& writePicture);

// Reads the data file (or, with --template, builds the section of a
// template), calculates and prints key<TAB>text lines. Returns 0;
// on a fault prints the finished groups, the message on err and returns 1;
// on bad usage (and `--png` with no writer) prints what was wrong and the
// usage on err and returns 2; `--help` prints the usage on out.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PictureWriter& writePicture = nullptr);

}  // namespace thinwall
