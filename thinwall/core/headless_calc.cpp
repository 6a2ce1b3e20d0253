#include "thinwall/core/headless_calc.h"

#include "common/core/faults.h"
#include "common/core/headless.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args) {
  CalcArgs parsed;
  bool haveCalc = false, havePng = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg != "--calc" && arg != "--png") return std::nullopt;
    bool& seen = arg == "--calc" ? haveCalc : havePng;
    if (seen || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
    seen = true;
    (arg == "--calc" ? parsed.dataFile : parsed.pngFile) = args[++i];
  }
  if (!haveCalc) return std::nullopt;
  return parsed;
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PngWriter& writePng) {
  const std::optional<CalcArgs> parsed = ParseCalcArgs(args);
  if (!parsed || (!parsed->pngFile.empty() && !writePng)) {
    if (parsed) err << "thinwall: --png ainda não está disponível nesta versão.\n";
    err << kCalcUsage;
    return resmat::kExitUsage;
  }
  SectionModel model;
  SectionResults results;
  try {
    const SectionFile file = ReadSectionFile(parsed->dataFile);
    const int count = CountValue(file.countText);
    // The file's own line numbers name a value that does not convert.
    Calculate(file.loads, file.rows, count, model, results, FilePlaces(count));
  } catch (const resmat::Fault& fault) {
    resmat::PrintResults(out, SectionTexts(results));
    out.flush();
    err << fault.what() << '\n';
    return resmat::kExitFault;
  }
  resmat::PrintResults(out, SectionTexts(results));
  if (!parsed->pngFile.empty()) {
    try {
      writePng(model, results, parsed->pngFile);
    } catch (const resmat::Fault& fault) {
      err << fault.what() << '\n';
      return resmat::kExitFault;
    }
  }
  return 0;
}

}  // namespace thinwall
