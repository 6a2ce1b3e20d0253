// The standard sections built from their dimensions, calculated as any table
// is, against the closed forms of thin-walled theory:
// - channel, equal flanges and web thickness t: shear centre e = 3b²/(h + 6b)
//   beyond the web; Cw = t·b³·h²·(3b + 2h) / (12·(6b + h));
// - I with flanges b1 (bottom) and b2 (top): shear centre h·I2/(I1 + I2) from
//   the bottom flange, Ii = t·bi³/12; Cw = h²·I1·I2/(I1 + I2), which is
//   t·h²·b³/24 for equal flanges;
// - Z: shear centre at the centroid, Cw = t·b³·h²·(b + 2h) / (12·(2b + h));
// - angle and tee: shear centre where the walls meet (the corner, the
//   flange–web junction), Cw = 0;
// - slit thin tube of radius R: shear centre 2R from the centre, opposite the
//   slit, Cw = t·R⁵·(2π³/3 − 4π);
// - semicircle: shear centre 4R/π from the centre, Cw = t·R⁵·(π³/12 − 8/π)
//   (ω about that pole is R²(u − (4/π)·sin u) over u in (−π/2, π/2)).
// Sources: the standard tables of open thin-walled sections (shear centre and
// warping constant by the sectorial method).
#include "thinwall/core/section_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"

namespace thinwall {
namespace {

constexpr double kPi = std::numbers::pi;

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::SetLanguage(resmat::Language::Portuguese);
  }
  void TearDown() override {
    resmat::SetDecimalSeparator('.');
    resmat::SetLanguage(resmat::Language::Portuguese);
  }
};

const SectionTemplate& Shape(const std::string& name) {
  const SectionTemplate* shape = FindTemplate(name);
  if (!shape) throw std::runtime_error("no template " + name);
  return *shape;
}

// The template's table calculated as "Calcular" calculates the window's.
SectionCalculation Calculated(const SectionFile& file) {
  return Calculate(file.loads, file.rows, CountValue(file.countText));
}

SectionCalculation Built(const std::string& name, const TemplateTexts& texts) {
  return Calculated(BuildTemplate(Shape(name), texts));
}

std::string Text(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// What a closed form gives for a section: its shear centre and Cw.
struct ShearCentre {
  double xS = 0, yS = 0, Cw = 0;
};

struct ClosedFormCase {
  const char* name;
  TemplateTexts texts;
  std::function<ShearCentre(const std::map<std::string, double>&)> expected;
};

ShearCentre Channel(const std::map<std::string, double>& d) {
  const double h = d.at("h"), b = d.at("b"), t = d.at("t");
  return {-3 * b * b / (h + 6 * b), h / 2,
          t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h))};
}

ShearCentre IBeam(const std::map<std::string, double>& d) {
  const double h = d.at("h"), t = d.at("t");
  const double b1 = d.count("b") ? d.at("b") : d.at("b1");
  const double b2 = d.count("b") ? d.at("b") : d.at("b2");
  const double I1 = t * b1 * b1 * b1 / 12, I2 = t * b2 * b2 * b2 / 12;
  return {0, h * I2 / (I1 + I2), h * h * I1 * I2 / (I1 + I2)};
}

ShearCentre ZSection(const std::map<std::string, double>& d) {
  const double h = d.at("h"), b = d.at("b"), t = d.at("t");
  return {0, h / 2, t * b * b * b * h * h * (b + 2 * h) / (12 * (2 * b + h))};
}

ShearCentre SlitTube(const std::map<std::string, double>& d) {
  const double R = d.at("d") / 2, t = d.at("t");
  return {R - 2 * R, R, t * std::pow(R, 5) * (2 * kPi * kPi * kPi / 3 - 4 * kPi)};
}

ShearCentre Semicircle(const std::map<std::string, double>& d) {
  const double R = d.at("d") / 2, t = d.at("t");
  return {R - 4 * R / kPi, R, t * std::pow(R, 5) * (kPi * kPi * kPi / 12 - 8 / kPi)};
}

std::map<std::string, double> Numbers(const TemplateTexts& texts) {
  std::map<std::string, double> out;
  for (const auto& [key, text] : texts) out[key] = std::stod(text);
  return out;
}

void ExpectShearCentre(const std::string& name, const TemplateTexts& texts,
                       const ShearCentre& expected) {
  const SectionCalculation c = Built(name, texts);
  ASSERT_TRUE(c.Finished()) << name << ": " << c.fault;
  const SectionResults& r = c.section;
  const double size = std::sqrt((r.Iy + r.Iz) / r.area);
  EXPECT_NEAR(r.xS, expected.xS, 1e-9 * size) << name;
  EXPECT_NEAR(r.yS, expected.yS, 1e-9 * size) << name;
  EXPECT_NEAR(r.Cw, expected.Cw, 1e-9 * r.area * std::pow(size, 4)) << name;
}

TEST_F(TemplateTest, ShearCentreAndWarpingMatchClosedForms) {
  const std::vector<ClosedFormCase> cases = {
      {"channel", {{"h", "20"}, {"b", "10"}, {"t", "1"}}, Channel},
      {"channel", {{"h", "300"}, {"b", "90"}, {"t", "3.5"}}, Channel},
      {"i", {{"h", "200"}, {"b", "100"}, {"t", "8"}}, IBeam},
      {"i", {{"h", "200"}, {"b1", "150"}, {"b2", "80"}, {"t", "5"}}, IBeam},
      {"i", {{"h", "120"}, {"b1", "40"}, {"b2", "90"}, {"t", "2"}}, IBeam},
      {"z", {{"h", "200"}, {"b", "75"}, {"t", "6"}}, ZSection},
      {"lipped-z",
       {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}},
       [](const auto& d) {
         return ShearCentre{0, d.at("h") / 2, -1};
       }},
      {"lipped-z",
       {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", "5"}},
       [](const auto& d) {
         return ShearCentre{0, d.at("h") / 2, -1};
       }},
      {"angle",
       {{"h", "100"}, {"b", "60"}, {"t", "8"}},
       [](const auto&) {
         return ShearCentre{0, 0, 0};
       }},
      {"tee",
       {{"h", "150"}, {"b", "120"}, {"t", "10"}},
       [](const auto& d) {
         return ShearCentre{0, d.at("h"), 0};
       }},
      {"slit-tube", {{"d", "100"}, {"t", "2"}}, SlitTube},
      {"slit-tube", {{"d", "7"}, {"t", "0.1"}}, SlitTube},
      {"semicircle", {{"d", "100"}, {"t", "2"}}, Semicircle},
  };
  for (const ClosedFormCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShearCentre expected = c.expected(Numbers(c.texts));
    if (expected.Cw < 0) {
      // No closed form for Cw here: only the shear centre is checked.
      const SectionCalculation calculated = Built(c.name, c.texts);
      ASSERT_TRUE(calculated.Finished()) << calculated.fault;
      expected.Cw = calculated.section.Cw;
    }
    ExpectShearCentre(c.name, c.texts, expected);
  }
}

// The second moment about the axis through the centroid at `degrees` from X.
double AboutAxis(const SectionResults& r, double degrees) {
  const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  return r.Iy * c * c + r.Iz * s * s - 2 * r.Iyz * s * c;
}

struct Moments {
  double Iy = 0, Iz = 0, Iyz = 0;
};

void ExpectPrincipal(const SectionResults& r, const Moments& m) {
  const double scale = m.Iy + m.Iz;
  EXPECT_NEAR(r.Iy, m.Iy, 1e-10 * scale);
  EXPECT_NEAR(r.Iz, m.Iz, 1e-10 * scale);
  EXPECT_NEAR(r.Iyz, m.Iyz, 1e-10 * scale);
  const double mean = (m.Iy + m.Iz) / 2, radius = std::hypot((m.Iy - m.Iz) / 2, m.Iyz);
  EXPECT_NEAR(r.I1, mean + radius, 1e-10 * scale);
  EXPECT_NEAR(r.I2, mean - radius, 1e-10 * scale);
  // alfa names the axis of I1, and the one across it carries I2.
  EXPECT_NEAR(AboutAxis(r, r.alpha), mean + radius, 1e-9 * scale);
  EXPECT_NEAR(AboutAxis(r, r.alpha + 90), mean - radius, 1e-9 * scale);
}

TEST_F(TemplateTest, ZAndAnglePrincipalAxesMatchClosedForms) {
  for (const auto& [h, b, t] : {std::tuple{200.0, 75.0, 6.0}, std::tuple{50.0, 120.0, 1.5}}) {
    SCOPED_TRACE("z " + Text(h) + " " + Text(b));
    const SectionCalculation c = Built("z", {{"h", Text(h)}, {"b", Text(b)}, {"t", Text(t)}});
    ASSERT_TRUE(c.Finished()) << c.fault;
    // About the centroid (0, h/2): the web, then the flanges at ±h/2 running
    // towards +X at the top and −X at the bottom.
    ExpectPrincipal(c.section, {t * h * h * h / 12 + t * b * h * h / 2, 2 * t * b * b * b / 3,
                                t * h * b * b / 2});
  }
  for (const auto& [h, b, t] :
       {std::tuple{100.0, 100.0, 8.0}, std::tuple{100.0, 60.0, 8.0}, std::tuple{1.0, 100.0, 0.1}}) {
    SCOPED_TRACE("angle " + Text(h) + " " + Text(b));
    const SectionCalculation c = Built("angle", {{"h", Text(h)}, {"b", Text(b)}, {"t", Text(t)}});
    ASSERT_TRUE(c.Finished()) << c.fault;
    const double A = t * (h + b), XG = b * b / 2 / (h + b), YG = h * h / 2 / (h + b);
    EXPECT_NEAR(c.section.XG, XG, 1e-12 * (h + b));
    EXPECT_NEAR(c.section.YG, YG, 1e-12 * (h + b));
    ExpectPrincipal(c.section, {t * h * h * h / 3 - A * YG * YG, t * b * b * b / 3 - A * XG * XG,
                                -A * XG * YG});
    if (h == b) {
      // The equal angle's axis of symmetry, y = x, carries the larger moment.
      EXPECT_NEAR(c.section.alpha, 45, 1e-9);
      EXPECT_NEAR(c.section.I1, t * h * h * h / 3, 1e-10 * c.section.I1);
      EXPECT_NEAR(c.section.I2, t * h * h * h / 12, 1e-10 * c.section.I1);
    }
  }
}

TEST_F(TemplateTest, SemicircleAndTubeCentroidsAreWhereTheCircleSays) {
  const double R = 50;
  const SectionResults half = Built("semicircle", {{"d", "100"}, {"t", "2"}}).section;
  EXPECT_NEAR(half.XG, R - 2 * R / kPi, 1e-12 * R);
  EXPECT_NEAR(half.YG, R, 1e-12 * R);
  EXPECT_NEAR(half.area, kPi * R * 2, 1e-12 * half.area);
  const SectionResults tube = Built("slit-tube", {{"d", "100"}, {"t", "2"}}).section;
  EXPECT_NEAR(tube.XG, R, 1e-12 * R);
  EXPECT_NEAR(tube.YG, R, 1e-12 * R);
  EXPECT_NEAR(tube.Iy, kPi * R * R * R * 2, 1e-12 * tube.Iy);
  // The open tube twists as its wall alone: It = 2πR·t³/3.
  EXPECT_NEAR(tube.It, 2 * kPi * R * 8 / 3, 1e-12 * tube.It);
}

// Every wall is measured along the centre line: four corners of radius r
// take 2r of straight wall each and give back a quarter circle.
TEST_F(TemplateTest, RoundedCornersKeepTheCentreLineLength) {
  const double h = 200, b = 75, c = 20, t = 2;
  for (const char* name : {"lipped-channel", "lipped-z", "hat"}) {
    for (const double r : {0.0, 1.0, 3.0, 9.5}) {
      SCOPED_TRACE(std::string(name) + " r=" + Text(r));
      const SectionFile file = BuildTemplate(
          Shape(name), {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", Text(r)}});
      EXPECT_EQ(file.countText, r > 0 ? "9" : "5");
      const SectionResults s = Calculated(file).section;
      EXPECT_NEAR(s.area, t * (h + 2 * b + 2 * c - 8 * r + 2 * kPi * r), 1e-12 * s.area);
    }
  }
}

// The same section with a smaller and smaller corner radius tends to the
// sharp one, about in proportion to the radius.
TEST_F(TemplateTest, RoundedCornersConvergeToSharpOnes) {
  for (const char* name : {"lipped-channel", "lipped-z", "hat"}) {
    SCOPED_TRACE(name);
    const TemplateTexts sharp = {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}};
    const SectionResults s0 = Built(name, sharp).section;
    const double size = std::sqrt((s0.Iy + s0.Iz) / s0.area);
    const auto difference = [&](double r) {
      TemplateTexts texts = sharp;
      texts["r"] = Text(r);
      const SectionCalculation c = Built(name, texts);
      EXPECT_TRUE(c.Finished()) << c.fault;
      const SectionResults& s = c.section;
      return std::max({std::fabs(s.area - s0.area) / s0.area, std::fabs(s.Iy - s0.Iy) / s0.Iy,
                       std::fabs(s.Iz - s0.Iz) / s0.Iz, std::fabs(s.I1 - s0.I1) / s0.I1,
                       std::fabs(s.I2 - s0.I2) / s0.I2, std::fabs(s.Cw - s0.Cw) / s0.Cw,
                       std::fabs(s.xS - s0.xS) / size, std::fabs(s.yS - s0.yS) / size});
    };
    double previous = difference(5);
    EXPECT_GT(previous, 1e-4);  // a corner of 5 is not negligible
    for (const double r : {0.5, 0.05, 0.005}) {
      const double now = difference(r);
      EXPECT_LT(now, previous / 5) << "r = " << r;
      EXPECT_LT(now, 0.1 * r / 200 * 100) << "r = " << r;
      previous = now;
    }
  }
}

// The nodes of each shape as the manual's table lists them (sharp corners).
TEST_F(TemplateTest, LaysEachShapeAsTheManualLists) {
  using Nodes = std::map<int, std::pair<double, double>>;
  const struct {
    const char* name;
    TemplateTexts texts;
    Nodes nodes;
  } cases[] = {
      {"i",
       {{"h", "20"}, {"b1", "12"}, {"b2", "8"}, {"t", "1"}},
       {{1, {-4, 20}}, {2, {0, 20}}, {3, {4, 20}}, {4, {0, 0}}, {5, {-6, 0}}, {6, {6, 0}}}},
      {"channel",
       {{"h", "20"}, {"b", "10"}, {"t", "1"}},
       {{1, {10, 20}}, {2, {0, 20}}, {3, {0, 0}}, {4, {10, 0}}}},
      {"lipped-channel",
       {{"h", "20"}, {"b", "10"}, {"c", "3"}, {"t", "1"}},
       {{1, {10, 17}}, {2, {10, 20}}, {3, {0, 20}}, {4, {0, 0}}, {5, {10, 0}}, {6, {10, 3}}}},
      {"z",
       {{"h", "20"}, {"b", "10"}, {"t", "1"}},
       {{1, {10, 20}}, {2, {0, 20}}, {3, {0, 0}}, {4, {-10, 0}}}},
      {"lipped-z",
       {{"h", "20"}, {"b", "10"}, {"c", "3"}, {"t", "1"}},
       {{1, {10, 17}}, {2, {10, 20}}, {3, {0, 20}}, {4, {0, 0}}, {5, {-10, 0}}, {6, {-10, 3}}}},
      // Each rounded corner: the two points where its arc meets the walls.
      {"lipped-channel",
       {{"h", "20"}, {"b", "10"}, {"c", "3"}, {"t", "1"}, {"r", "1"}},
       {{1, {10, 17}},
        {2, {10, 19}},
        {3, {9, 20}},
        {4, {1, 20}},
        {5, {0, 19}},
        {6, {0, 1}},
        {7, {1, 0}},
        {8, {9, 0}},
        {9, {10, 1}},
        {10, {10, 3}}}},
      {"angle", {{"h", "20"}, {"b", "10"}, {"t", "1"}}, {{1, {0, 20}}, {2, {0, 0}}, {3, {10, 0}}}},
      {"tee",
       {{"h", "20"}, {"b", "10"}, {"t", "1"}},
       {{1, {-5, 20}}, {2, {0, 20}}, {3, {5, 20}}, {4, {0, 0}}}},
      {"hat",
       {{"h", "20"}, {"b", "10"}, {"c", "3"}, {"t", "1"}},
       {{1, {10, 23}}, {2, {10, 20}}, {3, {0, 20}}, {4, {0, 0}}, {5, {10, 0}}, {6, {10, -3}}}},
      {"slit-tube",
       {{"d", "20"}, {"t", "1"}},
       {{1, {20, 10}}, {2, {10, 20}}, {3, {0, 10}}, {4, {10, 0}}, {5, {20, 10}}}},
      {"semicircle", {{"d", "20"}, {"t", "1"}}, {{1, {10, 20}}, {2, {0, 10}}, {3, {10, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SectionModel model = Calculated(BuildTemplate(Shape(c.name), c.texts)).model;
    Nodes nodes;
    for (const Segment& s : model.segments) {
      nodes[s.startNode] = {s.Xi, s.Yi};
      nodes[s.endNode] = {s.Xf, s.Yf};
    }
    EXPECT_EQ(nodes, c.nodes);
    EXPECT_EQ(model.segmentCount, static_cast<int>(c.nodes.size()) - 1);
  }
}

// Node numbers along a rounded chain: each corner becomes the two points
// where its arc meets the walls, and each arc turns counterclockwise about
// its centre, a quarter circle of radius r.
TEST_F(TemplateTest, RoundedCornersAreQuarterArcsBetweenTheWalls) {
  const SectionModel model =
      Calculated(BuildTemplate(Shape("hat"),
                               {{"h", "20"}, {"b", "10"}, {"c", "3"}, {"t", "1"}, {"r", "1"}}))
          .model;
  ASSERT_EQ(model.segmentCount, 9);
  int arcs = 0;
  for (const Segment& s : model.segments) {
    if (!s.IsArc()) continue;
    ++arcs;
    EXPECT_DOUBLE_EQ(std::hypot(s.Xi - s.Xo, s.Yi - s.Yo), 1);
    EXPECT_DOUBLE_EQ(std::hypot(s.Xf - s.Xo, s.Yf - s.Yo), 1);
    // Counterclockwise by a quarter: the end is the start turned by +90°.
    EXPECT_DOUBLE_EQ(s.Xf - s.Xo, -(s.Yi - s.Yo));
    EXPECT_DOUBLE_EQ(s.Yf - s.Yo, s.Xi - s.Xo);
  }
  EXPECT_EQ(arcs, 4);
  // The hat's two outer corners turn right along the walk: entered from the far end.
  EXPECT_EQ(model.segments[1].startNode, 3);
  EXPECT_EQ(model.segments[1].endNode, 2);
  EXPECT_EQ(model.segments[3].startNode, 4);
  EXPECT_EQ(model.segments[3].endNode, 5);
}

TEST_F(TemplateTest, LoadsDefaultToUnitForcesThroughTheCentroid) {
  const SectionFile file = BuildTemplate(Shape("angle"), {{"h", "100"}, {"b", "60"}, {"t", "8"}});
  const SectionCalculation c = Calculated(file);
  EXPECT_EQ(file.loads.vy, "1");
  EXPECT_EQ(file.loads.vx, "1");
  EXPECT_NEAR(std::stod(file.loads.coordX), c.section.XG, 1e-12);
  EXPECT_NEAR(std::stod(file.loads.coordY), c.section.YG, 1e-12);
  // Given loads are kept, and their line makes the torsion moment.
  const SectionFile given = BuildTemplate(Shape("angle"), {{"h", "100"},
                                                           {"b", "60"},
                                                           {"t", "8"},
                                                           {"Vy", "2"},
                                                           {"coordY", "5"},
                                                           {"Vx", "-3"},
                                                           {"coordX", "7"}});
  EXPECT_EQ(given.loads, (LoadTexts{"2", "5", "-3", "7"}));
  // Mt = |(coordX − xS)·Vx − (coordY − yS)·Vy| with S at the corner.
  EXPECT_NEAR(Calculated(given).section.Mt, std::fabs(7 * -3 - 5 * 2), 1e-9);
}

TEST_F(TemplateTest, TheTableReadsBackThroughItsDataFile) {
  for (const char separator : {'.', ','}) {
    resmat::SetDecimalSeparator(separator);
    for (const SectionTemplate& shape : SectionTemplates()) {
      SCOPED_TRACE(std::string(shape.name) + " " + separator);
      TemplateTexts texts;
      for (std::size_t i = 0; i < shape.dimensions.size(); ++i)
        if (*shape.example[i])
          texts[shape.dimensions[i].key] = resmat::LocalizeDefault(shape.example[i]);
      const SectionFile file = BuildTemplate(shape, texts);
      const SectionFile back = ParseSectionFile(FormatSectionFile(file));
      EXPECT_EQ(back.countText, file.countText);
      ASSERT_EQ(back.rows.size(), file.rows.size());
      for (std::size_t r = 0; r < file.rows.size(); ++r)
        EXPECT_EQ(back.rows[r].cells, file.rows[r].cells);
      EXPECT_EQ(back.loads, file.loads);
      // Numbers are written in the user's separator, never the other.
      const char other = separator == '.' ? ',' : '.';
      for (const SegmentRow& row : file.rows)
        for (const std::string& cell : row.cells)
          EXPECT_EQ(cell.find(other), std::string::npos) << cell;
      EXPECT_TRUE(Calculated(file).Finished()) << Calculated(file).fault;
    }
  }
}

// Random dimensions within what each shape takes: the table always
// calculates and its shear centre is where the closed forms and the shape's
// symmetry put it.
TEST_F(TemplateTest, RandomDimensionsKeepTheClosedForms) {
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> size(0.5, 500), ratio(0.02, 0.45), unit(0, 1);
  for (int trial = 0; trial < 150; ++trial) {
    const double h = size(rng), b = size(rng), t = h * ratio(rng) * 0.1;
    const double c = h * ratio(rng) * (unit(rng) < 0.5 ? 1 : 0.2);
    const double r = unit(rng) < 0.3 ? 0 : std::min({c, b / 2, h / 2}) * unit(rng) * 0.99;
    const double b1 = size(rng), b2 = size(rng);
    SCOPED_TRACE("h " + Text(h) + " b " + Text(b) + " c " + Text(c) + " r " + Text(r));
    const auto dims = [&](const std::vector<const char*>& keys) {
      std::map<std::string, double> all = {{"h", h}, {"b", b}, {"c", c},   {"t", t},
                                           {"r", r}, {"d", h}, {"b1", b1}, {"b2", b2}};
      TemplateTexts texts;
      std::map<std::string, double> numbers;
      for (const char* key : keys) {
        texts[key] = Text(all[key]);
        numbers[key] = std::stod(texts[key]);
      }
      return std::pair{texts, numbers};
    };
    for (const auto& [name, keys, expected] :
         std::vector<std::tuple<const char*, std::vector<const char*>,
                                std::function<ShearCentre(const std::map<std::string, double>&)>>>{
             {"channel", {"h", "b", "t"}, Channel},
             {"i", {"h", "b1", "b2", "t"}, IBeam},
             {"z", {"h", "b", "t"}, ZSection},
             {"slit-tube", {"d", "t"}, SlitTube},
             {"semicircle", {"d", "t"}, Semicircle},
         }) {
      const auto [texts, numbers] = dims(keys);
      SCOPED_TRACE(name);
      ExpectShearCentre(name, texts, expected(numbers));
    }
    // Symmetry: the lipped channel and the hat about y = h/2, the lipped Z
    // about its centre, whatever the corners.
    for (const char* name : {"lipped-channel", "hat", "lipped-z"}) {
      SCOPED_TRACE(name);
      const auto [texts, numbers] = dims({"h", "b", "c", "t", "r"});
      const SectionCalculation calc = Built(name, texts);
      ASSERT_TRUE(calc.Finished()) << calc.fault;
      EXPECT_NEAR(calc.section.yS, h / 2, 1e-9 * (h + b));
      if (std::string_view(name) == "lipped-z") {
        EXPECT_NEAR(calc.section.xS, 0, 1e-9 * (h + b));
      }
    }
  }
}

struct Refusal {
  const char* name;
  TemplateTexts texts;
  const char* key;      // the box the fault takes the user to
  const char* message;  // in Portuguese
};

TEST_F(TemplateTest, RefusesEachBadDimensionAtItsBox) {
  const TemplateTexts lipped = {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}};
  const auto with = [](TemplateTexts texts, const std::string& key, const std::string& text) {
    texts[key] = text;
    return texts;
  };
  const std::vector<Refusal> cases = {
      {"channel",
       {{"h", "0"}, {"b", "10"}, {"t", "1"}},
       "h",
       "h: a medida deve ser positiva (recebido: 0)."},
      {"channel",
       {{"h", "20"}, {"b", "-5"}, {"t", "1"}},
       "b",
       "b: a medida deve ser positiva (recebido: -5)."},
      {"channel",
       {{"h", "20"}, {"b", "10"}, {"t", "abc"}},
       "t",
       "t: 'abc' não é um número válido."},
      {"channel", {{"h", "20"}, {"b", "10"}}, "t", "t: falta a medida."},
      {"channel", {{"h", "20"}, {"b", "10"}, {"t", "  "}}, "t", "t: falta a medida."},
      {"slit-tube",
       {{"d", "-1"}, {"t", "1"}},
       "d",
       "d: a medida deve ser positiva (recebido: -1)."},
      {"lipped-channel", with(lipped, "c", "100"), "c",
       "c: o enrijecedor (100) é longo demais: deve ser menor que h/2 = 100."},
      {"lipped-z", with(lipped, "c", "200"), "c",
       "c: o enrijecedor (200) é longo demais: deve ser menor que h = 200."},
      {"lipped-channel", with(lipped, "r", "20"), "r",
       "r: o raio 20 não cabe nos cantos: deve ser menor que c = 20."},
      {"hat", with(with(lipped, "c", "60"), "r", "38"), "r",
       "r: o raio 38 não cabe nos cantos: deve ser menor que b/2 = 37.5."},
      {"lipped-z", with(with(with(lipped, "h", "50"), "c", "40"), "r", "30"), "r",
       "r: o raio 30 não cabe nos cantos: deve ser menor que h/2 = 25."},
      {"hat", with(lipped, "r", "-1"), "r", "r: o raio deve ser zero ou positivo (recebido: -1)."},
      {"i",
       {{"h", "200"}, {"b", "100"}, {"b1", "90"}, {"t", "5"}},
       "b1",
       "b1: dê b (mesas iguais) ou b1 e b2 (mesas diferentes), não ambos."},
      {"i", {{"h", "200"}, {"b1", "90"}, {"t", "5"}}, "b2", "b2: falta a medida."},
      {"i", {{"h", "200"}, {"t", "5"}}, "b", "b: falta a medida."},
      {"tee",
       {{"h", "200"}, {"b", "100"}, {"t", "5"}, {"c", "3"}},
       "c",
       "tee não tem a medida 'c'; medidas: h b t."},
      {"angle",
       {{"h", "1"}, {"b", "1"}, {"t", "1"}, {"Vy", "x"}},
       "Vy",
       "Vy: 'x' não é um número válido."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.key);
    try {
      BuildTemplate(Shape(c.name), c.texts);
      ADD_FAILURE() << "not refused";
    } catch (const PlacedFault& fault) {
      EXPECT_EQ(fault.Where(), resmat::Place::Box(c.key));
      EXPECT_EQ(std::string(fault.what()), c.message);
    }
  }
}

TEST_F(TemplateTest, RefusalsAndTheListSpeakEnglish) {
  resmat::SetLanguage(resmat::Language::English);
  const auto message = [](const char* name, const TemplateTexts& texts) {
    try {
      BuildTemplate(Shape(name), texts);
    } catch (const PlacedFault& fault) {
      return std::string(fault.what());
    }
    return std::string("(no fault)");
  };
  const TemplateTexts lipped = {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}};
  EXPECT_EQ(message("channel", {{"h", "0"}, {"b", "1"}, {"t", "1"}}),
            "h: the dimension must be positive (given: 0).");
  EXPECT_EQ(message("channel", {{"h", "1"}, {"b", "1"}}), "t: the dimension is missing.");
  EXPECT_EQ(message("lipped-channel", {{"h", "200"}, {"b", "75"}, {"c", "120"}, {"t", "2"}}),
            "c: the lip (120) is too long: it must be shorter than h/2 = 100.");
  EXPECT_EQ(
      message("lipped-channel", {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", "21"}}),
      "r: the radius 21 does not fit the corners: it must be less than c = 20.");
  EXPECT_EQ(message("hat", {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", "-2"}}),
            "r: the radius must be zero or positive (given: -2).");
  EXPECT_EQ(message("i", {{"h", "200"}, {"b", "100"}, {"b2", "90"}, {"t", "5"}}),
            "b2: give b (equal flanges) or b1 and b2 (unequal flanges), not both.");
  EXPECT_EQ(message("tee", {{"h", "1"}, {"b", "1"}, {"t", "1"}, {"q", "1"}}),
            "tee has no dimension 'q'; dimensions: h b t.");
  EXPECT_EQ(TemplateKeysProblem(Shape("channel"), {{"h", "1"}, {"b", "1"}}),
            "channel: the dimension t is missing.");
  const std::string list = TemplateList();
  EXPECT_NE(list.find("Lipped channel"), std::string::npos) << list;
  EXPECT_NE(list.find("Slit circular tube"), std::string::npos) << list;
  EXPECT_NE(list.find("Loads:"), std::string::npos) << list;
  EXPECT_EQ(list.find("Perfil"), std::string::npos) << list;
}

TEST_F(TemplateTest, TheListNamesEveryShapeWithItsKeys) {
  const std::string list = TemplateList();
  for (const SectionTemplate& shape : SectionTemplates()) {
    const std::size_t at = list.find("\n  " + std::string(shape.name) + " ");
    ASSERT_NE(at, std::string::npos) << shape.name;
    const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
    for (const TemplateDimension& d : shape.dimensions) {
      const std::string key = d.key;
      EXPECT_TRUE(line.find(" " + key + " ") != std::string::npos ||
                  line.find("[" + key + "]") != std::string::npos)
          << line << " " << key;
    }
    EXPECT_NE(line.find(shape.caption), std::string::npos) << line;
  }
}

TEST_F(TemplateTest, KeysProblemsAreToldBeforeAnyValueIsRead) {
  EXPECT_EQ(TemplateKeysProblem(Shape("channel"), {{"h", "x"}, {"b", "1"}, {"t", "1"}}), "");
  EXPECT_EQ(TemplateKeysProblem(Shape("channel"), {{"h", "1"}, {"b", "1"}}),
            "channel: falta a medida t.");
  EXPECT_EQ(TemplateKeysProblem(Shape("i"), {{"h", "1"}, {"b", "1"}, {"b1", "1"}, {"t", "1"}}),
            "i: dê b ou b1 e b2, não ambos.");
  EXPECT_EQ(TemplateKeysProblem(Shape("semicircle"), {{"d", "1"}, {"t", "1"}, {"h", "1"}}),
            "semicircle não tem a medida 'h'; medidas: d t.");
  EXPECT_EQ(
      TemplateKeysProblem(Shape("lipped-z"), {{"h", "1"}, {"b", "1"}, {"c", "1"}, {"t", "1"}}), "");
  EXPECT_EQ(FindTemplate("square"), nullptr);
}

TEST_F(TemplateTest, PreviewDrawsTheSectionOrRaisesTheRefusal) {
  resmat::RecordingCanvas canvas;
  DrawTemplatePreview(canvas, Shape("lipped-channel"),
                      {{"h", "200"}, {"b", "75"}, {"c", "20"}, {"t", "2"}, {"r", "3"}});
  // Every node of the table is numbered in the drawing, with the centroid and
  // the shear centre.
  for (int node = 1; node <= 10; ++node)
    EXPECT_EQ(canvas.Texts(std::to_string(node)).size(), 1u) << node;
  EXPECT_EQ(canvas.Texts("C.G.").size(), 1u);
  EXPECT_EQ(canvas.Texts("C.C.").size(), 1u);
  // A refusal is written in lines within the width, and nothing else is drawn.
  resmat::RecordingCanvas refused;
  const resmat::Size narrow{120, 200};
  DrawTemplatePreview(refused, Shape("i"), {{"h", "1"}, {"b", "1"}, {"b1", "2"}, {"t", "1"}},
                      narrow);
  std::string written;
  int lines = 0;
  for (const resmat::DrawOp& op : refused.Ops()) {
    ASSERT_EQ(op.kind, resmat::OpKind::Text);
    EXPECT_LE(op.points.at(0).x + refused.TextSize(op.state, op.text).width, narrow.width)
        << op.text;
    written += (written.empty() ? "" : " ") + op.text;
    ++lines;
  }
  EXPECT_GT(lines, 2);
  EXPECT_EQ(written, "b1: dê b (mesas iguais) ou b1 e b2 (mesas diferentes), não ambos.");
}

}  // namespace
}  // namespace thinwall
