#pragma once
// The whole "Calcular": validation, properties, shear centre with Mt, and the
// stress table, group by group.
#include <array>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

// Validates, then fills results group by group. On a fault, results holds the
// groups finished before it (results.groupsDone) and the fault is rethrown.
// The shear pass stops with a Portuguese message when all centre lines lie on
// one straight line.
void ComputeSection(const SectionModel& model, const LoadCase& loads, SectionResults& results);

// From the texts as "Calcular" reads them: loads, then the table, then the
// calculation; a text that does not convert is named by its place. model
// receives what was read (for the drawing). The one calculation entry of the
// window and the command line.
void Calculate(const LoadTexts& loads, const std::vector<SegmentRow>& rows, int count,
               SectionModel& model, SectionResults& results,
               const InputPlaces& places = TablePlaces());

// Texts of the finished groups, in writing order, keyed as the command line
// prints them: area YG XG Iy Iz Iyz It imin, then Mt ez ey, then one "row" a
// stress row ("Ponto\tTf(Vy)\tTf(Vz)\tT(tor)"), then I1 I2 alfa Cw, one
// "omega" a node in ascending order ("node\tvalue") and one "max" a segment
// in table order ("segment\ttau_Vy\tpos\ttau_Vz\tpos\ttau\tpos").
resmat::ResultTexts SectionTexts(const SectionResults& results);

// The sizes of what a calculation worked with, each the scale below 1e-12 of
// which a value of its kind is rounding noise and shows as zero.
struct ShownScales {
  double length = 0;  // of the section: its polar radius of gyration
  double stress = 0;  // the largest stress found, of any load
  double omega = 0;   // length²
};
ShownScales ScalesOf(const SectionResults& results);

// One stress row's four cells as the table shows them.
std::array<std::string, 4> RowTexts(const StressRow& row, const ShownScales& scales);
// A node's ω: its number and value.
std::array<std::string, 2> OmegaTexts(const NodeOmega& omega, const ShownScales& scales);
// A segment's maxima: its number, then τ and position from Vy, from Vz and
// from both.
std::array<std::string, 7> MaximumTexts(int segment, const SegmentMaximum& maximum,
                                        const ShownScales& scales);

}  // namespace thinwall
