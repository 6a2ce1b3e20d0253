#pragma once
// The whole "Calcular": validation, properties, shear centre with Mt, and the
// stress table, group by group.
#include <array>
#include <string>
#include <vector>

#include "common/core/calculation.h"
#include "common/core/headless.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

struct SectionTrace;

// Validates, then fills results group by group. On a fault, results holds the
// groups finished before it (results.groupsDone) and the fault is rethrown.
// The shear pass stops with a Portuguese message when all centre lines lie on
// one straight line.
// With `trace`, what it found on its way is kept for the working.
void ComputeSection(const SectionModel& model, const LoadCase& loads, SectionResults& results,
                    SectionTrace* trace = nullptr);

// A calculation of a section: what every reader of a calculation reads (the
// results as SectionTexts gives them, the fault and its place), and what the
// figures draw, which are numbers, not texts.
struct SectionCalculation : resmat::Calculation {
  // The section as read from the table (empty when the table did not read).
  SectionModel model;
  // Every number of the groups finished (section.groupsDone of them).
  SectionResults section;
};

// From the texts as "Calcular" reads them: loads, then the table, then the
// calculation. The one calculation entry of the window and the command line:
// it never throws a Fault. A fault stops it with its message, the results of
// the groups finished before it, and the place of the text it names when it
// names one (a cell of the table or a load, as `places` gives it). With
// detail.texts off every result keeps its number and no text is made.
SectionCalculation Calculate(const LoadTexts& loads, const std::vector<SegmentRow>& rows, int count,
                             const resmat::Detail& detail = {},
                             const InputPlaces& places = TablePlaces());
// The same from a data file, as --calc and --batch read it: a file that cannot
// be read stops it as a fault, at the line it names when it names one; a value
// of the file that does not convert is named, and placed, by its line.
SectionCalculation CalculateFile(const std::string& path, const resmat::Detail& detail = {});

// Results of the finished groups, in writing order, keyed as the command line
// prints them: area YG XG Iy Iz Iyz It imin, then Mt ez ey, then one "row" a
// stress row ("Ponto\tTf(Vy)\tTf(Vz)\tT(tor)"), then I1 I2 alfa Cw, one
// "omega" a node in ascending order ("node\tvalue") and one "max" a segment
// in table order ("segment\ttau_Vy\tpos\ttau_Vz\tpos\ttau\tpos"). Each
// scalar carries its number; the rows of the tables show none (NaN). With
// detail.texts off every text is "".
resmat::ResultTexts SectionTexts(const SectionResults& results, const resmat::Detail& detail = {});
// A table row's text of SectionTexts as its cells.
std::vector<std::string> RowCells(const std::string& text);

// The sizes of what a calculation worked with, each the scale below 1e-12 of
// which a value of its kind is rounding noise and shows as zero.
struct ShownScales {
  double length = 0;  // of the section: its polar radius of gyration
  double stress = 0;  // the largest stress found, of any load
  double omega = 0;   // length²
};
ShownScales ScalesOf(const SectionResults& results);
// The scale of Mt: the loads' moments about points of the section's size.
double TorqueScale(const SectionResults& results, const ShownScales& scales);

// One stress row's four cells as the table shows them.
std::array<std::string, 4> RowTexts(const StressRow& row, const ShownScales& scales);
// A node's ω: its number and value.
std::array<std::string, 2> OmegaTexts(const NodeOmega& omega, const ShownScales& scales);
// A segment's maxima: its number, then τ and position from Vy, from Vz and
// from both.
std::array<std::string, 7> MaximumTexts(int segment, const SegmentMaximum& maximum,
                                        const ShownScales& scales);

}  // namespace thinwall
