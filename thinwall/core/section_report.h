#pragma once
// The section's calculation report, for `--memorial` and the window's
// "Salvar memorial…": the inputs (the loads, then the segment table as typed
// and the drawing of the section with its centroid, shear centre and
// principal axes), the results with their captions, the shear-flow and ω
// diagrams, the tables of stresses, of ω at the nodes and of each segment's
// largest τ, then the working the calculation carries, in the user's
// language.
#include <optional>
#include <string>

#include "common/core/report.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"

namespace thinwall {

// The size the report draws each figure at, in pixels at 96 to the inch:
// the width of an A4 page's text.
inline constexpr resmat::Size kReportFigureSize{640, 400};

// `inputs`: the count, the table and the loads as typed (a data file as
// read, or the window's boxes when "Calcular" took them; none when the file
// could not be read); `dataFile` the file's name, "" when there is none; `calculation` what
// Calculate made of them. After a fault the report holds the results reached and ends with the
// fault; the figures are drawn only for a calculation that finished, as the
// window draws them.
resmat::Report SectionReport(const std::optional<SectionFile>& inputs, const std::string& dataFile,
                             const SectionCalculation& calculation);

// What a result key of the calculation is, in words, with its symbol
// ("Momento de inércia Iy …"); the key itself for one it does not know.
std::string ResultCaption(const std::string& key);

}  // namespace thinwall
