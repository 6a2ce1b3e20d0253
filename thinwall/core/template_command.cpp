/*
 * Reads a template request from the command line and carries it out. ParseTemplateArgs turns the
 * arguments into a TemplateArgs, or into nullopt with a message, where an empty message means help
 * was asked for. RunTemplate maps those outcomes to the usage on out, a refusal with the usage on
 * err, or the list of templates. Otherwise it builds the section file and then writes, calculates
 * or prints it. A fault thrown while building or writing ends the run with kExitFault, before any
 * calculation.
 */
#include "thinwall/core/template_command.h"

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/headless.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

namespace {

constexpr const char* kTemplateOption = "--template";

// "i, channel, … ou semicircle" in the user's language.
std::string TemplateNames() {
  // The last name is kept out of the loop so the translated "%1 ou %2" joins it: for templates i,
  // channel and semicircle, head becomes "i, channel" and the result "i, channel ou semicircle".
  std::string head;
  const std::vector<SectionTemplate>& shapes = SectionTemplates();
  for (std::size_t i = 0; i + 1 < shapes.size(); ++i) {
    if (i > 0) head += ", ";
    head += shapes[i].name;
  }
  return resmat::Translate("%1 ou %2", {head, shapes.back().name});
}

}  // namespace

std::optional<TemplateArgs> ParseTemplateArgs(const std::vector<std::string>& args,
                                              std::string* problem) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  // The reason is stored only when the caller gave a place for it, and the result is always
  // nullopt, so a caller tells help from error by whether the message is empty.
  const auto refuse = [&](const std::string& why) -> std::optional<TemplateArgs> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  // An empty problem is what RunTemplate reads as a request for the usage on out, with exit code
  // 0.
  if (reading.help) return refuse("");
  if (!reading.problem.empty()) return refuse(reading.problem);
  if (reading.action != kTemplateAction)
    return refuse(resmat::arguments::MissingAction({kTemplateOption}));
  TemplateArgs parsed;
  parsed.outFile = reading.Value("--out");
  parsed.calc = reading.Has("--calc");
  parsed.picture.pngFile = reading.Value("--png");
  parsed.picture.pngSize = reading.SizeOr("--png-size", kPngSize);
  // Any other --view text, including none, leaves the picture's view as TemplateArgs starts it.
  const std::string view = reading.Value("--view");
  if (view == "shear") {
    parsed.picture.view = SectionView::ShearFlow;
  } else if (view == "omega") {
    parsed.picture.view = SectionView::Sectorial;
  }
  // parsed.shape is still nullptr here, which RunTemplate takes as a request for the list.
  if (reading.values.empty()) {
    // The list alone: nothing to write or calculate.
    for (const char* option : {"--out", "--calc", "--png"})
      if (reading.Has(option))
        return refuse(resmat::Translate("%1 espera %2.", {kTemplateOption, TemplateNames()}));
    return parsed;
  }
  parsed.shape = FindTemplate(reading.values[0]);
  if (!parsed.shape)
    return refuse(resmat::Translate("%1 espera %2; recebeu '%3'.",
                                    {kTemplateOption, TemplateNames(), reading.values[0]}));
  for (std::size_t i = 1; i < reading.values.size(); ++i) {
    const std::string& pair = reading.values[i];
    const std::size_t equals = pair.find('=');
    // equals == 0 refuses an empty key such as "=5"; an empty value such as "h=" passes this
    // check.
    if (equals == std::string::npos || equals == 0)
      return refuse(resmat::Translate("'%1' não é chave=valor.", {pair}));
    const std::string key = pair.substr(0, equals);
    // emplace reports false when the key is already in texts, so "b=1 b=2" is refused rather than
    // letting either value win.
    if (!parsed.texts.emplace(key, pair.substr(equals + 1)).second)
      return refuse(resmat::Translate("%1 dado duas vezes.", {key}));
  }
  // Runs only after every pair is read, so the template judges the whole set of keys at once.
  if (std::string keys = TemplateKeysProblem(*parsed.shape, parsed.texts); !keys.empty())
    return refuse(keys);
  if (!parsed.picture.pngFile.empty() && !parsed.calc)
    return refuse(resmat::Translate("%1 precisa de %2.", {"--png", "--calc"}));
  return parsed;
}

int RunTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const PictureWriter& writePicture) {
  std::string problem;
  const std::optional<TemplateArgs> parsed = ParseTemplateArgs(args, &problem);
  // Only --help gives nullopt with no message.
  if (!parsed && problem.empty()) {
    out << resmat::Translate(kCalcUsage);
    return 0;
  }
  if (!parsed) return resmat::arguments::Refuse(err, problem, resmat::Translate(kCalcUsage));
  if (!parsed->shape) {
    out << TemplateList();
    return 0;
  }
  // A picture asked for when the caller gave no writer is refused like a bad line, before anything
  // is built or written.
  if (!parsed->picture.pngFile.empty() && !writePicture)
    return resmat::arguments::Refuse(err,
                                     resmat::Translate("Esta execução não grava figuras (--png)."),
                                     resmat::Translate(kCalcUsage));
  SectionFile file;
  try {
    file = BuildTemplate(*parsed->shape, parsed->texts);
    // The write sits inside the try, so a failed write ends like a refused dimension: the fault's
    // message on err and kExitFault.
    if (!parsed->outFile.empty()) WriteSectionFile(parsed->outFile, file);
  } catch (const resmat::Fault& fault) {
    err << fault.what() << '\n';
    return resmat::kExitFault;
  }
  // With --calc the calculation's own exit code is returned, and the data file is not printed even
  // when there is no --out.
  if (parsed->calc)
    return PrintCalculation(Calculate(file.loads, file.rows, CountValue(file.countText)),
                            parsed->picture, out, err, writePicture);
  if (parsed->outFile.empty()) out << FormatSectionFile(file);
  return 0;
}

}  // namespace thinwall
