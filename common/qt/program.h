#pragma once
// The one entry of every program: without arguments its windows, with arguments
// the command line, and `--window-png FILE` a picture of a window. `--lang pt|en`
// as the first argument chooses the language of all of them; without it the
// user's environment does (see common/core/language.h).
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/arguments.h"
#include "common/core/report.h"

namespace resmat {

// Writes the picture of a shown window; false (and the message on the error
// stream) when the file cannot be written.
using WindowShot = std::function<bool(QWidget* window)>;

struct ProgramParts {
  // The run without windows: the arguments without the program name; prints
  // the results, returns the exit status. A figure (`--png`) finds the
  // offscreen application ready.
  std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>
      commandLine;
  // The windows of an interactive run, created and shown; the returned object
  // owns them all and is the window the start-up measurement watches.
  std::function<std::unique_ptr<QWidget>()> openWindows;
  // `--window-png`: the calculator as the command line's arguments fill it,
  // after "Calcular", handed to `shoot`; returns the exit status (a fault:
  // the picture still shows the window as it stands, status 1). Messages went
  // to the error stream already with the command line's run.
  std::function<int(const std::vector<std::string>& args, const WindowShot& shoot)> calculatorShot;
  // The usage in the current language: `--help` prints it on the standard
  // output, a bad command line on the error stream after what was wrong.
  std::function<std::string()> usage;
  // What the command line may ask for (`--window-png` among the options of
  // the actions it shows, and alone for the opening window): read once here,
  // so every program refuses a bad line alike before anything runs.
  const arguments::Grammar* grammar = nullptr;
  // `--report-page`: the report of the results a calculator shows after
  // "Calcular", for a calculator that makes its report itself (none when it
  // has no results); without it the report is its working window's.
  std::function<std::optional<Report>(QWidget* calculator)> reportOnView;
};

int RunProgram(int argc, char** argv, const ProgramParts& parts);

// Writes a PNG without losing the file that was there when writing fails.
bool SavePng(const QImage& image, const std::string& path);
// The one message for a picture that cannot be written.
std::string CannotWritePicture(const std::string& path);

}  // namespace resmat
