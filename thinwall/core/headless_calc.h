#pragma once
// thinwall --calc FILE [--png FILE]: the calculation without a window.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "thinwall/core/section.h"

namespace thinwall {

struct CalcArgs {
  std::string dataFile;
  std::string pngFile;  // empty: no picture
};

// The arguments after the program name; nullopt when they are not a valid
// calculation request.
std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args);

inline constexpr const char* kCalcUsage =
    "uso: thinwall --calc ARQUIVO [--png FIGURA]\n"
    "     thinwall [--calc ARQUIVO] --window-png FIGURA   (figura da janela; com --calc, depois de "
    "\"Calcular\")\n"
    "     thinwall            (abre a janela)\n";

// Writes the drawing area's picture of a calculated section to a file.
using PngWriter =
    std::function<void(const SectionModel&, const SectionResults&, const std::string& pngFile)>;

// Reads the data file, calculates and prints key<TAB>text lines. Returns 0;
// on a fault prints the finished groups, the message on err and returns 1;
// on bad usage (including --png with no writer) prints usage and returns 2.
int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PngWriter& writePng = nullptr);

}  // namespace thinwall
