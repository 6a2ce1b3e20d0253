#include "thinwall/core/headless_calc.h"

#include "common/core/batch.h"
#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/headless.h"
#include "thinwall/core/section_calc.h"

namespace thinwall {

std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args) {
  CalcArgs parsed;
  bool haveCalc = false, havePng = false, haveSize = false, haveView = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool* seen = arg == "--calc"       ? &haveCalc
                 : arg == "--png"      ? &havePng
                 : arg == "--png-size" ? &haveSize
                 : arg == "--view"     ? &haveView
                                       : nullptr;
    if (!seen || *seen || i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
    *seen = true;
    const std::string& value = args[++i];
    if (arg == "--calc") {
      parsed.dataFile = value;
    } else if (arg == "--png") {
      parsed.pngFile = value;
    } else if (arg == "--view") {
      if (value == "section") {
        parsed.view = SectionView::Section;
      } else if (value == "shear") {
        parsed.view = SectionView::ShearFlow;
      } else if (value == "omega") {
        parsed.view = SectionView::Sectorial;
      } else {
        return std::nullopt;
      }
    } else {
      const std::optional<resmat::Size> size = resmat::ParsePictureSize(value, kPngSideMin);
      if (!size) return std::nullopt;
      parsed.pngSize = *size;
    }
  }
  // A size and a view are for a picture.
  if (!haveCalc || ((haveSize || haveView) && !havePng)) return std::nullopt;
  return parsed;
}

int RunCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const PictureWriter& writePicture) {
  const std::optional<CalcArgs> parsed = ParseCalcArgs(args);
  if (!parsed || (!parsed->pngFile.empty() && !writePicture)) {
    err << resmat::Translate(kCalcUsage);
    return resmat::kExitUsage;
  }
  const SectionCalculation calculation = CalculateFile(parsed->dataFile);
  resmat::PrintResults(out, calculation.results);
  if (!calculation.Finished()) {
    out.flush();
    err << calculation.fault << '\n';
    return resmat::kExitFault;
  }
  if (!parsed->pngFile.empty()) {
    try {
      writePicture(calculation.model, calculation.section, parsed->pngFile, parsed->pngSize,
                   parsed->view);
    } catch (const resmat::Fault& fault) {
      err << fault.what() << '\n';
      return resmat::kExitFault;
    }
  }
  return 0;
}

int RunBatch(std::vector<std::string> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  resmat::batch::Table table;
  table.asShown = resmat::batch::TakeAsShown(args);
  if (args.size() != 1 || args[0] != "--batch") {
    err << resmat::Translate(kCalcUsage);
    return resmat::kExitUsage;
  }
  table.numeric = false;
  table.inputKeys = {"file"};
  table.resultKeys.assign(std::begin(kBatchKeys), std::end(kBatchKeys));
  const auto solve = [](std::span<const std::string_view> fields, const resmat::Detail& detail,
                        resmat::Calculation& out) {
    out = CalculateFile(std::string(fields[0]), detail);
  };
  return resmat::batch::Run(table, solve, in, out, err);
}

}  // namespace thinwall
