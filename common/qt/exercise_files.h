#pragma once
// A set of exercises as the six files of its folder: sheet.pdf, sheet.html,
// key.pdf, key.html, moodle.xml and variants.csv. The PDFs and the picture
// (SVG for the pages, PNG for the quiz) are drawn here with the windows'
// painter; the other texts come from the core (exercise_set.*,
// moodle_xml.*). Everything is made in memory first, so a set that fails
// writes nothing; then each file is written beside its old one and renamed
// over it. Needs a QGuiApplication (fonts).
#include <QByteArray>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/core/exercise_set.h"

namespace resmat::exercises {

// The sheet as a PDF (A4): the title, then per variant its number, the
// picture, the statement and an answer line for each asked result; a variant
// never cut by a page's end. Its creation date follows SOURCE_DATE_EPOCH.
QByteArray SheetPdf(const ExerciseSet& set);
// The key as a PDF: each variant's key report (KeyReport) from a new page.
QByteArray KeyPdf(const ExerciseSet& set);
// The picture as a PNG, `scale` times its size.
QByteArray PicturePng(const ReportFigure& picture, int scale);

// The six files by name, with their bytes; empty when one could not be made.
std::vector<std::pair<std::string, std::string>> ExerciseFiles(const ExerciseSet& set);

// Writes the files into `folder` (made when missing): each first to a
// temporary beside it, then all renamed, so a failure leaves the old files as
// they were and no temporary behind. False, with the message on `err`, when
// the folder or a file could not be written.
bool WriteExerciseFolder(const std::string& folder,
                         const std::vector<std::pair<std::string, std::string>>& files,
                         std::ostream& err);

// `--exercises` of a command line once the set is made (or refused): a bad
// choice told with `usage` (exit 2), an impossible set told (exit 1), else
// the files written into `folder` and their count said on `out` (exit 0).
// Nothing is written unless the whole set was made.
int WriteExercises(const std::optional<ExerciseSet>& set, const std::string& problem,
                   bool badChoice, const std::string& folder, const std::string& usage,
                   std::ostream& out, std::ostream& err);

}  // namespace resmat::exercises
