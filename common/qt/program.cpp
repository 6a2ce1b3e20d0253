#include "common/qt/program.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>
#include <iostream>

#include "common/core/catalogue.h"
#include "common/core/headless.h"
#include "common/core/language.h"
#include "common/core/report.h"
#include "common/qt/app.h"
#include "common/qt/exercise_dialog.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"
#include "common/qt/working_window.h"

namespace resmat {

namespace {

constexpr const char* kWindowPng = "--window-png";

int RunWindows(int argc, char** argv, const ProgramParts& parts) {
  QApplication app(argc, argv);
  UseLanguage(CurrentLanguage());
  UseSystemDecimalSeparator();
  const std::unique_ptr<QWidget> windows = parts.openWindows();
  QuitAfterFirstPaintIfAsked(windows.get());
  return app.exec();
}

bool ShootWindow(QWidget* window, const std::string& path) {
  window->show();
  // Nested layouts settle over a few rounds of posted layout requests.
  for (int round = 0; round < 4; ++round) QApplication::processEvents();
  if (SavePng(window->grab().toImage(), path)) return true;
  std::cerr << CannotWritePicture(path) << "\n";
  return false;
}

// What `--window-png` pictures of a calculator: the calculator, its working
// window ("Passo a passo", `--working`), the first page of its calculation
// report as the PDF has it (`--report-page`) or its "Exercícios…" dialog
// with a few choices made (`--exercises-dialog`).
enum class Shot { Calculator, Working, ReportPage, Exercises };
constexpr const char* kWorking = "--working";
constexpr const char* kReportPage = "--report-page";
constexpr const char* kExercisesDialog = "--exercises-dialog";

bool ShootReportPage(const std::optional<Report>& report, const std::string& path) {
  if (report && SavePng(ReportPageImage(*report, 0, 1.0), path)) return true;
  std::cerr << CannotWritePicture(path) << "\n";
  return false;
}

bool ShootWorking(QWidget* calculator, const std::string& path, Shot shot) {
  auto* button = calculator->findChild<QPushButton*>(QStringLiteral("workingButton"));
  if (!button) {
    std::cerr << Translate("%1: esta calculadora não mostra o passo a passo.",
                           {shot == Shot::Working ? kWorking : kReportPage})
              << "\n";
    return false;
  }
  calculator->show();
  button->click();
  auto* working = calculator->findChild<WorkingWindow*>(QStringLiteral("workingWindow"));
  if (shot == Shot::Working) return ShootWindow(working, path);
  return ShootReportPage(working->ReportOnView(), path);
}

// The dialog as a teacher would leave it before "Gerar": the first two
// inputs varied around the values typed, the first three results asked.
bool ShootExercises(QWidget* calculator, const std::string& path) {
  auto* button = calculator->findChild<QPushButton*>(QStringLiteral("exercisesButton"));
  if (!button) {
    std::cerr << Translate("%1: esta calculadora não faz exercícios.", {kExercisesDialog}) << "\n";
    return false;
  }
  calculator->show();
  button->click();
  auto* dialog = calculator->findChild<ExerciseDialog*>(QStringLiteral("exerciseDialog"));
  if (!dialog) return false;
  const std::vector<std::string> keys = dialog->InputKeys();
  for (std::size_t i = 0; i < keys.size() && i < 2; ++i) {
    dialog->VaryCheck(keys[i])->setChecked(true);
    dialog->GridEdit(keys[i])->setText(i == 0 ? QStringLiteral("-200:200:10")
                                              : QStringLiteral("0,20,40,60,80"));
  }
  const std::vector<std::string> asked = dialog->AskableKeys();
  for (std::size_t i = 0; i < asked.size() && i < 3; ++i) dialog->Ask(asked[i]);
  dialog->CountBox()->setValue(30);
  dialog->FolderEdit()->setText(QStringLiteral("exercicios"));
  return ShootWindow(dialog, path);
}

}  // namespace

std::string CannotWritePicture(const std::string& path) {
  return Translate("Não foi possível gravar a figura em '%1'.", {path});
}

bool SavePng(const QImage& image, const std::string& path) {
  // The old file stays until the new one is whole.
  QSaveFile file(ToQ(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

int RunProgram(int argc, char** argv, const ProgramParts& parts) {
  // The language first: every message from here on is in it.
  UseLanguage(LanguageFromEnvironment());
  const LanguageArgument language =
      ReadLanguageArgument(std::vector<std::string>(argv + 1, argv + argc), CurrentLanguage());
  if (!language.problem.empty())
    return arguments::Refuse(std::cerr, language.problem, parts.usage());
  UseLanguage(language.language);
  // Qt sees the arguments without `--lang`, as the programs do.
  std::vector<char*> qtArgv = {argv[0]};
  const int langArgs = argc - 1 - static_cast<int>(language.arguments.size());
  qtArgv.insert(qtArgv.end(), argv + 1 + langArgs, argv + argc);
  qtArgv.push_back(nullptr);
  argc -= langArgs;
  argv = qtArgv.data();

  std::vector<std::string> args = language.arguments;
  if (args.empty()) return RunWindows(argc, argv, parts);
  const arguments::Reading reading = arguments::Read(args, *parts.grammar);
  if (reading.help) {
    std::cout << parts.usage();
    return 0;
  }
  if (!reading.problem.empty()) return arguments::Refuse(std::cerr, reading.problem, parts.usage());
  // The programs read their arguments without the window's picture, which is
  // this entry's to take.
  const std::string windowPng = reading.Value(kWindowPng);
  if (const auto at = std::find(args.begin(), args.end(), kWindowPng); at != args.end())
    args.erase(at, at + 2);
  // Which window the picture is of: the calculator, its working, or the
  // first page of its report.
  Shot shot = Shot::Calculator;
  const char* shotFlag = nullptr;
  for (const auto& [flag, kind] :
       {std::pair{kWorking, Shot::Working}, std::pair{kReportPage, Shot::ReportPage},
        std::pair{kExercisesDialog, Shot::Exercises}}) {
    const auto at = std::find(args.begin(), args.end(), flag);
    if (at == args.end()) continue;
    args.erase(at);
    if (shot != Shot::Calculator)
      return arguments::Refuse(std::cerr, Translate("%1 e %2 não valem juntos.", {shotFlag, flag}),
                               parts.usage());
    shot = kind;
    shotFlag = flag;
  }

  // Only a picture needs the (offscreen) window system; a report draws its
  // figures and its PDF pages with the same painter.
  std::unique_ptr<QApplication> app;
  // A report of a format there is not is refused by the command line, which
  // needs no window system to say so.
  const bool report = reading.Has("--memorial") && ReportFormatOf(reading.Value("--memorial"));
  const auto makeApp = [&] {
    if (app) return;
    UseOffscreenPlatform();
    app = std::make_unique<QApplication>(argc, argv);
    UseLanguage(CurrentLanguage());
  };
  if (!windowPng.empty() || reading.Has("--png") || report) makeApp();
  // A set of exercises draws its PDFs and pictures alike, once it is made:
  // a refused choice starts nothing.
  struct ForgetMaker {
    ~ForgetMaker() { SetApplicationMaker(nullptr); }
  } forget;
  if (reading.Has("--exercises")) SetApplicationMaker(makeApp);
  UseSystemDecimalSeparator();
  int status = 0;
  if (!args.empty()) {
    status = parts.commandLine(args, std::cout, std::cerr);
    std::cout.flush();
    if (status == kExitUsage || windowPng.empty()) return status;
  }

  // The command line has printed every message already; the window's own
  // report would be a modal box nobody can close.
  const FaultReporter before = SetFaultReporter([](QWidget*, const QString&) {});
  int shotStatus = 0;
  if (args.empty()) {
    const std::unique_ptr<QWidget> windows = parts.openWindows();
    shotStatus = ShootWindow(windows.get(), windowPng) ? 0 : kExitFault;
  } else {
    shotStatus = parts.calculatorShot(args, [&windowPng, shot, &parts](QWidget* window) {
      if (shot == Shot::Calculator) return ShootWindow(window, windowPng);
      if (shot == Shot::Exercises) return ShootExercises(window, windowPng);
      if (shot == Shot::ReportPage && parts.reportOnView) {
        window->show();
        return ShootReportPage(parts.reportOnView(window), windowPng);
      }
      return ShootWorking(window, windowPng, shot);
    });
  }
  SetFaultReporter(before);
  return std::max(status, shotStatus);
}

}  // namespace resmat
