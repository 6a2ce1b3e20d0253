// The calculation as one value: the place of each kind of fault (a cell of the
// table, a load box, a line of the data file, or none), the results reached
// before a fault, and the numbers without their texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "tests/thinwall/random_section.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;
using resmat::Place;

class SectionCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
};

// The example's table and loads with some texts changed, calculated as the
// window calculates them.
struct TableCase {
  const char* name;
  std::function<void(std::vector<SegmentRow>&, LoadTexts&)> change;
  Place place;
  std::string messageStart;  // the place as the message names it
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TableFaultTest : public SectionCalculationTest,
                       public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableFaultTest, IsPlacedWhereItsMessageSays) {
  std::vector<SegmentRow> rows = ExampleRows();
  LoadTexts loads = ExampleLoads();
  GetParam().change(rows, loads);
  const SectionCalculation c = Calculate(loads, rows, 2);
  ASSERT_FALSE(c.Finished());
  EXPECT_EQ(c.place, GetParam().place) << c.fault;
  EXPECT_EQ(c.fault.substr(0, GetParam().messageStart.size()), GetParam().messageStart);
  // Nothing was reached: no result of the example stays.
  EXPECT_TRUE(c.results.empty());
  EXPECT_EQ(c.section.groupsDone, 0);
}

// Cell (row from 1, column) of the table the window declares its segments under.
Place Cell(int row, int column) { return Place::TableCell(row, column, kSegmentTableKey); }

std::function<void(std::vector<SegmentRow>&, LoadTexts&)> SetCell(int row, int column,
                                                                  const char* text) {
  return [=](std::vector<SegmentRow>& rows, LoadTexts&) {
    rows[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(column)] = text;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TableFaultTest,
    ::testing::Values(
        TableCase{"xi_not_a_number", SetCell(2, 3, "abc"), Cell(2, 3),
                  "Linha 2 da tabela, coluna Xi:"},
        TableCase{"thickness_empty", SetCell(1, 11, ""), Cell(1, 11),
                  "Linha 1 da tabela, coluna e:"},
        TableCase{"start_not_an_integer", SetCell(1, 1, "1.5"), Cell(1, 1),
                  "Linha 1 da tabela, coluna início:"},
        TableCase{"end_out_of_range", SetCell(2, 2, "52"), Cell(2, 2),
                  "Linha 2 da tabela, coluna fim:"},
        TableCase{"segment_out_of_range", SetCell(2, 0, "3"), Cell(2, 0),
                  "Linha 2 da tabela, coluna Trecho:"},
        TableCase{"kind_unknown", SetCell(2, 10, "x"), Cell(2, 10),
                  "Linha 2 da tabela, coluna tipo:"},
        TableCase{"kind_empty", SetCell(1, 10, " "), Cell(1, 10),
                  "Linha 1 da tabela, coluna tipo:"},
        // Both rows are named; the later one is to be corrected.
        TableCase{"segment_repeated", SetCell(2, 0, "1"), Cell(2, 0), "O trecho 1 aparece duas"},
        TableCase{"vy", [](auto&, LoadTexts& l) { l.vy = "abc"; }, Place::Box("vy"), "Vy:"},
        TableCase{"coord_y", [](auto&, LoadTexts& l) { l.coordY = ""; }, Place::Box("coordY"),
                  "Coord. Y:"},
        TableCase{"vx", [](auto&, LoadTexts& l) { l.vx = "1O"; }, Place::Box("vx"), "Vx:"},
        TableCase{"coord_x", [](auto&, LoadTexts& l) { l.coordX = "x"; }, Place::Box("coordX"),
                  "Coord. X:"},
        // A refusal of the section names a segment, not a text to go to.
        TableCase{"thickness_zero", SetCell(2, 11, "0"), Place{}, "O trecho 2 tem espessura"},
        TableCase{"zero_length",
                  [](std::vector<SegmentRow>& rows, LoadTexts&) {
                    rows[0].cells = {"1", "1", "2", "0", "0", "0", "0", "s", "0", "0", "r", "1"};
                  },
                  Place{}, "O trecho 1 tem comprimento nulo"}),
    [](const auto& info) { return std::string(info.param.name); });

// The example's data file with one line replaced (lines from 1), or cut after
// `keep` lines.
std::string ExampleFile(int line = 0, const std::string& text = "", int keep = 0) {
  std::istringstream in(
      FormatSectionFile({ExampleCountText(), ExampleRows(), {"1", "10", "1", "10"}}));
  std::string content;
  int n = 0;
  for (std::string l; std::getline(in, l);) {
    if (keep > 0 && n == keep) break;
    content += (++n == line ? text : l) + '\n';
  }
  return content;
}

struct FileCase {
  const char* name;
  std::string content;  // "" for a file that is not there
  Place place;
  std::string messageStart;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class FileFaultTest : public SectionCalculationTest,
                      public ::testing::WithParamInterface<FileCase> {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }
  const std::string path_ = (std::filesystem::temp_directory_path() /
                             ("thinwall_places_" + std::to_string(::getpid()) + ".txt"))
                                .string();
};

// Lines of the example's file (two segments): 1 the count, then column c of
// row j at 2 + 2c + (j − 1), the loads Vy, Coord. Y, Vx, Coord. X at 26..29.
TEST_P(FileFaultTest, IsPlacedAtTheLineItsMessageNames) {
  if (!GetParam().content.empty()) std::ofstream(path_, std::ios::binary) << GetParam().content;
  const SectionCalculation c = CalculateFile(path_);
  ASSERT_FALSE(c.Finished());
  EXPECT_EQ(c.place, GetParam().place) << c.fault;
  EXPECT_EQ(c.fault.substr(0, GetParam().messageStart.size()), GetParam().messageStart);
  EXPECT_TRUE(c.results.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FileFaultTest,
    ::testing::Values(
        FileCase{"count_not_an_integer", ExampleFile(1, "dois"), Place::FileLine(1),
                 "Linha 1 do arquivo:"},
        FileCase{"count_out_of_range", ExampleFile(1, "51"), Place::FileLine(1),
                 "O número de trechos do arquivo (51)"},
        FileCase{"ends_early", ExampleFile(0, "", 20), Place::FileLine(20),
                 "O arquivo termina na linha 20;"},
        FileCase{"xi_of_segment_2", ExampleFile(9, "abc"), Place::FileLine(9),
                 "Linha 9 do arquivo (Xi do trecho 2):"},
        FileCase{"end_of_segment_2_out_of_range", ExampleFile(7, "52"), Place::FileLine(7),
                 "Linha 7 do arquivo (fim do trecho 2):"},
        FileCase{"kind_of_segment_1", ExampleFile(22, "x"), Place::FileLine(22),
                 "Linha 22 do arquivo (tipo do trecho 1):"},
        FileCase{"segment_repeated", ExampleFile(3, "1"), Place::FileLine(3),
                 "O trecho 1 aparece duas vezes"},
        FileCase{"coord_y", ExampleFile(27, ""), Place::FileLine(27),
                 "Linha 27 do arquivo (Coord. Y):"},
        FileCase{"vx", ExampleFile(28, "v"), Place::FileLine(28), "Linha 28 do arquivo (Vx):"},
        FileCase{"missing", "", Place{}, "Arquivo não encontrado:"},
        FileCase{"thickness_zero", ExampleFile(25, "0"), Place{}, "O trecho 2 tem espessura"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fault after the properties keeps them, with their numbers, and the
// section as read for the drawing.
TEST_F(SectionCalculationTest, AFaultOfTheShearPassKeepsThePropertiesAndTheModel) {
  const std::vector<SegmentRow> strip = {
      {{"1", "1", "2", "0", "0", "10", "0", "s", "0", "0", "r", "1"}}};
  const SectionCalculation c = Calculate(ExampleLoads(), strip, 1);
  ASSERT_FALSE(c.Finished());
  EXPECT_EQ(c.place.kind, Place::Kind::None);
  EXPECT_EQ(c.section.groupsDone, kGroupProperties);
  EXPECT_EQ(c.model.segmentCount, 1);
  ASSERT_EQ(c.results.size(), 8u);
  EXPECT_EQ(c.Text("area"), "10.000");
  EXPECT_EQ(c.Value("Iz"), c.section.Iz);
  EXPECT_EQ(c.Find("Mt"), nullptr);
}

// Without texts, the same results in the same order with the same numbers,
// and not one text: over random sections and loads, and a section whose
// calculation stops after its properties.
TEST_F(SectionCalculationTest, WithoutTextsTheSameNumbersAndNoText) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<double> load(-5, 5);
  std::vector<std::pair<std::vector<SegmentRow>, LoadTexts>> cases;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const SectionModel m = RandomSection(seed, 1 + static_cast<int>(seed % 12));
    const auto text = [&] { return std::to_string(load(rng)); };
    cases.push_back({RowsOf(m), {text(), text(), text(), text()}});
  }
  cases.push_back({RowsOf(Polyline({{0, 0}, {10, 0}, {20, 0}})), ExampleLoads()});
  int finished = 0;
  for (const auto& [rows, loads] : cases) {
    const int count = static_cast<int>(rows.size());
    const SectionCalculation shown = Calculate(loads, rows, count);
    const SectionCalculation bare = Calculate(loads, rows, count, {.texts = false});
    finished += shown.Finished();
    EXPECT_EQ(bare.fault, shown.fault);
    EXPECT_EQ(bare.place, shown.place);
    ASSERT_EQ(bare.results.size(), shown.results.size()) << shown.fault;
    ASSERT_FALSE(shown.results.empty()) << shown.fault;
    for (std::size_t i = 0; i < shown.results.size(); ++i) {
      const resmat::ResultText &a = shown.results[i], &b = bare.results[i];
      EXPECT_EQ(b.key, a.key);
      EXPECT_EQ(b.text, "") << a.key;
      EXPECT_FALSE(a.text.empty()) << a.key;
      if (std::isnan(a.value))
        EXPECT_TRUE(std::isnan(b.value)) << a.key;
      else
        EXPECT_EQ(b.value, a.value) << a.key;
    }
    // The numbers are those of the section itself.
    EXPECT_EQ(bare.Value("area"), bare.section.area);
    EXPECT_EQ(bare.Value("imin"), bare.section.imin);
    if (bare.Finished()) {
      EXPECT_EQ(bare.Value("Mt"), bare.section.Mt);
      EXPECT_EQ(bare.Value("Cw"), bare.section.Cw);
    }
  }
  // Most random sections are calculated to the end.
  EXPECT_GT(finished, 20);
}

}  // namespace
}  // namespace thinwall
