#include "thinwall/core/section_table.h"

#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace thinwall {

using resmat::InputFault;
using resmat::IntToStr;
using resmat::StrToFloat;
using resmat::StrToInt;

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

int CountValue(const std::string& countText) {
  try {
    return StrToInt(countText);
  } catch (const resmat::ConversionFault&) {
    return 0;  // the count box's minimum
  }
}

namespace {

void CheckCount(int count) {
  if (count < 0 || count > kMaxSegments)
    throw InputFault("O número de trechos deve estar entre 0 e " + IntToStr(kMaxSegments) +
                     " (recebido: " + IntToStr(count) + ").");
}

int ReadNode(const std::string& text, int row) {
  const int node = StrToInt(text);
  if (node < 1 || node > kMaxNode)
    throw InputFault("Linha " + IntToStr(row) + ": o ponto " + IntToStr(node) +
                     " está fora do intervalo de 1 a " + IntToStr(kMaxNode) + ".");
  return node;
}

}  // namespace

SectionModel ReadSection(const std::vector<SegmentRow>& rows, int count) {
  CheckCount(count);
  SectionModel model;
  model.segmentCount = count;
  model.segments.assign(static_cast<std::size_t>(count), Segment{});
  std::vector<int> rowOfSlot(static_cast<std::size_t>(count), 0);
  static const SegmentRow kEmptyRow{};
  for (int j = 1; j <= count; ++j) {
    const auto& c = j <= static_cast<int>(rows.size()) ? rows[j - 1].cells : kEmptyRow.cells;
    const int startNode = ReadNode(c[1], j);
    const int endNode = ReadNode(c[2], j);
    const int k = StrToInt(c[0]);
    if (k < 1 || k > count)
      throw InputFault("Linha " + IntToStr(j) + ": o número do trecho (" + IntToStr(k) +
                       ") deve estar entre 1 e " + IntToStr(count) + ".");
    if (rowOfSlot[k - 1] != 0)
      throw InputFault("O trecho " + IntToStr(k) + " aparece nas linhas " +
                       IntToStr(rowOfSlot[k - 1]) + " e " + IntToStr(j) + ".");
    rowOfSlot[k - 1] = j;
    Segment& s = model.segments[k - 1];
    s.startNode = startNode;
    s.endNode = endNode;
    s.Xi = StrToFloat(c[3]);
    s.Yi = StrToFloat(c[4]);
    s.Xf = StrToFloat(c[5]);
    s.Yf = StrToFloat(c[6]);
    s.pos = c[7];
    s.Xo = StrToFloat(c[8]);
    s.Yo = StrToFloat(c[9]);
    s.tipo = c[10];
    s.e = StrToFloat(c[11]);
  }
  return model;
}

LoadCase ReadLoads(const LoadTexts& texts) {
  LoadCase loads;
  loads.Vy = StrToFloat(texts.vy);
  loads.Vx = StrToFloat(texts.vx);
  loads.coordX = StrToFloat(texts.coordX);
  loads.coordY = StrToFloat(texts.coordY);
  return loads;
}

}  // namespace thinwall
