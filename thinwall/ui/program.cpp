#include "thinwall/ui/program.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <iostream>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"
#include "common/qt/exercise_files.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/exercises.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/template_command.h"
#include "thinwall/ui/main_window.h"
#include "thinwall/ui/template_dialog.h"

namespace thinwall {

namespace {

// The main window after "Calcular" on the data file of the arguments, filled
// as a user would: the file's name, "Abrir", "Calcular". After a fault the
// window stays as the fault left it.
// The template dialog of "Modelo…" over the main window, showing the shape
// and the dimensions of the arguments (the first shape and its example when
// they name none).
int TemplateShot(const std::vector<std::string>& args, const resmat::WindowShot& shoot) {
  const std::optional<TemplateArgs> parsed = ParseTemplateArgs(args);
  if (!parsed) return resmat::kExitUsage;
  MainWindow window;
  window.show();
  window.onTemplate();
  TemplateDialog* dialog = window.Templates();
  if (parsed->shape) {
    dialog->ShowShape(parsed->shape->name);
    // The boxes hold what the arguments give, and nothing else.
    for (const TemplateDimension& dimension : parsed->shape->dimensions) {
      const auto given = parsed->texts.find(dimension.key);
      dialog->Box(dimension.key)
          ->setText(given == parsed->texts.end() ? QString() : resmat::ToQ(given->second));
    }
  }
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  return shoot(dialog) ? 0 : resmat::kExitFault;
}

int CalculatorShot(const std::vector<std::string>& args, const resmat::WindowShot& shoot) {
  if (resmat::arguments::Read(args, CommandLineGrammar()).action == kTemplateAction)
    return TemplateShot(args, shoot);
  const std::optional<CalcArgs> parsed = ParseCalcArgs(args);
  if (!parsed) return resmat::kExitUsage;
  MainWindow window;
  window.show();
  window.findChild<QLineEdit*>(QStringLiteral("fileNameBox"))
      ->setText(resmat::ToQ(parsed->dataFile));
  // The focus where a click on "Calcular" leaves it.
  window.findChild<QWidget*>(QStringLiteral("calculateButton"))->setFocus();
  const bool calculated = window.onOpenFile() && window.onCalculate();
  // Boxes that grew with their results widen the window once the layouts run.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const bool shot = shoot(&window);
  return calculated && shot ? 0 : resmat::kExitFault;
}

// `--exercises` from a data file's section or a template: the set made, then
// its six files written into the folder, all or none.
int RunExercises(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string usage = resmat::Translate(kCalcUsage);
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  std::string problem;
  const std::optional<resmat::exercises::ChoiceTexts> choices =
      resmat::arguments::ExerciseChoices(reading, &problem);
  if (!choices) return resmat::arguments::Refuse(err, problem, usage);
  ExerciseRequest request;
  request.choices = *choices;
  // The choices and the dimensions are read with a point, whatever the settings.
  resmat::SetDecimalSeparator('.');
  if (reading.action == kTemplateAction) {
    if (reading.Has("--calc"))
      return resmat::arguments::Refuse(
          err, resmat::Translate("%1 não vale com --exercises.", {"--calc"}), usage);
    const std::optional<TemplateArgs> parsed = ParseTemplateArgs(args, &problem);
    if (!parsed || !parsed->shape)
      return resmat::arguments::Refuse(
          err, parsed ? resmat::Translate("--exercises precisa do nome de um modelo.") : problem,
          usage);
    request.shape = parsed->shape;
    request.texts = parsed->texts;
  } else {
    request.dataFile = reading.values[0];
  }
  const resmat::exercises::SetOutcome made = MakeExerciseSet(request);
  return resmat::exercises::WriteExercises(made.set, made.problem, made.usage, choices->folder,
                                           usage, out, err);
}

}  // namespace

void WriteSectionPng(const SectionModel& model, const SectionResults& results,
                     const std::string& pngFile, resmat::Size size, SectionView view) {
  // The figure takes the whole picture: no results panel covers a file.
  std::string fault;
  const bool written = resmat::SaveFigure(
      pngFile, QSize(size.width, size.height), 1, resmat::colors::Aqua,
      [&](resmat::Canvas& c) { DrawView(c, view, model, results, size); }, &fault);
  if (!written) throw resmat::FileFault(resmat::CannotWritePicture(pngFile));
  if (!fault.empty()) throw resmat::MathFault(fault);
}

resmat::ProgramParts Program() {
  resmat::ProgramParts parts;
  parts.commandLine = [](const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    // The file names come on the standard input; no window is involved.
    const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
    if (reading.action == kBatchAction) return RunBatch(args, std::cin, out, err);
    if (reading.problem.empty() && reading.Has("--exercises")) return RunExercises(args, out, err);
    return RunCalc(args, out, err, WriteSectionPng, resmat::WriteMemorial);
  };
  parts.openWindows = [] {
    auto window = std::make_unique<MainWindow>();
    window->show();
    return std::unique_ptr<QWidget>(std::move(window));
  };
  parts.calculatorShot = CalculatorShot;
  parts.reportOnView = [](QWidget* window) {
    return static_cast<MainWindow*>(window)->ReportOnView();
  };
  parts.usage = [] { return std::string(resmat::Translate(kCalcUsage)); };
  parts.grammar = &CommandLineGrammar();
  return parts;
}

}  // namespace thinwall
