// Reading the segment table and the loads, refusing sections the calculation
// cannot handle, and stopping group by group.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"
#include "thinwall/core/section_validation.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;

// Fixture that sets the decimal separator to '.' before and after each test, so a test that
// switches it to ',' does not change how later tests read their numbers.
class SectionInput : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  // TearDown runs even after a fatal assertion ends the test body, so the reset here still happens
  // when a test fails partway through.
  void TearDown() override { resmat::SetDecimalSeparator('.'); }
};

// The example table, read with the count its own text gives, has two segments. The second runs
// from node 2 to node 3 as an arc centred at y 10, and its pos. cell is kept as the text "n". The
// example loads put unit shear in both directions at (10, 10).
TEST_F(SectionInput, ExampleReadsAsTheSemicircle) {
  const SectionModel m = ReadSection(ExampleRows(), CountValue(ExampleCountText()));
  ASSERT_EQ(m.segmentCount, 2);
  const Segment& second = m.segments[1];
  EXPECT_EQ(second.startNode, 2);
  EXPECT_EQ(second.endNode, 3);
  EXPECT_EQ(second.Xi, 10);
  EXPECT_EQ(second.Yf, 20);
  EXPECT_EQ(second.Yo, 10);
  EXPECT_TRUE(second.IsArc());
  EXPECT_EQ(second.pos, "n");
  const LoadCase loads = ReadLoads(ExampleLoads());
  EXPECT_EQ(loads.Vy, 1);
  EXPECT_EQ(loads.Vx, 1);
  EXPECT_EQ(loads.coordX, 10);
  EXPECT_EQ(loads.coordY, 10);
}

// With ',' as the separator, both the load boxes and the table cells read "0,5" as 0.5. The same
// cell written "0.5" is then refused, so only the current separator is accepted, not both.
TEST_F(SectionInput, ExampleLoadsFollowTheDecimalSeparator) {
  resmat::SetDecimalSeparator(',');
  EXPECT_EQ(ReadLoads(ExampleLoads()).coordY, 10);
  std::vector<SegmentRow> rows = ExampleRows();
  // cells[11] is column e, the thickness; the messages below name it that way.
  rows[0].cells[11] = "0,5";
  EXPECT_EQ(ReadSection(rows, 2).segments[0].e, 0.5);
  rows[0].cells[11] = "0.5";
  EXPECT_EQ(MessageOf([&] { ReadSection(rows, 2); }),
            "Linha 1 da tabela, coluna e: '0.5' não é um número válido.");
}

// "tipo": c or C an arc, r or R straight, blanks around them ignored; any other
// text is refused with its cell, never taken as straight.
TEST_F(SectionInput, KindIsArcOrStraightOrRefused) {
  // One tipo text and the outcome expected for it in the second row.
  struct Case {
    std::string text;
    int kind;  // 1 arc, 0 straight, -1 refused
  };
  // Covers both cases, surrounding spaces and tabs, empty and blank text, a doubled letter, two
  // letters, a whole word, a non-ASCII letter and a digit.
  for (const Case& c :
       {Case{"c", 1}, Case{"C", 1}, Case{" c", 1}, Case{"C\t ", 1}, Case{"r", 0}, Case{"R", 0},
        Case{"  r  ", 0}, Case{"x", -1}, Case{"", -1}, Case{"  ", -1}, Case{"cc", -1},
        Case{"c r", -1}, Case{"arco", -1}, Case{"é", -1}, Case{"0", -1}}) {
    std::vector<SegmentRow> rows = ExampleRows();
    // cells[10] is column tipo, and row index 1 is the table's "Linha 2".
    rows[1].cells[10] = c.text;
    if (c.kind < 0) {
      // Only the start of the message is fixed: rfind at position 0 tests for a prefix, because
      // the rest quotes the refused text.
      const std::string message = MessageOf([&] { ReadSection(rows, 2); });
      EXPECT_EQ(message.rfind("Linha 2 da tabela, coluna tipo: ", 0), 0u) << "'" << c.text << "'";
    } else {
      EXPECT_EQ(ReadSection(rows, 2).segments[1].IsArc(), c.kind == 1) << "'" << c.text << "'";
    }
  }
}

// An upper-case C was drawn as an arc and computed as a straight wall: both
// now take it as the arc it names.
TEST_F(SectionInput, UpperCaseKindComputesAsItsArc) {
  // Every row's tipo becomes "C"; the unchanged lower-case example is the reference.
  std::vector<SegmentRow> upper = ExampleRows();
  for (SegmentRow& row : upper) row.cells[10] = "C";
  const SectionCalculation lower = Calculate(ExampleLoads(), ExampleRows(), 2);
  const SectionCalculation capital = Calculate(ExampleLoads(), upper, 2);
  // Finished() must hold; otherwise the fault text is printed to show why it did not.
  ASSERT_TRUE(capital.Finished()) << capital.fault;
  // Results are compared whole, so an upper-case arc must give exactly what a lower-case one
  // gives.
  EXPECT_EQ(capital.results, lower.results);
  // A tolerance of 1e-12 on about 31.4 leaves room for rounding only, not for the gap between the
  // arc and chord areas.
  EXPECT_NEAR(capital.section.area, 10 * std::numbers::pi,
              1e-12);  // the semicircle, not two chords
}

// CountValue gives the integer in the text, and 0 for anything else, including empty text. A count
// of 0 is later refused as "no segments" (see the NoRows case below).
TEST_F(SectionInput, CountValueIsZeroForANonInteger) {
  EXPECT_EQ(CountValue("7"), 7);
  EXPECT_EQ(CountValue("abc"), 0);
  EXPECT_EQ(CountValue(""), 0);
}

// The first cell that does not convert, in reading order (início, fim,
// Trecho, Xi, Yi, Xf, Yf, pos., Xo, Yo, tipo, e), gives its message, which
// names the cell.
struct BadCell {
  // Name of the case in the log and in the generated test name.
  const char* name;
  // Index of the cell replaced in the second row.
  int column;
  // Text put in that cell, and the full fault message expected.
  std::string text, message;
};

// The case by its name in the test log.
void PrintTo(const BadCell& c, std::ostream* os) { *os << c.name; }

// Derives from SectionInput so the separator reset also covers every parameterised case.
class BadCellTest : public SectionInput, public ::testing::WithParamInterface<BadCell> {};

TEST_P(BadCellTest, FirstUnconvertibleCellStopsTheReading) {
  std::vector<SegmentRow> rows = ExampleRows();
  // The cell under test gets bad text. Because column e of the same row is also bad, the expected
  // message shows which of the two faults is reported first.
  rows[1].cells[GetParam().column] = GetParam().text;
  rows[1].cells[11] = "x";  // a later cell of the same row that does not convert either
  EXPECT_EQ(MessageOf([&] { ReadSection(rows, 2); }), GetParam().message);
}

// The cases follow the reading order: Trecho (column 0) is read after início and fim, though it
// comes first in the row. Integer columns say "inteiro" while coordinates do not. The last case
// shows pos. accepts any text, so reading goes on to e and stops at its 'x'.
INSTANTIATE_TEST_SUITE_P(
    ReadingOrder, BadCellTest,
    ::testing::Values(
        BadCell{"EmptyStartNode", 1, "",
                "Linha 2 da tabela, coluna início: '' não é um número inteiro válido."},
        BadCell{"FractionalEndNode", 2, "3.5",
                "Linha 2 da tabela, coluna fim: '3.5' não é um número inteiro válido."},
        BadCell{"WordForSegment", 0, "two",
                "Linha 2 da tabela, coluna Trecho: 'two' não é um número inteiro válido."},
        BadCell{"LetterOInXi", 3, "1O",
                "Linha 2 da tabela, coluna Xi: '1O' não é um número válido."},
        BadCell{"EmptyYo", 9, "", "Linha 2 da tabela, coluna Yo: '' não é um número válido."},
        BadCell{"PosIsAnyText", 7, "anything",
                "Linha 2 da tabela, coluna e: 'x' não é um número válido."}),
    [](const auto& info) { return std::string(info.param.name); });

// A count of 3 with only two rows reads the third row as all empty cells. The first fault is
// therefore row 3's empty início, not a complaint about a short table.
TEST_F(SectionInput, ReadsMissingRowsAsEmptyCells) {
  EXPECT_EQ(MessageOf([] { ReadSection(ExampleRows(), 3); }),
            "Linha 3 da tabela, coluna início: '' não é um número inteiro válido.");
}

struct BadNumber {
  const char* name;
  // count is passed to ReadSection; row and column pick the cell to overwrite, and a column of −1
  // leaves the table untouched.
  int count, row, column;
  std::string text, message;
};

// The case by its name in the test log.
void PrintTo(const BadNumber& c, std::ostream* os) { *os << c.name; }

// Parameterised on BadNumber, with the same separator reset as the other tests.
class LimitTest : public SectionInput, public ::testing::WithParamInterface<BadNumber> {};

TEST_P(LimitTest, NumbersBeyondTheLimitsAreRefused) {
  const BadNumber& c = GetParam();
  // Sixty copies of the first example row, so even a count of 51 never runs past the table.
  std::vector<SegmentRow> rows(60, ExampleRows()[0]);
  // Each row gets its own Trecho from 1 to 60, so only the cell under test can clash; all other
  // cells stay those of the first row.
  for (int j = 0; j < 60; ++j) rows[j].cells[0] = std::to_string(j + 1);
  // A negative column means only the count is out of range.
  if (c.column >= 0) rows[c.row].cells[c.column] = c.text;
  // try/catch instead of MessageOf so the fault must be a resmat::InputFault; any other exception
  // escapes and fails the test.
  try {
    ReadSection(rows, c.count);
    FAIL() << "no fault";
  } catch (const resmat::InputFault& fault) {
    EXPECT_EQ(std::string(fault.what()), c.message);
  }
}

// Limits shown: the count must be 0 to 50, node numbers 1 to 51, and each Trecho 1 to the count. A
// repeated Trecho (row index 2 set to "1" with count 3) names both rows that carry it.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(
        BadNumber{"CountAbove", 51, 0, -1, "",
                  "O número de trechos deve estar entre 0 e 50 (recebido: 51)."},
        BadNumber{"CountNegative", -1, 0, -1, "",
                  "O número de trechos deve estar entre 0 e 50 (recebido: -1)."},
        BadNumber{"NodeZero", 2, 1, 1, "0",
                  "Linha 2 da tabela, coluna início: o ponto 0 está fora do intervalo de 1 a 51."},
        BadNumber{"NodeAbove", 2, 0, 2, "52",
                  "Linha 1 da tabela, coluna fim: o ponto 52 está fora do intervalo de 1 a 51."},
        BadNumber{
            "SegmentAboveCount", 2, 1, 0, "3",
            "Linha 2 da tabela, coluna Trecho: o número do trecho (3) deve estar entre 1 e 2."},
        BadNumber{
            "SegmentZero", 2, 0, 0, "0",
            "Linha 1 da tabela, coluna Trecho: o número do trecho (0) deve estar entre 1 e 2."},
        BadNumber{"SegmentRepeated", 3, 2, 0, "1",
                  "O trecho 1 aparece duas vezes: Linha 1 da tabela, coluna Trecho e Linha 3 da "
                  "tabela, coluna Trecho."}),
    [](const auto& info) { return std::string(info.param.name); });

// The upper limits themselves are accepted: 50 segments, the last ending at node 51.
TEST_F(SectionInput, FiftySegmentsAndNodeFiftyOneAreAccepted) {
  std::vector<SegmentRow> rows;
  // Row k runs from node k to node k+1, swinging between x = 0 and x = 10 while y climbs by one.
  // For example, k = 1 goes from (0, 1) to (10, 2) and k = 2 from (10, 2) to (0, 3): a
  // straight-walled zigzag with thickness 1.
  for (int k = 1; k <= 50; ++k)
    rows.push_back(SegmentRow{{std::to_string(k), std::to_string(k), std::to_string(k + 1),
                               std::to_string(k % 2 ? 0 : 10), std::to_string(k),
                               std::to_string(k % 2 ? 10 : 0), std::to_string(k + 1), "n", "0", "0",
                               "r", "1"}});
  const SectionModel m = ReadSection(rows, 50);
  EXPECT_EQ(m.segments[49].endNode, 51);
  SectionResults r;
  // The aggregate order is Vy, coordY, Vx, coordX, so this is unit Vy and Vx applied at the
  // origin.
  ComputeSection(m, LoadCase{1, 0, 1, 0}, r);
  EXPECT_EQ(r.rows.size(), 99u);
  // groupsDone reaching kGroupWarping means the calculation ran through that group without a
  // fault.
  EXPECT_EQ(r.groupsDone, kGroupWarping);
}

// A row's geometry and nodes go together to the slot of its "Trecho": a
// table typed in another order computes the same section.
TEST_F(SectionInput, RowsInAnyOrderGiveTheSameSection) {
  // The same two rows, typed in reverse order.
  const std::vector<SegmentRow> swapped = {ExampleRows()[1], ExampleRows()[0]};
  const SectionModel a = ReadSection(ExampleRows(), 2), b = ReadSection(swapped, 2);
  // Slot 0 holds the row whose Trecho is 1, even though that row came second.
  EXPECT_EQ(b.segments[0].startNode, 1);
  EXPECT_EQ(b.segments[0].Xi, 0);
  EXPECT_EQ(b.segments[1].startNode, 2);
  EXPECT_EQ(b.segments[1].Xi, 10);
  SectionResults ra, rb;
  ComputeSection(a, ReadLoads(ExampleLoads()), ra);
  ComputeSection(b, ReadLoads(ExampleLoads()), rb);
  // Compared as the displayed texts, so any difference the user would see fails the test.
  EXPECT_EQ(SectionTexts(ra), SectionTexts(rb));
}

// Sections the calculation refuses, with the message the user sees; nothing
// is computed.
struct Refused {
  const char* name;
  // Built directly with Model, Line and Arc, so these checks run in ComputeSection without going
  // through table reading.
  SectionModel model;
  std::string message;
};

// The case by its name in the test log.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedTest : public SectionInput, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTest, RefusedBeforeAnyResult) {
  SectionResults r;
  // A non-zero area is left in the results beforehand; the texts must still be empty, so they
  // follow groupsDone rather than whatever the fields hold.
  r.area = 99;
  try {
    ComputeSection(GetParam().model, LoadCase{1, 0, 1, 0}, r);
    FAIL() << "no fault";
  } catch (const resmat::InputFault& fault) {
    EXPECT_EQ(std::string(fault.what()), GetParam().message);
  }
  EXPECT_EQ(r.groupsDone, 0);
  EXPECT_TRUE(SectionTexts(r).empty());
}

// The cases also show the order of checks: thickness is checked before shape
// (ThicknessCheckedBeforeTheShape has zero length and negative thickness), and when every segment
// is bad, the first one is named.
INSTANTIATE_TEST_SUITE_P(
    Validation, RefusedTest,
    ::testing::Values(
        Refused{"ZeroLengthStraight", Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0, 10, 0)}),
                "O trecho 2 tem comprimento nulo: início e fim coincidem."},
        Refused{"ArcStartAtCentre",
                Model({Line(1, 2, 0, 0, 10, 0),
                       [] {
                         // Arc(start, end, Xo, Yo, radius, start angle, span): here centre (10,
                         // 0), radius 5, starting at 0° and turning 90°.
                         Segment s = Arc(2, 3, 10, 0, 5, 0, 90);
                         // The start is then moved onto the centre, giving a zero radius.
                         s.Xo = 10, s.Yo = 0, s.Xi = 10, s.Yi = 0;
                         return s;
                       }()}),
                "O trecho 2 é um arco de raio nulo: o início coincide com o centro."},
        Refused{"ArcEndOffCircle", Model({[] {
                  // Centre (0, 0), radius 10, from 0° through 90°, so the end is at (0, 10).
                  Segment s = Arc(1, 2, 0, 0, 10, 0, 90);
                  // The end is pushed 0.02 outward, off the circle.
                  s.Yf = 10.02;
                  return s;
                }()}),
                "O trecho 1 é um arco cujo ponto final não está sobre o círculo: a distância "
                "do fim ao centro difere do raio."},
        Refused{"ArcWithoutSpan", Model({[] {
                  Segment s = Arc(1, 2, 0, 0, 10, 0, 90);
                  // The end is moved onto the start at (10, 0), so both lie in the same direction
                  // from the centre.
                  s.Xf = 10, s.Yf = 0;
                  return s;
                }()}),
                "O trecho 1 é um arco de comprimento nulo: início e fim na mesma direção a "
                "partir do centro."},
        Refused{"NodeAtTwoPlaces", Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0.05, 10, 10)}),
                "O ponto 2 tem coordenadas diferentes nos trechos 1 e 2."},
        Refused{"TwoPieces", Model({Line(1, 2, 0, 0, 10, 0), Line(3, 4, 10, 0, 10, 10)}),
                "Os trechos não formam uma peça única: a seção tem 2 partes sem ponto em comum "
                "(os trechos se ligam pelos números dos pontos)."},
        Refused{
            "ClosedCell",
            Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0, 10, 10), Line(3, 1, 10, 10, 0, 0)}),
            "O trecho 3 fecha um contorno: só seções abertas (sem células fechadas) são "
            "calculadas."},
        Refused{"SegmentOnOneNode", Model({Line(1, 2, 0, 0, 10, 0), Line(2, 2, 10, 0, 10, 10)}),
                "O ponto 2 tem coordenadas diferentes nos trechos 1 e 2."},
        Refused{"NodeBeyondLimit", Model({Line(1, 52, 0, 0, 10, 0)}),
                "O trecho 1 tem o ponto 52, fora do intervalo de 1 a 51."},
        Refused{"NoSegments", Model({}), "Não há trechos para calcular: o número de trechos é 0."},
        // A wall's thickness is a positive number: zero, negative or not a
        // number is refused with the segment's number, whatever else is wrong.
        Refused{
            "ThicknessZero",
            Model({Line(1, 2, 0, 10, 0, 0), Line(2, 3, 0, 0, 10, 0, 0), Line(3, 4, 10, 0, 10, -5)}),
            "O trecho 2 tem espessura nula: a espessura deve ser um número positivo."},
        Refused{"ThicknessNegativeZero", Model({Line(1, 2, 0, 10, 0, 0, -0.0)}),
                "O trecho 1 tem espessura nula: a espessura deve ser um número positivo."},
        Refused{"AllThicknessesZero",
                Model({Line(1, 2, 0, 0, 10, 0, 0), Line(2, 3, 10, 0, 10, 10, 0)}),
                "O trecho 1 tem espessura nula: a espessura deve ser um número positivo."},
        Refused{"ThicknessNegative", Model({Line(1, 2, 10, 0, 0, 0), Line(2, 3, 0, 0, 0, 10, -1)}),
                "O trecho 2 tem espessura negativa: a espessura deve ser um número positivo."},
        Refused{"AllThicknessesNegative",
                Model({Line(1, 2, 10, 0, 0, 0, -1), Line(2, 3, 0, 0, 0, 10, -1)}),
                "O trecho 1 tem espessura negativa: a espessura deve ser um número positivo."},
        Refused{"ThicknessNegativeOnAnArc",
                Model({Line(1, 2, -5, 0, 0, 0), Arc(2, 3, 0, 10, 10, -90, 180, -0.5)}),
                "O trecho 2 tem espessura negativa: a espessura deve ser um número positivo."},
        Refused{"ThicknessNotANumber",
                Model({Line(1, 2, 10, 0, 0, 0), Line(2, 3, 0, 0, 0, 10, std::nan(""))}),
                "O trecho 2 tem espessura inválida: a espessura deve ser um número positivo."},
        Refused{"ThicknessInfinite",
                Model({Line(1, 2, 10, 0, 0, 0, INFINITY), Line(2, 3, 0, 0, 0, 10)}),
                "O trecho 1 tem espessura inválida: a espessura deve ser um número positivo."},
        Refused{"ThicknessCheckedBeforeTheShape",
                Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0, 10, 0, -2)}),
                "O trecho 2 tem espessura negativa: a espessura deve ser um número positivo."}),
    [](const auto& info) { return std::string(info.param.name); });

// Node 2 differs by 0.005 in a section about 10 across and is taken as one point, where
// NodeAtTwoPlaces refuses a gap of 0.05.
TEST_F(SectionInput, NodeWithinToleranceIsOnePoint) {
  // 0.05 % of the section's size apart: typing rounding, still one point.
  SectionResults r;
  ComputeSection(Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0.005, 10, 10)}), {1, 0, 1, 0}, r);
  EXPECT_EQ(r.groupsDone, kGroupWarping);
}

// Faults stop the calculation where they happen; the finished groups stay.
struct Stop {
  const char* name;
  SectionModel model;
  // Groups expected to be finished when the fault is thrown.
  int groupsDone;
  std::string message;
};

// The case by its name in the test log.
void PrintTo(const Stop& c, std::ostream* os) { *os << c.name; }

class StopTest : public SectionInput, public ::testing::WithParamInterface<Stop> {};

TEST_P(StopTest, KeepsTheGroupsFinishedBeforeTheFault) {
  SectionResults r;
  EXPECT_EQ(MessageOf([&] {
              ComputeSection(GetParam().model, {1, 0, 1, 0}, r);
            }),
            GetParam().message);
  EXPECT_EQ(r.groupsDone, GetParam().groupsDone);
  // Exactly 8 texts when one group finished and none when no group did; these cases reach at most
  // group 1.
  EXPECT_EQ(SectionTexts(r).size(), GetParam().groupsDone == 1 ? 8u : 0u);
}

// Collinear walls finish group 1 and then fail. Coordinates of 1e200 exceed the 1e30 limit the
// message names and fail before any group.
INSTANTIATE_TEST_SUITE_P(
    Faults, StopTest,
    ::testing::Values(
        Stop{"HorizontalStrip", Polyline({{0, 0}, {10, 0}}), 1,
             "Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão em uma "
             "direção e o centro de cisalhamento não é definido."},
        Stop{"StripAt45", Polyline({{0, 0}, {10, 10}, {20, 20}}), 1,
             "Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão em uma "
             "direção e o centro de cisalhamento não é definido."},
        Stop{"CoordinatesBeyondRange", Polyline({{0, 0}, {1e200, 0}, {1e200, 1e200}}), 0,
             "O trecho 1 tem Xf = 1.000E+200: o cálculo só comporta coordenadas de até 1.000E+30 "
             "em valor absoluto."}),
    [](const auto& info) { return std::string(info.param.name); });

// From the table as typed: the thickness cell of the segment named by its
// "Trecho", and a count of 0.
struct TypedTable {
  const char* name;
  // Table rows as typed, given to Calculate together with the count.
  std::vector<SegmentRow> rows;
  int count;
  std::string message;
};

class TypedTableTest : public SectionInput, public ::testing::WithParamInterface<TypedTable> {};

// Calculate does not throw: it returns the fault text, its place and whatever was computed.
TEST_P(TypedTableTest, RefusedWithItsMessage) {
  const SectionCalculation c = Calculate(ExampleLoads(), GetParam().rows, GetParam().count);
  EXPECT_EQ(c.fault, GetParam().message);
  EXPECT_EQ(c.section.groupsDone, 0);
  EXPECT_TRUE(c.results.empty());
  // The message names a segment, not a cell: there is no text to go to.
  EXPECT_EQ(c.place.kind, resmat::Place::Kind::None);
}

// A copy of the example whose thickness cell in the given 0-based row is replaced by the text.
std::vector<SegmentRow> ExampleWithThickness(int row, const char* text) {
  std::vector<SegmentRow> rows = ExampleRows();
  rows[static_cast<std::size_t>(row)].cells[11] = text;
  return rows;
}

// "1E-400" converts but underflows to zero, and is reported as zero thickness rather than as an
// unreadable cell.
INSTANTIATE_TEST_SUITE_P(
    Thickness, TypedTableTest,
    ::testing::Values(
        TypedTable{"Zero", ExampleWithThickness(1, "0"), 2,
                   "O trecho 2 tem espessura nula: a espessura deve ser um número positivo."},
        TypedTable{"Negative", ExampleWithThickness(0, "-1"), 2,
                   "O trecho 1 tem espessura negativa: a espessura deve ser um número positivo."},
        TypedTable{"Underflow", ExampleWithThickness(0, "1E-400"), 2,
                   "O trecho 1 tem espessura nula: a espessura deve ser um número positivo."},
        // The second row is segment 1: the message names the segment.
        TypedTable{"NamedByTrecho",
                   [] {
                     // The rows are swapped, so index 1 is the row with Trecho 1; its thickness
                     // becomes −0.5.
                     std::vector<SegmentRow> rows = {ExampleRows()[1], ExampleRows()[0]};
                     rows[1].cells[11] = "-0.5";
                     return rows;
                   }(),
                   2,
                   "O trecho 1 tem espessura negativa: a espessura deve ser um número positivo."},
        TypedTable{"NoRows", ExampleRows(), 0,
                   "Não há trechos para calcular: o número de trechos é 0."}),
    [](const auto& info) { return std::string(info.param.name); });

// Calculate reads the load boxes before the table, and one at a time. With vx, coordY and Xi all
// bad, vx is reported first; fixing it reveals coordY, and fixing that reveals the table cell.
TEST_F(SectionInput, CalculateReadsTheLoadsFirst) {
  std::vector<SegmentRow> rows = ExampleRows();
  rows[0].cells[3] = "bad";
  LoadTexts loads = ExampleLoads();
  loads.vx = "v";
  loads.coordY = "c";
  SectionCalculation c = Calculate(loads, rows, 2);
  EXPECT_EQ(c.fault, "Vx: 'v' não é um número válido.");
  // A load fault points at its named input box.
  EXPECT_EQ(c.place, resmat::Place::Box("vx"));
  loads.vx = "1";
  c = Calculate(loads, rows, 2);
  EXPECT_EQ(c.fault, "Coord. Y: 'c' não é um número válido.");
  EXPECT_EQ(c.place, resmat::Place::Box("coordY"));
  loads.coordY = "1";
  c = Calculate(loads, rows, 2);
  EXPECT_EQ(c.fault, "Linha 1 da tabela, coluna Xi: 'bad' não é um número válido.");
  // The row here is 1-based like "Linha 1", while column 3 is the 0-based cell index of Xi.
  EXPECT_EQ(c.place, resmat::Place::TableCell(1, 3, "segment"));
  // A fault in reading the table leaves no group finished and no results.
  EXPECT_EQ(c.section.groupsDone, 0);
  EXPECT_TRUE(c.results.empty());
}

}  // namespace
}  // namespace thinwall
