#pragma once
// The segment table and the load boxes, as texts, and how "Calcular" reads them.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/calculation.h"
#include "common/core/faults.h"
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

// The keys the window declares its inputs under, which a fault's place names:
// the segment table, and the load boxes in the order of LoadTexts.
inline constexpr const char* kSegmentTableKey = "segment";
inline constexpr std::array<const char*, 4> kLoadKeys = {"vy", "coordY", "vx", "coordX"};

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
// LoadTexts; and the same places for code, so that whoever shows the fault
// can take the user there.
struct InputPlaces {
  std::function<std::string(int row, int column)> cell;
  std::array<std::string, 4> loads;
  std::function<resmat::Place(int row, int column)> cellPlace;
  std::array<resmat::Place, 4> loadPlaces;
};

// The window's table and boxes: "Linha 3, coluna Xi" ("Row 3, column Xi" in English), "Vy",
// "Coord. Y"; as places, the cell of the table declared under kSegmentTableKey and the boxes
// under kLoadKeys.
InputPlaces TablePlaces();

// A refusal of one text whose place the reader knows: the message names it in
// words, Where() gives it to code, with no need to read the message back.
class PlacedFault : public resmat::InputFault {
 public:
  PlacedFault(const std::string& message, resmat::Place place)
      : InputFault(message), place_(std::move(place)) {}
  const resmat::Place& Where() const { return place_; }

 private:
  resmat::Place place_;
};

// Rows 1..count in reading order (início, fim, Trecho, Xi, Yi, Xf, Yf, pos.,
// Xo, Yo, tipo, e): the first cell that does not convert raises a PlacedFault
// at the cell, its message starting with the cell's place. A "Trecho" outside 1..count or
// repeated (placed at the later of the two), node numbers outside 1..51 and a kind
// other than c or r raise a PlacedFault at their cell; a count outside 0..50 an InputFault.
// Every message is in the user's language. A row's geometry and its nodes go to the slot named by
// its "Trecho". rows.size() must be at least count (missing rows read as
// empty cells).
SectionModel ReadSection(const std::vector<SegmentRow>& rows, int count,
                         const InputPlaces& places = TablePlaces());

// Converted in the order "Calcular" reads them: Vy, Vx, Coord. X, Coord. Y; the
// first that does not convert raises a PlacedFault at its box.
LoadCase ReadLoads(const LoadTexts& texts, const InputPlaces& places = TablePlaces());

}  // namespace thinwall
