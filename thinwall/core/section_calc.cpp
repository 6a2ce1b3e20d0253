#include "thinwall/core/section_calc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_properties.h"
#include "thinwall/core/section_tree.h"
#include "thinwall/core/section_validation.h"
#include "thinwall/core/section_working.h"
#include "thinwall/core/sectorial.h"
#include "thinwall/core/shear_flow.h"

namespace thinwall {

using resmat::CheckFinite;
using resmat::Divide;
using resmat::FormatResult;

namespace {

struct SectorialProducts {
  long double Iwx = 0, Iwy = 0;  // ∫ω(x − XG) dA, ∫ω(y − YG) dA
};

// Sectorial coordinate about the centroid, walked from the tree's root
// (ω = 0 there; the start does not matter, as the first moments about the
// centroid vanish), integrated against x and y in closed form.
// The centroid as a double is off its true place by a rounding, which far
// from the origin leaves first moments of a few digits; taken against the
// mean of ω rather than against its value at the root, they do not count.
SectorialProducts Sectorial(const SectionModel& model, const std::vector<SegmentGeometry>& geometry,
                            const SectionResults& p, const std::vector<long double>& omega,
                            SectionTrace* trace) {
  const long double XG = p.XG, YG = p.YG;

  SectorialProducts out;
  long double area = 0, Iw = 0, Sx = 0, Sy = 0;  // ∫dA, ∫ω dA, ∫(x − XG) dA, ∫(y − YG) dA
  for (std::size_t k = 0; k < model.segments.size(); ++k) {
    const Segment& s = model.segments[k];
    const SegmentGeometry& g = geometry[k];
    const long double ws = omega[s.startNode], t = s.e;
    const long double Iwx = out.Iwx, Iwy = out.Iwy;
    if (s.IsArc()) {
      const long double r = g.radius, u = s.Xo - XG, v = s.Yo - YG;
      const long double a = g.startAngle, b = a + g.span;
      const long double sa = g.sinA, ca = g.cosA, sb = g.sinB, cb = g.cosB;
      // ω(θ) = c0 + r²θ + r·u·sin θ − r·v·cos θ, integrated over θ from a to b
      // against u + r·cos θ and v + r·sin θ.
      const long double c0 = ws - (r * r * a + r * u * sa - r * v * ca);
      const long double I1 = g.span, Is = ca - cb, Ic = sb - sa;
      const long double It = (b * b - a * a) / 2;
      const long double Its = (-b * cb + sb) - (-a * ca + sa);
      const long double Itc = (b * sb + cb) - (a * sa + ca);
      const long double dSin2 = 2 * (sb * cb - sa * ca);  // sin 2b − sin 2a
      const long double Iss = I1 / 2 - dSin2 / 4;
      const long double Icc = I1 / 2 + dSin2 / 4;
      const long double Isc = (sb * sb - sa * sa) / 2;
      out.Iwx += t * r *
                 (c0 * u * I1 + c0 * r * Ic + r * r * u * It + r * r * r * Itc + r * u * u * Is +
                  r * r * u * Isc - r * u * v * Ic - r * r * v * Icc);
      out.Iwy += t * r *
                 (c0 * v * I1 + c0 * r * Is + r * r * v * It + r * r * r * Its + r * u * v * Is +
                  r * r * u * Iss - r * v * v * Ic - r * r * v * Isc);
      area += t * r * I1;
      Iw += t * r * (c0 * I1 + r * r * It + r * u * Is - r * v * Ic);
      Sx += t * r * (u * I1 + r * Ic);
      Sy += t * r * (v * I1 + r * Is);
    } else {
      // ω and the offsets are linear along the segment: exact by the
      // product rule of two linear functions.
      const long double we = omega[s.endNode];
      const long double xs = s.Xi - XG, xe = s.Xf - XG, ys = s.Yi - YG, ye = s.Yf - YG;
      const long double A = t * g.length;
      out.Iwx += A * ((ws * xs + we * xe) / 3 + (ws * xe + we * xs) / 6);
      out.Iwy += A * ((ws * ys + we * ye) / 3 + (ws * ye + we * ys) / 6);
      area += A;
      Iw += A * (ws + we) / 2;
      Sx += A * (xs + xe) / 2;
      Sy += A * (ys + ye) / 2;
    }
    if (trace) {
      trace->Iwx.push_back(static_cast<double>(out.Iwx - Iwx));
      trace->Iwy.push_back(static_cast<double>(out.Iwy - Iwy));
    }
  }
  out.Iwx -= Iw / area * Sx;
  out.Iwy -= Iw / area * Sy;
  return out;
}

// A long double result as the double it is kept in: beyond the double's
// range it is the overflow it would be, not an infinity.
double FiniteDouble(long double x) {
  return static_cast<double>(CheckFinite(static_cast<double>(CheckFinite(x))));
}

// |numerator| / divisor, with the fault a zero divisor or an overflow raises.
double StressOf(double numerator, double divisor) {
  const double value = std::fabs(numerator) / divisor;
  if (divisor == 0 || !std::isfinite(value))
    return static_cast<double>(std::fabs(Divide(std::fabs(numerator), divisor)));
  return std::fabs(value);
}

// What ComputeSection is finding, and from which inputs: an arithmetic fault
// (loads near the end of the double range) is told with both, never as a bare
// overflow.
struct Stage {
  const char* results;
  const char* inputs;
};
constexpr Stage kPropertiesStage{"as propriedades da seção",
                                 "as coordenadas e as espessuras dos trechos"};
constexpr Stage kShearCentreStage{"o centro de cisalhamento",
                                  "as coordenadas e as espessuras dos trechos"};
constexpr Stage kMomentStage{"o momento de torção Mt", "Vy, Vx e as coordenadas das cargas"};
constexpr Stage kStressStage{"as tensões Tf(Vy) e Tf(Vz) nos pontos", "Vy e Vx"};
constexpr Stage kTorsionStage{"as tensões de torção T(tor)", "Mt e as espessuras"};
constexpr Stage kMaximaStage{"os eixos principais, o empenamento e as tensões máximas dos trechos",
                             "Vy, Vx e a seção"};

void ComputeStages(const SectionModel& model, const LoadCase& loads, SectionResults& results,
                   Stage& stage, SectionTrace* trace) {
  results = SectionResults{};
  results.loads = loads;
  std::vector<SegmentGeometry> geometry = GeometryOf(model);
  ValidateSection(model, geometry);
  if (trace) trace->geometry = geometry;
  ComputeProperties(model, geometry, results, trace ? &trace->properties : nullptr);
  stage = kShearCentreStage;

  // Shear centre, Mt and the stresses of the loads.
  const double Iy = results.Iy, Iz = results.Iz, Iyz = results.Iyz;
  const long double delta = static_cast<long double>(Iy) * Iz - static_cast<long double>(Iyz) * Iyz;
  if (!(delta > 1e-12L * Iy * Iz))
    throw resmat::InputFault(resmat::Translate(
        "Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão em uma direção "
        "e o centro de cisalhamento não é definido."));
  const SectionTree tree = WalkSection(model);
  const std::vector<long double> omega =
      SectorialWalk(model, geometry, tree, results.XG, results.YG, {});
  const SectorialProducts w = Sectorial(model, geometry, results, omega, trace);
  if (trace) {
    trace->tree = tree;
    trace->omegaAboutCentroid = omega;
    trace->IwxSum = static_cast<double>(w.Iwx);
    trace->IwySum = static_cast<double>(w.Iwy);
    trace->delta = static_cast<double>(delta);
  }
  // The offsets from the centroid come straight from the sectorial products:
  // taken as a difference of two positions far from the origin they would
  // lose their digits.
  const double ez = FiniteDouble(-(Iz * w.Iwy - Iyz * w.Iwx) / delta);
  const double ey = FiniteDouble(-(Iyz * w.Iwy - Iy * w.Iwx) / delta);
  const long double xS = CheckFinite(static_cast<long double>(results.XG) - ez);
  const long double yS = CheckFinite(static_cast<long double>(results.YG) - ey);
  stage = kMomentStage;
  const double Mt =
      FiniteDouble(std::fabs((loads.coordX - xS) * loads.Vx - (loads.coordY - yS) * loads.Vy));

  results.xS = static_cast<double>(xS);
  results.yS = static_cast<double>(yS);
  results.ez = ez;
  results.ey = ey;
  results.Mt = Mt;
  results.loads = loads;
  results.groupsDone = kGroupShearCentre;

  stage = kStressStage;
  const ShearFlowField field(model, results, geometry, tree);
  const int n = model.segmentCount;
  if (trace)
    for (int k = 1; k <= n; ++k) {
      trace->atStart.push_back(field.AtStart(k));
      trace->atEnd.push_back(field.AtEnd(k));
    }
  std::vector<StressRow> rows;
  rows.reserve(static_cast<std::size_t>(2 * n));
  for (int k = 1; k <= n; ++k) {
    const Segment& s = model.segments[k - 1];
    for (const double f : {0.0, 1.0}) {
      if (f == 1.0 && k == n) break;  // the last segment's end has no row
      StressRow row;
      row.node = f == 0.0 ? s.startNode : s.endNode;
      row.tauVy = StressOf(field.Flow(k, f, loads.Vy, 0), s.e);
      row.tauVz = StressOf(field.Flow(k, f, 0, loads.Vx), s.e);
      rows.push_back(row);
    }
  }
  stage = kTorsionStage;
  // Rows 2k - 2 and 2k - 1 (from 0) belong to segment k.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    StressRow& row = rows[i];
    const Segment& s = model.segments[i / 2];
    row.tauTorsion = StressOf(Mt * s.e, results.It);
  }
  results.rows = std::move(rows);
  results.groupsDone = kGroupStresses;

  stage = kMaximaStage;
  // Principal axes, warping and where each segment's shear stress peaks.
  const PrincipalAxes axes = PrincipalAxesOf(results.Iy, results.Iz, results.IyzUnzeroed);
  Warping warping =
      WarpingOf(model, geometry, tree, results, omega, trace ? &trace->warping : nullptr);
  std::vector<SegmentMaximum> maxima;
  maxima.reserve(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) {
    const Segment& s = model.segments[k - 1];
    const double length = geometry[k - 1].length;
    SegmentMaximum m;
    const auto [vy, vz, both] = field.PeaksOf(k, loads.Vy, loads.Vx);
    m.tauVy = StressOf(vy.flow, s.e);
    m.posVy = vy.f * length;
    m.tauVz = StressOf(vz.flow, s.e);
    m.posVz = vz.f * length;
    m.tau = StressOf(both.flow, s.e);
    m.pos = both.f * length;
    maxima.push_back(m);
  }
  results.I1 = axes.I1;
  results.I2 = axes.I2;
  results.alpha = axes.alpha;
  results.Cw = warping.Cw;
  results.omega = std::move(warping.omega);
  results.maxima = std::move(maxima);
  results.groupsDone = kGroupWarping;
}

}  // namespace

void ComputeSection(const SectionModel& model, const LoadCase& loads, SectionResults& results,
                    SectionTrace* trace) {
  Stage stage = kPropertiesStage;
  try {
    ComputeStages(model, loads, results, stage, trace);
  } catch (const resmat::MathFault& fault) {
    throw resmat::InputFault(
        resmat::Translate("Não foi possível calcular %1 a partir de %2: %3",
                          {resmat::Translate(stage.results), resmat::Translate(stage.inputs),
                           std::string(fault.what())}));
  }
}

namespace {

// Runs `calculate`, which fills out.model and out.section as it goes; its
// fault stops `out`, with the place it carries. The texts are made from what
// was reached either way.
// The working, when asked, is built from what was reached either way: after
// a fault it holds the steps reached, then the fault.
template <typename F>
SectionCalculation CalculateGuarded(const resmat::Detail& detail, F&& calculate) {
  SectionCalculation out;
  SectionTrace trace;
  SectionTrace* kept = detail.working ? &trace : nullptr;
  std::optional<std::pair<std::string, resmat::Place>> fault;
  try {
    calculate(out, kept);
  } catch (const PlacedFault& f) {
    fault.emplace(f.what(), f.Where());
  } catch (const resmat::Fault& f) {
    fault.emplace(f.what(), resmat::Place{});
  }
  out.results = SectionTexts(out.section, detail);
  if (detail.working) {
    out.working.emplace();
    AddSectionSteps(*out.working, out.model, out.section, trace);
  }
  if (fault) out.Stop(std::move(fault->first), std::move(fault->second));
  return out;
}

void CalculateInto(SectionCalculation& out, const LoadTexts& loadTexts,
                   const std::vector<SegmentRow>& rows, int count, const InputPlaces& places,
                   SectionTrace* trace) {
  const LoadCase loads = ReadLoads(loadTexts, places);
  out.model = ReadSection(rows, count, places);
  ComputeSection(out.model, loads, out.section, trace);
}

}  // namespace

SectionCalculation Calculate(const LoadTexts& loads, const std::vector<SegmentRow>& rows, int count,
                             const resmat::Detail& detail, const InputPlaces& places) {
  return CalculateGuarded(detail, [&](SectionCalculation& out, SectionTrace* trace) {
    CalculateInto(out, loads, rows, count, places, trace);
  });
}

SectionCalculation CalculateFile(const std::string& path, const resmat::Detail& detail) {
  return CalculateGuarded(detail, [&](SectionCalculation& out, SectionTrace* trace) {
    const SectionFile file = ReadSectionFile(path);
    const int count = CountValue(file.countText);
    // The file's own line numbers name a value that does not convert.
    CalculateInto(out, file.loads, file.rows, count, FilePlaces(count), trace);
  });
}

double TorqueScale(const SectionResults& r, const ShownScales& scales) {
  // Mt is the loads' moment about the shear centre: noise beside their
  // moments about points of the section's size and their own lines.
  const double arm =
      scales.length + std::fabs(r.loads.coordX - r.xS) + std::fabs(r.loads.coordY - r.yS);
  return (std::fabs(r.loads.Vx) + std::fabs(r.loads.Vy)) * arm;
}

ShownScales ScalesOf(const SectionResults& r) {
  ShownScales scales;
  if (r.area > 0) scales.length = std::sqrt((r.Iy + r.Iz) / r.area);
  scales.omega = scales.length * scales.length;
  for (const StressRow& row : r.rows)
    scales.stress = std::max({scales.stress, row.tauVy, row.tauVz, row.tauTorsion});
  for (const SegmentMaximum& m : r.maxima)
    scales.stress = std::max({scales.stress, m.tauVy, m.tauVz, m.tau});
  return scales;
}

std::array<std::string, 4> RowTexts(const StressRow& row, const ShownScales& scales) {
  return {resmat::IntToStr(row.node), FormatResult(row.tauVy, scales.stress),
          FormatResult(row.tauVz, scales.stress), FormatResult(row.tauTorsion, scales.stress)};
}

std::array<std::string, 2> OmegaTexts(const NodeOmega& w, const ShownScales& scales) {
  return {resmat::IntToStr(w.node), FormatResult(w.omega, scales.omega)};
}

std::array<std::string, 7> MaximumTexts(int segment, const SegmentMaximum& m,
                                        const ShownScales& scales) {
  return {resmat::IntToStr(segment),
          FormatResult(m.tauVy, scales.stress),
          FormatResult(m.posVy, scales.length),
          FormatResult(m.tauVz, scales.stress),
          FormatResult(m.posVz, scales.length),
          FormatResult(m.tau, scales.stress),
          FormatResult(m.pos, scales.length)};
}

std::vector<std::string> RowCells(const std::string& text) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(text.substr(start, tab - start));
  cells.push_back(text.substr(start));
  return cells;
}

resmat::ResultTexts SectionTexts(const SectionResults& r, const resmat::Detail& detail) {
  resmat::ResultTexts texts;
  if (r.groupsDone < kGroupProperties) return texts;
  const bool shown = detail.texts;
  const ShownScales scales = ScalesOf(r);
  const double moments = r.Iy + r.Iz;
  const auto scalar = [&](const char* key, double value, double scale) {
    texts.push_back({key, shown ? FormatResult(value, scale) : std::string(), value});
  };
  // The rows of a table: one text of tab-separated cells, no number of its own.
  const auto line = [&](const char* key, const auto& cells) {
    std::string text;
    if (shown)
      for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cells[i];
    texts.push_back({key, std::move(text)});
  };
  for (const auto& [key, value, scale] : {std::tuple{"area", r.area, r.area},
                                          {"YG", r.YG, scales.length},
                                          {"XG", r.XG, scales.length},
                                          {"Iy", r.Iy, moments},
                                          {"Iz", r.Iz, moments},
                                          {"Iyz", r.Iyz, moments},
                                          {"It", r.It, r.It},
                                          {"imin", r.imin, scales.length}})
    scalar(key, value, scale);
  if (r.groupsDone < kGroupShearCentre) return texts;
  const double torque = TorqueScale(r, scales);
  for (const auto& [key, value, scale] :
       {std::tuple{"Mt", r.Mt, torque}, {"ez", r.ez, scales.length}, {"ey", r.ey, scales.length}})
    scalar(key, value, scale);
  if (r.groupsDone < kGroupStresses) return texts;
  for (const StressRow& row : r.rows)
    line("row", shown ? RowTexts(row, scales) : std::array<std::string, 4>{});
  if (r.groupsDone < kGroupWarping) return texts;
  for (const auto& [key, value, scale] : {std::tuple{"I1", r.I1, moments},
                                          {"I2", r.I2, moments},
                                          {"alfa", r.alpha, 90.0},
                                          {"Cw", r.Cw, moments * scales.omega}})
    scalar(key, value, scale);
  for (const NodeOmega& w : r.omega)
    line("omega", shown ? OmegaTexts(w, scales) : std::array<std::string, 2>{});
  for (std::size_t k = 0; k < r.maxima.size(); ++k)
    line("max", shown ? MaximumTexts(static_cast<int>(k) + 1, r.maxima[k], scales)
                      : std::array<std::string, 7>{});
  return texts;
}

}  // namespace thinwall
