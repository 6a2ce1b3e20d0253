#pragma once
// The segment table and the load boxes, as texts, and how "Calcular" reads them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "thinwall/core/section.h"

namespace thinwall {

// Header captions of the segment table, column by column, in Portuguese: the
// catalogue gives those that differ in English.
inline const std::array<std::string, 12> kSegmentCaptions = {
    "Trecho", "início", "fim", "Xi", "Yi", "Xf", "Yf", "pos.", "Xo", "Yo", "tipo", "e"};
// Header captions of the stress table.
inline const std::array<std::string, 4> kStressCaptions = {"Ponto", "Tf(Vy)", "Tf(Vz)", "T(tor)"};

// Captions of the load boxes, in the order of LoadTexts.
inline const std::array<std::string, 4> kLoadCaptions = {"Vy", "Coord.  Y", "Vx", "Coord. X"};

// The four load texts, as the boxes and the data file hold them.
struct LoadTexts {
  std::string vy, coordY, vx, coordX;
  friend bool operator==(const LoadTexts&, const LoadTexts&) = default;
};

// The example the window shows at start: a semicircle of radius 10 about
// (0, 10) as two quarter arcs, unit loads at (10, 10).
std::vector<SegmentRow> ExampleRows();
std::string ExampleCountText();  // "2"
LoadTexts ExampleLoads();        // in the user's decimal separator

// The count box's value: the integer in its text, or 0 when it is not one.
int CountValue(const std::string& countText);

// Where each input text came from, as a message names it: a cell of the
// table (row from 1, column 0..11) and the four loads in the order of
// LoadTexts.
struct InputPlaces {
  std::function<std::string(int row, int column)> cell;
  std::array<std::string, 4> loads;
};

// The window's table and boxes: "Linha 3, coluna Xi" ("Row 3, column Xi" in English), "Vy",
// "Coord. Y".
InputPlaces TablePlaces();

// Rows 1..count in reading order (início, fim, Trecho, Xi, Yi, Xf, Yf, pos.,
// Xo, Yo, tipo, e): the first cell that does not convert raises its
// ConversionFault, its message starting with the cell's place. A count outside 0..50, a "Trecho"
// outside 1..count or repeated, and node numbers outside 1..51 raise an InputFault with a
// message in the user's language. A row's geometry and its nodes go to the slot named by
// its "Trecho". rows.size() must be at least count (missing rows read as
// empty cells).
SectionModel ReadSection(const std::vector<SegmentRow>& rows, int count,
                         const InputPlaces& places = TablePlaces());

// Converted in the order "Calcular" reads them: Vy, Vx, Coord. X, Coord. Y.
LoadCase ReadLoads(const LoadTexts& texts, const InputPlaces& places = TablePlaces());

}  // namespace thinwall
