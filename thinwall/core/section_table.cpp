/*
 * Reads the texts of the segment table and the four load boxes into a SectionModel and a LoadCase.
 * The first text that does not read is refused with a PlacedFault: its message names the place in
 * words, and Where() gives that place to code. InputPlaces supplies both namings, and TablePlaces
 * builds those of the window. Each cell is first converted without building any place name. Only
 * when that fails is it read again under its name, so the message carries the cell's words. The
 * example rows, count and loads give the window its starting data.
 */
#include "thinwall/core/section_table.h"

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace thinwall {

using resmat::InputFault;
using resmat::IntToStr;
using resmat::ReadInteger;
using resmat::ReadNumber;
using resmat::StrToInt;

// The column index picks the heading from kSegmentCaptions, so it must be in 0..11. The four load
// names and both kinds of place follow the order of LoadTexts.
InputPlaces TablePlaces() {
  return {
      [](int row, int column) {
        return resmat::Translate(
            "Linha %1 da tabela, coluna %2",
            {IntToStr(row),
             resmat::Translate(kSegmentCaptions[static_cast<std::size_t>(column)].c_str())});
      },
      // The captions without the blank that spaces "Coord.  Y" out in the window.
      {"Vy", "Coord. Y", "Vx", "Coord. X"},
      [](int row, int column) { return resmat::Place::TableCell(row, column, kSegmentTableKey); },
      {resmat::Place::Box(kLoadKeys[0]), resmat::Place::Box(kLoadKeys[1]),
       resmat::Place::Box(kLoadKeys[2]), resmat::Place::Box(kLoadKeys[3])}};
}

std::vector<SegmentRow> ExampleRows() {
  return {
      SegmentRow{{"1", "1", "2", "0", "0", "10", "10", "s", "0", "10", "c", "1"}},
      SegmentRow{{"2", "2", "3", "10", "10", "0", "20", "n", "0", "10", "c", "1"}},
  };
}

std::string ExampleCountText() { return "2"; }

LoadTexts ExampleLoads() {
  return LoadTexts{resmat::LocalizeDefault("1"), resmat::LocalizeDefault("10"),
                   resmat::LocalizeDefault("1"), resmat::LocalizeDefault("10")};
}

// Text that is not an integer, an empty box included, counts as 0.
int CountValue(const std::string& countText) {
  try {
    return StrToInt(countText);
  } catch (const resmat::ConversionFault&) {
    return 0;  // the count box's minimum
  }
}

namespace {

// Both ends pass: 0 and kMaxSegments are allowed. The fault carries no place, since the count is
// not a table cell.
void CheckCount(int count) {
  if (count < 0 || count > kMaxSegments)
    throw InputFault(
        resmat::Translate("O número de trechos deve estar entre 0 e %1 (recebido: %2).",
                          {IntToStr(kMaxSegments), IntToStr(count)}));
}

resmat::Place CellPlace(const InputPlaces& places, int row, int column) {
  // An empty Place when places has no cellPlace function.
  return places.cellPlace ? places.cellPlace(row, column) : resmat::Place{};
}

// The refusal of one cell's text.
[[noreturn]] void RefuseCell(const InputPlaces& places, int row, int column,
                             const std::string& message) {
  throw PlacedFault(message, CellPlace(places, row, column));
}

// A cell's value; its place is named only in the message of a text that does
// not convert, so that a table that reads well builds no place names.
double CellNumber(const InputPlaces& places, int row, int column, const std::string& text) {
  // The first try builds no place name. If it fails, ReadNumber reads the text again under the
  // cell's name, and its fault becomes a PlacedFault at the cell.
  try {
    return resmat::StrToFloat(text);
  } catch (const resmat::ConversionFault&) {
  }
  try {
    return ReadNumber(places.cell(row, column), text);
  } catch (const resmat::ConversionFault& fault) {
    RefuseCell(places, row, column, fault.what());
  }
}

int CellInteger(const InputPlaces& places, int row, int column, const std::string& text) {
  // The same two tries as CellNumber, for integers.
  try {
    return StrToInt(text);
  } catch (const resmat::ConversionFault&) {
  }
  try {
    return ReadInteger(places.cell(row, column), text);
  } catch (const resmat::ConversionFault& fault) {
    RefuseCell(places, row, column, fault.what());
  }
}

int ReadNode(const InputPlaces& places, int row, int column, const std::string& text) {
  const int node = CellInteger(places, row, column, text);
  // Node numbers from 1 to kMaxNode are accepted, both ends included.
  if (node < 1 || node > kMaxNode)
    RefuseCell(places, row, column,
               resmat::Translate("%1: o ponto %2 está fora do intervalo de 1 a %3.",
                                 {places.cell(row, column), IntToStr(node), IntToStr(kMaxNode)}));
  return node;
}

// "c" or "C" an arc, "r" or "R" straight, blanks around them ignored: any
// other text is refused, since a mistyped kind would otherwise be drawn one way
// and computed another.
bool ReadKind(const InputPlaces& places, int row, int column, const std::string& text) {
  // Trims blanks and tabs at both ends, so "  C\t" reads as an arc. An all-blank text makes first
  // npos and is read as empty. The refusal quotes the text untrimmed.
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string kind = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  if (kind == "c" || kind == "C") return true;
  if (kind == "r" || kind == "R") return false;
  if (kind.empty())
    RefuseCell(places, row, column,
               resmat::Translate("%1: está vazia; escreva 'c' (arco) ou 'r' (reta).",
                                 {places.cell(row, column)}));
  RefuseCell(places, row, column,
             resmat::Translate("%1: '%2' não é 'c' (arco) nem 'r' (reta).",
                               {places.cell(row, column), text}));
}

}  // namespace

SectionModel ReadSection(const std::vector<SegmentRow>& rows, int count,
                         const InputPlaces& places) {
  CheckCount(count);
  SectionModel model;
  model.segmentCount = count;
  model.segments.assign(static_cast<std::size_t>(count), Segment{});
  // The row (counted from 1) that filled each slot, or 0 while none has. With count rows each
  // naming a distinct Trecho in 1..count, every slot ends up filled exactly once.
  std::vector<int> rowOfSlot(static_cast<std::size_t>(count), 0);
  static const SegmentRow kEmptyRow{};
  for (int j = 1; j <= count; ++j) {
    // Rows past the end of rows are read from an empty row, so the count, not rows.size(), sets
    // how many rows are read.
    const auto& c = j <= static_cast<int>(rows.size()) ? rows[j - 1].cells : kEmptyRow.cells;
    const auto number = [&](int column) { return CellNumber(places, j, column, c[column]); };
    // Nodes are read before the Trecho number, so a row's bad node is refused before its bad
    // number.
    const int startNode = ReadNode(places, j, 1, c[1]);
    const int endNode = ReadNode(places, j, 2, c[2]);
    const int k = CellInteger(places, j, 0, c[0]);
    if (k < 1 || k > count)
      RefuseCell(places, j, 0,
                 resmat::Translate("%1: o número do trecho (%2) deve estar entre 1 e %3.",
                                   {places.cell(j, 0), IntToStr(k), IntToStr(count)}));
    // The later of the two rows is the one to correct: the first was read as
    // the segment.
    if (rowOfSlot[k - 1] != 0)
      RefuseCell(
          places, j, 0,
          resmat::Translate("O trecho %1 aparece duas vezes: %2 e %3.",
                            {IntToStr(k), places.cell(rowOfSlot[k - 1], 0), places.cell(j, 0)}));
    rowOfSlot[k - 1] = j;
    Segment& s = model.segments[k - 1];
    s.startNode = startNode;
    s.endNode = endNode;
    s.Xi = number(3);
    s.Yi = number(4);
    s.Xf = number(5);
    s.Yf = number(6);
    // The pos. cell is kept as typed, unconverted.
    s.pos = c[7];
    s.Xo = number(8);
    s.Yo = number(9);
    s.arc = ReadKind(places, j, 10, c[10]);
    s.e = number(11);
  }
  return model;
}

LoadCase ReadLoads(const LoadTexts& texts, const InputPlaces& places) {
  // The indices follow LoadTexts' order (0 vy, 1 coordY, 2 vx, 3 coordX). Each message and place
  // therefore match the right box, even though the reads run in another order.
  const auto read = [&places](std::size_t i, const std::string& text) {
    try {
      return ReadNumber(places.loads[i], text);
    } catch (const resmat::ConversionFault& fault) {
      throw PlacedFault(fault.what(), places.loadPlaces[i]);
    }
  };
  LoadCase loads;
  // Vy, Vx, Coord. X, then Coord. Y: this order decides which fault is raised when several boxes
  // are wrong.
  loads.Vy = read(0, texts.vy);
  loads.Vx = read(2, texts.vx);
  loads.coordX = read(3, texts.coordX);
  loads.coordY = read(1, texts.coordY);
  return loads;
}

}  // namespace thinwall
