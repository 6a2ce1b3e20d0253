/*
 * Checks a section model before calculation and throws an InputFault with a translated message
 * naming the first problem found. The checks run in a fixed order: node numbers in range,
 * thicknesses, coordinate and thickness magnitudes, overall size, each segment's shape, one point
 * per node number, and finally one open piece. The section's size is derived once from its extent.
 * It scales the zero-length, zero-radius and coincidence tolerances, so it must be finite and
 * representable before the shape and node checks run.
 */
#include "thinwall/core/section_validation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace thinwall {

using resmat::InputFault;
using resmat::IntToStr;
using resmat::Translate;

namespace {

constexpr double kRelativeTolerance = 1e-3;  // 0.1 %

// The largest extent of the section: the diagonal of the box around its end
// points, or an arc's diameter when that is larger.
double SectionSize(const SectionModel& model, const std::vector<SegmentGeometry>& geometry) {
  // Starting the bounds at ±infinity lets the first segment set them; diameter starts at 0 so
  // straight-only sections use the box alone.
  double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY, diameter = 0;
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    xMin = std::min({xMin, s.Xi, s.Xf});
    xMax = std::max({xMax, s.Xi, s.Xf});
    yMin = std::min({yMin, s.Yi, s.Yf});
    yMax = std::max({yMax, s.Yi, s.Yf});
    if (s.IsArc()) diameter = std::max(diameter, 2 * geometry[k].radius);
  }
  // Ends spanning 3 across and 4 up give a size of 5; an arc of radius 10 inside that box would
  // make the size 20.
  return std::max(std::hypot(xMax - xMin, yMax - yMin), diameter);
}

// A wall's thickness multiplies its area and its moments: zero or a negative
// value would give a section without stiffness or with negative area.
void CheckThicknesses(const SectionModel& model) {
  for (std::size_t i = 0; i < model.segments.size(); ++i) {
    const double e = model.segments[i].e;
    // isfinite also turns away NaN, which reaches the third message because NaN == 0 and NaN < 0
    // are both false.
    if (std::isfinite(e) && e > 0) continue;
    const char* what =
        e == 0  ? "O trecho %1 tem espessura nula: a espessura deve ser um número positivo."
        : e < 0 ? "O trecho %1 tem espessura negativa: a espessura deve ser um número positivo."
                : "O trecho %1 tem espessura inválida: a espessura deve ser um número positivo.";
    // Segments are numbered from 1 in every message.
    throw InputFault(Translate(what, {IntToStr(static_cast<long long>(i) + 1)}));
  }
}

// What the calculation can carry: moments go up to the fifth power of a
// length (the warping constant), so lengths beyond 1e30 or below 1e-30 would
// leave the double range on the way, and show up as overflows or as a
// section that looks like one line.
constexpr double kLargestLength = 1e30, kSmallestLength = 1e-30;

std::string Scientific(double value) { return resmat::FormatFloat("0.000E+00", value); }

void CheckMagnitudes(const SectionModel& model) {
  for (std::size_t i = 0; i < model.segments.size(); ++i) {
    const Segment& s = model.segments[i];
    const std::string k = IntToStr(static_cast<long long>(i) + 1);
    const std::pair<const char*, double> coordinates[] = {{"Xi", s.Xi}, {"Yi", s.Yi}, {"Xf", s.Xf},
                                                          {"Yf", s.Yf}, {"Xo", s.Xo}, {"Yo", s.Yo}};
    // A straight segment's centre is not read.
    const std::size_t read = s.IsArc() ? 6 : 4;
    for (std::size_t c = 0; c < read; ++c) {
      const auto& [name, value] = coordinates[c];
      if (std::fabs(value) > kLargestLength)
        throw InputFault(Translate(
            "O trecho %1 tem %2 = %3: o cálculo só comporta coordenadas de até %4 em valor "
            "absoluto.",
            {k, name, Scientific(value), Scientific(kLargestLength)}));
    }
    // Thickness was already known to be positive and finite here; this bounds it to the range the
    // moments can carry.
    if (s.e > kLargestLength || s.e < kSmallestLength)
      throw InputFault(
          Translate("O trecho %1 tem espessura %2: o cálculo só comporta espessuras de %3 a %4.",
                    {k, Scientific(s.e), Scientific(kSmallestLength), Scientific(kLargestLength)}));
  }
}

void CheckSegmentShapes(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                        double size) {
  for (std::size_t i = 0; i < model.segments.size(); ++i) {
    const Segment& s = model.segments[i];
    const int k = static_cast<int>(i) + 1;
    if (s.IsArc()) {
      const SegmentGeometry& arc = geometry[i];
      // Each test is written negated so that NaN fails too. With a size of 100, the radius must
      // exceed 1e-10.
      if (!(arc.radius > 1e-12 * size))
        throw InputFault(Translate(
            "O trecho %1 é um arco de raio nulo: o início coincide com o centro.", {IntToStr(k)}));
      const double endRadius = std::hypot(s.Xf - s.Xo, s.Yf - s.Yo);
      // The end must lie within 0.1 % of the start's radius: for a radius of 50, an end radius
      // between 49.95 and 50.05 passes.
      if (!(std::fabs(endRadius - arc.radius) <= kRelativeTolerance * arc.radius))
        throw InputFault(Translate(
            "O trecho %1 é um arco cujo ponto final não está sobre o círculo: a distância do fim "
            "ao centro difere do raio.",
            {IntToStr(k)}));
      // radius times span is the arc's length, so this catches start and end in the same direction
      // from the centre.
      if (!(arc.radius * arc.span > 1e-12 * size))
        throw InputFault(Translate(
            "O trecho %1 é um arco de comprimento nulo: início e fim na mesma direção a partir "
            "do centro.",
            {IntToStr(k)}));
    } else {
      // With size 0 (every point the same), the tolerance is 0 and any zero length is refused
      // here.
      if (!(geometry[i].length > 1e-12 * size))
        throw InputFault(
            Translate("O trecho %1 tem comprimento nulo: início e fim coincidem.", {IntToStr(k)}));
    }
  }
}

// Every node number names one point.
void CheckNodePoints(const SectionModel& model, double size) {
  struct Seen {
    int segment = 0;
    double x = 0, y = 0;
  };
  // Indexed by node number; segment 0 marks a node not yet seen, since segments are counted from
  // 1.
  std::vector<Seen> first(kMaxNode + 1);
  auto visit = [&](int node, double x, double y, int k) {
    Seen& seen = first[node];
    if (seen.segment == 0) {
      seen = Seen{k, x, y};
    } else if (std::hypot(x - seen.x, y - seen.y) > kRelativeTolerance * size) {
      throw InputFault(Translate("O ponto %1 tem coordenadas diferentes nos trechos %2 e %3.",
                                 {IntToStr(node), IntToStr(seen.segment), IntToStr(k)}));
    }
  };
  for (std::size_t i = 0; i < model.segments.size(); ++i) {
    const Segment& s = model.segments[i];
    const int k = static_cast<int>(i) + 1;
    visit(s.startNode, s.Xi, s.Yi, k);
    visit(s.endNode, s.Xf, s.Yf, k);
  }
}

// Open and in one piece: n segments joining n + 1 nodes without a loop.
void CheckOneOpenPiece(const SectionModel& model) {
  // Union–find over node numbers: each node starts as its own root, and find halves the path as it
  // climbs.
  std::vector<int> root(kMaxNode + 1);
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int node) {
    while (root[node] != node) node = root[node] = root[root[node]];
    return node;
  };
  std::vector<bool> used(kMaxNode + 1, false);
  for (std::size_t i = 0; i < model.segments.size(); ++i) {
    const Segment& s = model.segments[i];
    used[s.startNode] = used[s.endNode] = true;
    const int a = find(s.startNode), b = find(s.endNode);
    // Both ends are already in one piece, so this segment would close a loop.
    if (a == b)
      throw InputFault(Translate(
          "O trecho %1 fecha um contorno: só seções abertas (sem células fechadas) são calculadas.",
          {IntToStr(static_cast<long long>(i) + 1)}));
    // Joins the two pieces.
    root[a] = b;
  }
  int pieces = 0;
  // Counts the roots among the nodes that some segment uses; unused node numbers are not pieces.
  for (int node = 1; node <= kMaxNode; ++node)
    if (used[node] && find(node) == node) ++pieces;
  if (pieces > 1)
    throw InputFault(Translate(
        "Os trechos não formam uma peça única: a seção tem %1 partes sem ponto em comum (os "
        "trechos se ligam pelos números dos pontos).",
        {IntToStr(pieces)}));
}

}  // namespace

// The node range check comes first because the later checks index vectors of kMaxNode + 1 entries
// by node number.
void ValidateSection(const SectionModel& model, const std::vector<SegmentGeometry>& geometry) {
  if (model.segments.empty())
    throw InputFault(Translate("Não há trechos para calcular: o número de trechos é 0."));
  for (std::size_t i = 0; i < model.segments.size(); ++i)
    for (int node : {model.segments[i].startNode, model.segments[i].endNode})
      if (node < 1 || node > kMaxNode)
        throw InputFault(Translate(
            "O trecho %1 tem o ponto %2, fora do intervalo de 1 a %3.",
            {IntToStr(static_cast<long long>(i) + 1), IntToStr(node), IntToStr(kMaxNode)}));
  CheckThicknesses(model);
  CheckMagnitudes(model);
  const double size = SectionSize(model, geometry);
  // A size that overflowed would make every relative tolerance below meaningless.
  if (!std::isfinite(size))
    throw InputFault(Translate("As coordenadas da seção são grandes demais para o cálculo."));
  // A section of no size at all is told segment by segment below.
  if (size > 0 && size < kSmallestLength)
    throw InputFault(Translate(
        "A seção mede %1 de um extremo ao outro: o cálculo só comporta seções a partir de %2.",
        {Scientific(size), Scientific(kSmallestLength)}));
  CheckSegmentShapes(model, geometry, size);
  CheckNodePoints(model, size);
  CheckOneOpenPiece(model);
}

}  // namespace thinwall
