// The working of a section: every result has its step or table cell with the
// value and text the window shows; every formula with the section's numbers in
// place (each step's and each table cell's) evaluates to the value shown, over
// random sections of straight walls and arcs near the origin and far from it;
// a fault ends the working after the steps reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/report.h"
#include "tests/common/xml_check.h"
#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_calc.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;
using resmat::Expr;
using resmat::Step;
using resmat::TableCell;

std::string Text(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

SectionCalculation WithWorking(const SectionModel& m, const LoadCase& loads) {
  resmat::Detail detail;
  detail.working = true;
  return Calculate({Text(loads.Vy), Text(loads.coordY), Text(loads.Vx), Text(loads.coordX)},
                   RowsOf(m), m.segmentCount, detail);
}

// How far a tree's value may move when each number in it is off by 1e-9 of
// itself: the bound carried through every operation to first order. The
// calculation takes its intermediate values in other orders (and in long
// double) than the textbook's formula: what 1e-9 of each number allows, the
// two may differ by, and no more.
struct Bound {
  double value, error;
};
constexpr double kRelative = 1e-9;

Bound Propagate(const Expr& e) {
  const auto x = e.operands();
  constexpr double kDegree = std::numbers::pi / 180;
  switch (e.kind()) {
    case Expr::Kind::Number:
      return {e.value(), kRelative * std::fabs(e.value())};
    case Expr::Kind::Negate: {
      const Bound a = Propagate(x[0]);
      return {-a.value, a.error};
    }
    case Expr::Kind::Sum:
    case Expr::Kind::Difference:
    case Expr::Kind::Equals: {
      const Bound a = Propagate(x[0]), b = Propagate(x[1]);
      return {e.Evaluate(), a.error + b.error};
    }
    case Expr::Kind::Product: {
      const Bound a = Propagate(x[0]), b = Propagate(x[1]);
      return {a.value * b.value, std::fabs(a.value) * b.error + std::fabs(b.value) * a.error};
    }
    case Expr::Kind::Quotient: {
      const Bound a = Propagate(x[0]), b = Propagate(x[1]);
      return {a.value / b.value,
              a.error / std::fabs(b.value) + std::fabs(a.value) * b.error / (b.value * b.value)};
    }
    case Expr::Kind::Power: {
      const Bound a = Propagate(x[0]);
      const double n = x[1].Evaluate();
      return {std::pow(a.value, n), std::fabs(n * std::pow(a.value, n - 1)) * a.error};
    }
    case Expr::Kind::Root: {
      const Bound a = Propagate(x[0]);
      const double root = std::sqrt(std::fabs(a.value));
      return {root, std::min(root > 0 ? a.error / (2 * root) : INFINITY, std::sqrt(a.error))};
    }
    case Expr::Kind::Call: {
      if (e.function() == resmat::Function::Abs) {
        const Bound a = Propagate(x[0]);
        return {std::fabs(a.value), a.error};
      }
      if (e.function() == resmat::Function::Atan2) {
        const Bound y = Propagate(x[0]), xx = Propagate(x[1]);
        const double r2 = y.value * y.value + xx.value * xx.value;
        return {e.Evaluate(),
                (std::fabs(xx.value) * y.error + std::fabs(y.value) * xx.error) / r2 / kDegree};
      }
      const Bound a = Propagate(x[0]);  // sin and cos of degrees
      return {e.Evaluate(), a.error * kDegree};
    }
    case Expr::Kind::Symbol:
      break;
  }
  return {e.Evaluate(), 0};
}

// Within 1e-9 of the value, or what 1e-9 of each number in it allows.
void ExpectEvaluates(const Expr& substituted, double value, const std::string& what) {
  const double tolerance =
      std::max(kRelative * std::fabs(value), Propagate(substituted).error) + 1e-300;
  EXPECT_NEAR(substituted.Evaluate(), value, tolerance)
      << what << ": " << resmat::PlainText(substituted);
}

// The value and text the working holds for a key: a step's own, or a table
// cell's.
struct Held {
  bool found = false;
  double value = 0;
  std::string shown;
};
Held HeldFor(const resmat::Working& w, const std::string& key) {
  if (const TableCell* cell = w.FindCell(key)) return {true, cell->value, cell->shown};
  const Step* step = w.Find(key);
  if (!step || step->IsTable()) return {};
  return {true, step->value, step->shown};
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  return cells;
}

// Every result the window shows is in the working with its value and text:
// scalars by their keys, the tables' cells by row.
void ExpectEveryResultHeld(const SectionCalculation& c, const std::string& what) {
  const resmat::Working& w = *c.working;
  int row = 0, segment = 0;
  for (const resmat::ResultText& result : c.results) {
    if (result.key == "row") {
      const std::vector<std::string> cells = Split(result.text);
      const StressRow& stress = c.section.rows[static_cast<std::size_t>(row++)];
      const std::string key = "row" + std::to_string(row);
      const std::pair<const char*, double> parts[] = {
          {".Vy", stress.tauVy}, {".Vz", stress.tauVz}, {".tor", stress.tauTorsion}};
      for (std::size_t i = 0; i < 3; ++i) {
        const Held held = HeldFor(w, key + parts[i].first);
        ASSERT_TRUE(held.found) << what << " " << key << parts[i].first;
        EXPECT_EQ(held.value, parts[i].second) << what << " " << key;
        EXPECT_EQ(held.shown, cells[i + 1]) << what << " " << key;
      }
    } else if (result.key == "omega") {
      const std::vector<std::string> cells = Split(result.text);
      const Held held = HeldFor(w, "omega." + cells[0]);
      ASSERT_TRUE(held.found) << what << " ω at node " << cells[0];
      EXPECT_EQ(held.shown, cells[1]) << what << " ω at node " << cells[0];
    } else if (result.key == "max") {
      const std::vector<std::string> cells = Split(result.text);
      const std::string key = "max" + std::to_string(++segment);
      const char* parts[] = {".Vy", ".posVy", ".Vz", ".posVz", ".tau", ".pos"};
      for (std::size_t i = 0; i < 6; ++i) {
        const Held held = HeldFor(w, key + parts[i]);
        ASSERT_TRUE(held.found) << what << " " << key << parts[i];
        EXPECT_EQ(held.shown, cells[i + 1]) << what << " " << key << parts[i];
      }
    } else {
      const Held held = HeldFor(w, result.key);
      ASSERT_TRUE(held.found) << what << ": no step for " << result.key;
      EXPECT_EQ(held.value, result.value) << what << " " << result.key;
      EXPECT_EQ(held.shown, result.text) << what << " " << result.key;
    }
  }
}

// Every step's and every table cell's formula with the numbers in place
// evaluates to its value; every sum adds its column.
void ExpectWorkingEvaluates(const resmat::Working& w, const std::string& what) {
  for (const Step& step : w.Steps()) {
    if (!step.IsTable()) {
      ExpectEvaluates(step.substituted, step.value, what + " " + step.key);
      continue;
    }
    for (std::size_t r = 0; r < step.table.rows.size(); ++r)
      for (const TableCell& cell : step.table.rows[r])
        if (const std::optional<Expr> numbers = step.table.Substituted(cell))
          ExpectEvaluates(*numbers, cell.value,
                          what + " " + step.key + " row " + std::to_string(r + 1));
    for (std::size_t c = 0; c < step.table.sums.size(); ++c)
      if (const std::optional<Expr> numbers = step.table.SumSubstituted(c))
        ExpectEvaluates(*numbers, step.table.sums[c].value, what + " sum " + step.key);
  }
}

class SectionWorking : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetLanguage(resmat::Language::Portuguese);
    resmat::SetDecimalSeparator('.');
  }
  void TearDown() override { resmat::SetLanguage(resmat::Language::Portuguese); }
};

TEST_F(SectionWorking, EvaluatesToTheResultsOnRandomSections) {
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> load(-5, 5), far(-1e5, 1e5);
  int finished = 0, arcs = 0;
  for (unsigned seed = 0; seed < 1200; ++seed) {
    const int n = 1 + static_cast<int>(seed % 12) + (seed % 97 == 0 ? 38 : 0);
    SectionModel m = RandomSection(seed, n);
    // A third of them far from the origin, where the textbook's sums about
    // the origin hold large numbers.
    if (seed % 3 == 0) m = Translated(m, far(rng), far(rng));
    const LoadCase loads{load(rng), load(rng), load(rng), load(rng)};
    const SectionCalculation c = WithWorking(m, loads);
    const std::string what = "seed " + std::to_string(seed);
    ASSERT_TRUE(c.working.has_value()) << what;
    if (c.Finished()) ++finished;
    for (const Segment& s : m.segments) arcs += s.IsArc();
    ExpectEveryResultHeld(c, what);
    ExpectWorkingEvaluates(*c.working, what);
    EXPECT_EQ(c.working->Fault(), c.fault) << what;
    if (HasFailure()) return;
  }
  // Most random trees stand; the rest stop with a message, tested below.
  EXPECT_GT(finished, 1000);
  EXPECT_GT(arcs, 1000);
}

// Without being asked for, no working is built.
TEST_F(SectionWorking, BuiltOnlyWhenAsked) {
  const SectionModel m = ExampleSemicircle();
  const SectionCalculation plain = Calculate({"1", "10", "1", "10"}, RowsOf(m), m.segmentCount);
  EXPECT_FALSE(plain.working.has_value());
  EXPECT_TRUE(WithWorking(m, {1, 10, 1, 10}).working.has_value());
}

// A channel by hand: the table's sums and the results a student finds.
TEST_F(SectionWorking, ChannelReadsAsATextbookSolution) {
  const SectionModel m = Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}});
  const SectionCalculation c = WithWorking(m, {1, 0, 1, 0});
  ASSERT_TRUE(c.Finished()) << c.fault;
  const std::string text = resmat::PlainText(*c.working);
  for (const char* line :
       {"XG = ΣA·x̄/A = 100.000/40.000 = 2.500", "YG = ΣA·ȳ/A = 400.000/40.000 = 10.000",
        "ez = -(Iz·Iωy - Iyz·Iωx)/Δ = -(416.667·(-16666.667) - 0.000·0.000)/1111111.111 = 6.250",
        "ω̄ = Sω/A = 2500.000/40.000 = 62.500"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The piece cut off at the web's top, seen from the web: the top flange.
  const Step* stresses = c.working->Find("stresses");
  ASSERT_NE(stresses, nullptr);
  EXPECT_EQ(stresses->table.rows[2][3].shown, "1");
  EXPECT_EQ(stresses->table.rows[0][3].shown, "—");  // a free edge
  EXPECT_EQ(stresses->table.rows[1][3].shown, "2, 3");
  // Later steps link to the tables their numbers come from.
  const Step* xg = c.working->Find("XG");
  ASSERT_NE(xg, nullptr);
  EXPECT_EQ(xg->uses, (std::vector<std::string>{"segments"}));
}

// A section on one line: its properties' steps, then the fault as the last
// line; a section that does not hold together: no step, the fault.
TEST_F(SectionWorking, AFaultEndsTheStepsReached) {
  const SectionCalculation line = WithWorking(Polyline({{0, 0}, {10, 0}, {20, 0}}), {1, 0, 1, 0});
  ASSERT_FALSE(line.Finished());
  ASSERT_TRUE(line.working.has_value());
  EXPECT_NE(line.working->Find("Iy"), nullptr);
  EXPECT_NE(line.working->Find("imin"), nullptr);
  EXPECT_EQ(line.working->Find("ez"), nullptr);
  EXPECT_EQ(line.working->Fault(), line.fault);
  const std::string text = resmat::PlainText(*line.working);
  EXPECT_EQ(text.substr(text.size() - line.fault.size() - 1), line.fault + "\n");
  ExpectWorkingEvaluates(*line.working, "one line");

  SectionModel apart = Polyline({{0, 0}, {10, 0}, {10, 10}});
  apart.segments[1].startNode = 7;  // the second wall no longer meets the first
  const SectionCalculation broken = WithWorking(apart, {1, 0, 1, 0});
  ASSERT_FALSE(broken.Finished());
  ASSERT_TRUE(broken.working.has_value());
  EXPECT_TRUE(broken.working->Steps().empty());
  EXPECT_EQ(resmat::PlainText(*broken.working), broken.fault + "\n");
}

// The product of area that is rounding noise is shown summed, then set to 0
// by a step of its own, which Δ and the shear centre use.
TEST_F(SectionWorking, NoiseProductIsZeroedByAStep) {
  // Sections symmetric about a horizontal axis, arcs among them, moved about
  // until their sums leave a product of rounding noise.
  const SectionModel shapes[] = {Model({Arc(1, 2, 0, 0, 7, -50, 100, 1)}),
                                 Model({Arc(1, 2, 3, 1, 9, 130, 100, 1)})};
  for (int i = 0; i < 400; ++i) {
    const SectionModel m = Translated(shapes[i % 2], i * 12.3456789, -i * 9.87654321);
    const SectionCalculation c = WithWorking(m, {1, 0, 1, 0});
    ASSERT_TRUE(c.Finished());
    if (c.section.Iyz == c.section.IyzUnzeroed) continue;
    const Step* zero = c.working->Find("Iyz");
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(zero->IsTable());
    EXPECT_EQ(zero->value, 0);
    EXPECT_EQ(zero->shown, c.Text("Iyz"));
    const TableCell* sum = c.working->FindCell("sumIyz");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->value, c.section.IyzUnzeroed);
    // Δ takes the zero.
    const Step* delta = c.working->Find("delta");
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->substituted.Evaluate(), c.section.Iy * c.section.Iz);
    return;
  }
  FAIL() << "no translation left a noise product";
}

// The working in English: its words and the function names.
TEST_F(SectionWorking, EnglishWords) {
  resmat::SetLanguage(resmat::Language::English);
  const SectionCalculation c = WithWorking(ExampleSemicircle(), {1, 10, 1, 10});
  ASSERT_TRUE(c.Finished());
  const std::string text = resmat::PlainText(*c.working);
  EXPECT_NE(text.find("Each segment: length L"), std::string::npos);
  EXPECT_NE(text.find("| arc "), std::string::npos);
  EXPECT_NE(text.find("sin(bk)"), std::string::npos);
  for (const char* portuguese : {"Cada trecho", "trecho", " arco", "sen(", "nó "})
    EXPECT_EQ(text.find(portuguese), std::string::npos) << portuguese;
}

// The working of sections with arcs, straight walls and many segments, as the
// reports write it: the HTML stays well-formed XML, the .tex compiles with
// pdflatex alone (skipped where it is not installed).
TEST_F(SectionWorking, ReportsOfTheWorkingAreWellFormedAndCompile) {
  const bool latex = std::system("command -v pdflatex > /dev/null 2>&1") == 0;
  for (const resmat::Language language : {resmat::Language::Portuguese, resmat::Language::English})
    for (const SectionModel& m : {ExampleSemicircle(), RandomSection(7, 30)}) {
      resmat::SetLanguage(language);
      resmat::Report report;
      report.program = "thinwall";
      report.calculator = "Seção";
      report.date = "2026-01-02";
      const SectionCalculation c = WithWorking(m, {1, 0, 1, 0});
      ASSERT_TRUE(c.Finished()) << c.fault;
      report.working = *c.working;
      const std::string html = resmat::ReportHtml(report);
      EXPECT_EQ(resmat::testing::XmlCheck::Problem(html), "");
      if (!latex) continue;
      const std::filesystem::path folder =
          std::filesystem::temp_directory_path() / ("thinwall_tex_" + std::to_string(getpid()));
      std::filesystem::create_directories(folder);
      std::ofstream(folder / "working.tex") << resmat::ReportLatex(report);
      const std::string command =
          "cd '" + folder.string() +
          "' && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape working.tex "
          "> out.txt 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << folder;
      std::ifstream log(folder / "working.log");
      const std::string text((std::istreambuf_iterator<char>(log)),
                             std::istreambuf_iterator<char>());
      EXPECT_EQ(text.find("Missing character"), std::string::npos);
      std::filesystem::remove_all(folder);
    }
  if (!latex) GTEST_SKIP() << "pdflatex is not installed: only the HTML was checked";
}

}  // namespace
}  // namespace thinwall
