#pragma once
// A set of exercises as every document of it reads it: the variants in the
// sheet's order, each with its statement, its asked answers and its whole
// calculation report; and the documents that need no Qt: the sheet and the
// answer key as HTML pages, the variants as CSV. The Moodle quiz is
// moodle_xml.*; the PDFs, the figures' pictures and the writing of the
// folder are the Qt side's (common/qt/exercise_files.*).
#include <optional>
#include <string>
#include <vector>

#include "common/core/report.h"

namespace resmat::exercises {

// What a result's number is, for the unit the statement writes after it and
// the answers its tolerance is measured with.
// A section's quantities are powers of its length, and a torque is a force
// times a length.
enum class Quantity {
  Stress,
  Angle,
  Strain,
  Length,
  Area,
  SecondMoment,
  WarpingConstant,
  Torque,
  Plain
};

// An asked result of a variant, in the statement's unit.
struct Answer {
  std::string key;      // the result's key of --calc
  std::string caption;  // "Tensão principal σ1", in the user's language
  std::string base;     // the symbol: "σ"
  std::string index;    // its index: "1" ("" for none)
  std::string unit;     // "MPa", "°", "" for a plain number
  Quantity kind = Quantity::Plain;
  double value = 0;      // the calculator's result, converted to `unit`
  double tolerance = 0;  // how far an answer may stray, in `unit`
  std::string shown;     // the value as the windows show a result

  std::string Symbol() const { return base + index; }
};

struct Variant {
  int number = 0;  // from 1, in the sheet's order
  // Every input of the calculator, in the order of its keys.
  std::vector<double> inputs;
  // The asked results as the calculator gives them (no unit converted),
  // as --batch writes them.
  std::vector<double> results;
  std::string statement;  // the sentence with the values, in the user's language
  // Its own picture (a section drawn at the variant's dimensions); none: the
  // set's.
  std::optional<ReportFigure> picture;
  std::vector<Answer> answers;
  Report report;  // the whole working of this variant
};

struct ExerciseSet {
  std::string program;     // "planestate"
  std::string calculator;  // its name in the user's language
  std::string title;
  std::string date;  // ReportDate()
  std::vector<std::string> inputKeys;
  std::vector<std::string> asked;
  // The calculator's element, as its opening window pictures it; every
  // statement shows it.
  ReportFigure picture;
  std::vector<Variant> variants;
};

// The picture a variant's statement shows: its own, or the set's.
const ReportFigure& PictureOf(const ExerciseSet& set, const Variant& variant);

// "Exercício 3" in the user's language: how the sheet, the key and the quiz
// name a variant.
std::string VariantName(int number);
// "σ1 = ____ MPa": a blank for the student's answer.
std::string AnswerLine(const Answer& answer);

// The exercise sheet as one self-contained HTML page: the title, then per
// variant its number, the picture (`pictureSvgs`: the SVG document of each
// variant's PictureOf, inline; one for all when every variant shows the
// set's), the statement and a line to answer each asked result. No answer is
// on it.
std::string SheetHtml(const ExerciseSet& set, const std::vector<std::string>& pictureSvgs);

// A variant's page of the answer key: its calculation report, named after
// the variant, whose results table holds the asked answers in the
// statement's units with their tolerances; the inputs, figures and whole
// working as the report has them.
Report KeyReport(const ExerciseSet& set, const Variant& variant);

// The answer key as one HTML page: per variant its statement, then its key
// report. `reportPages[i]` is KeyReport of variant i as a whole page
// (ReportHtmlPage: its figures inline); its body is taken with the ids of
// its steps and figures made the variant's own.
std::string KeyHtml(const ExerciseSet& set, const std::vector<std::string>& reportPages);

// One row per variant: `variant`, the input keys, the asked keys; every
// number in the shortest text that reads back the same, as --batch writes.
std::string VariantsCsv(const ExerciseSet& set);

}  // namespace resmat::exercises
