// Every text thinwall's core makes, in Portuguese and in English: the table's
// and the data file's refusals with the place they name, the sections that
// cannot be calculated, saving, the command line, and the words of the
// figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/headless_calc.h"
#include "thinwall/core/pictures.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_table.h"
#include "thinwall/core/section_validation.h"

namespace thinwall {
namespace {

using namespace thinwall::testing;
using resmat::Language;

// Copies the example table and replaces one cell. Rows count from 1 and columns from 0, so (2, 3,
// "1,5") puts "1,5" in the Xi cell of row 2. By the cases below, column 0 is Trecho, 1 início, 2
// fim and 10 tipo.
std::vector<SegmentRow> ExampleWith(int row, int column, const std::string& text) {
  std::vector<SegmentRow> rows = ExampleRows();
  rows[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(column)] = text;
  return rows;
}

// Validates the model against its own geometry and returns the text of the refusal MessageOf
// catches.
std::string Refusal(const SectionModel& model) {
  return MessageOf([&] { ValidateSection(model, GeometryOf(model)); });
}

// The example's data file with one line replaced (lines from 1).
std::string ExampleFileWith(int line, const std::string& text) {
  // The text of the example as a data file: its count, its rows and the loads "1", "10", "1",
  // "10".
  std::string content =
      FormatSectionFile({ExampleCountText(), ExampleRows(), {"1", "10", "1", "10"}});
  std::vector<std::string> lines;
  std::istringstream in(content);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  lines[static_cast<std::size_t>(line - 1)] = text;
  content.clear();
  for (const std::string& l : lines) content += l + '\n';
  return content;
}

// Reads and calculates a data file the way the command line does. A reading refusal is thrown and
// caught by MessageOf, while a calculation fault comes back in the fault field. The fault wins
// when it is not empty; otherwise the reading message is returned. For "dois\n", parsing throws,
// so message stays empty and the reading text is returned.
std::string CalculatedFile(const std::string& content) {
  std::string message;
  const std::string reading = MessageOf([&] {
    const SectionFile file = ParseSectionFile(content);
    const int count = CountValue(file.countText);
    message = Calculate(file.loads, file.rows, count, {}, FilePlaces(count)).fault;
  });
  return message.empty() ? reading : message;
}

// A folder that exists. It is given as a file to read in file_folder, and it is the parent of the
// missing folder in save_no_folder.
const std::string kFolder = std::filesystem::temp_directory_path().string();

// One message: how to make it, and the exact text expected in each language.
struct MessageCase {
  std::string name;
  std::function<std::string()> make;
  std::string portuguese, english;
};

// Names the case by its name in the test log.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

// The language is global state. TearDown puts back Portuguese, so every later test starts in the
// language the other tests expect.
class ThinwallMessages : public ::testing::TestWithParam<MessageCase> {
 protected:
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

// make runs once per language because each message is built in whatever language is current when
// it is raised.
TEST_P(ThinwallMessages, InBothLanguages) {
  resmat::SetLanguage(Language::Portuguese);
  EXPECT_EQ(GetParam().make(), GetParam().portuguese);
  resmat::SetLanguage(Language::English);
  EXPECT_EQ(GetParam().make(), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThinwallMessages,
    ::testing::Values(
        // The table: each cell named by its row and its column's caption.
        MessageCase{"cell_start",
                    [] { return MessageOf([] { ReadSection(ExampleWith(2, 1, ""), 2); }); },
                    "Linha 2 da tabela, coluna início: '' não é um número inteiro válido.",
                    "Row 2 of the table, column start: '' is not a valid integer."},
        MessageCase{"cell_segment",
                    [] { return MessageOf([] { ReadSection(ExampleWith(1, 0, "um"), 2); }); },
                    "Linha 1 da tabela, coluna Trecho: 'um' não é um número inteiro válido.",
                    "Row 1 of the table, column Segment: 'um' is not a valid integer."},
        MessageCase{"cell_xi",
                    [] { return MessageOf([] { ReadSection(ExampleWith(2, 3, "1,5"), 2); }); },
                    "Linha 2 da tabela, coluna Xi: '1,5' não é um número válido.",
                    "Row 2 of the table, column Xi: '1,5' is not a valid number."},
        MessageCase{"load", [] { return MessageOf([] {
                                   // The second load field is the one refused here, and its
                                   // message names Coord. Y.
                                   ReadLoads({"1", "y", "1", "10"});
                                 }); },
                    "Coord. Y: 'y' não é um número válido.",
                    "Coord. Y: 'y' is not a valid number."},
        MessageCase{"count", [] { return MessageOf([] { ReadSection(ExampleRows(), 51); }); },
                    "O número de trechos deve estar entre 0 e 50 (recebido: 51).",
                    "The number of segments must be between 0 and 50 (given: 51)."},
        MessageCase{"node_range",
                    [] { return MessageOf([] { ReadSection(ExampleWith(2, 2, "52"), 2); }); },
                    "Linha 2 da tabela, coluna fim: o ponto 52 está fora do intervalo de 1 a 51.",
                    "Row 2 of the table, column end: point 52 is outside the range 1 to 51."},
        MessageCase{
            "segment_number",
            [] { return MessageOf([] { ReadSection(ExampleWith(2, 0, "3"), 2); }); },
            "Linha 2 da tabela, coluna Trecho: o número do trecho (3) deve estar entre 1 e 2.",
            "Row 2 of the table, column Segment: the segment number (3) must be between 1 "
            "and 2."},
        MessageCase{"segment_twice",
                    [] { return MessageOf([] { ReadSection(ExampleWith(2, 0, "1"), 2); }); },
                    "O trecho 1 aparece duas vezes: Linha 1 da tabela, coluna Trecho e Linha 2 da "
                    "tabela, coluna Trecho.",
                    "Segment 1 appears twice: Row 1 of the table, column Segment and Row 2 of the "
                    "table, column Segment."},
        // Sections that cannot be calculated.
        MessageCase{"no_segments", [] { return Refusal(Model({})); },
                    "Não há trechos para calcular: o número de trechos é 0.",
                    "There are no segments to calculate: the number of segments is 0."},
        MessageCase{"zero_thickness",
                    [] {
                      // Two points make one segment, of thickness 0.
                      return Refusal(Polyline({{0, 0}, {10, 0}}, 0));
                    },
                    "O trecho 1 tem espessura nula: a espessura deve ser um número positivo.",
                    "Segment 1 has zero thickness: the thickness must be a positive number."},
        MessageCase{"negative_thickness",
                    [] {
                      // Three points make two segments. The refusal names segment 1, the first
                      // with the negative thickness.
                      return Refusal(Polyline({{0, 0}, {10, 0}, {10, 5}}, -1));
                    },
                    "O trecho 1 tem espessura negativa: a espessura deve ser um número positivo.",
                    "Segment 1 has a negative thickness: the thickness must be a positive number."},
        MessageCase{"zero_length",
                    [] {
                      // The repeated point (10, 0) makes segment 2 start and end at the same
                      // place.
                      return Refusal(Polyline({{0, 0}, {10, 0}, {10, 0}}));
                    },
                    "O trecho 2 tem comprimento nulo: início e fim coincidem.",
                    "Segment 2 has zero length: start and end coincide."},
        MessageCase{"arc_zero_radius",
                    [] { return Refusal(Model({ByEnds(1, 2, 0, 0, 5, 0, "c", 0, 0)})); },
                    "O trecho 1 é um arco de raio nulo: o início coincide com o centro.",
                    "Segment 1 is an arc of zero radius: its start coincides with the centre."},
        MessageCase{"arc_end_off_circle",
                    [] { return Refusal(Model({ByEnds(1, 2, 10, 0, 0, 5, "c", 0, 0)})); },
                    "O trecho 1 é um arco cujo ponto final não está sobre o círculo: a distância "
                    "do fim ao centro difere do raio.",
                    "Segment 1 is an arc whose end point is not on the circle: the distance from "
                    "the end to the centre differs from the radius."},
        MessageCase{"node_two_places",
                    [] {
                      // Point 2 sits at (10, 0) in segment 1 but at (10, 5) in segment 2.
                      return Refusal(Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 5, 10, 10)}));
                    },
                    "O ponto 2 tem coordenadas diferentes nos trechos 1 e 2.",
                    "Point 2 has different coordinates in segments 1 and 2."},
        MessageCase{"closed_loop",
                    [] {
                      // The third segment goes from point 3 back to point 1, closing a triangle.
                      return Refusal(Model({Line(1, 2, 0, 0, 10, 0), Line(2, 3, 10, 0, 10, 10),
                                            Line(3, 1, 10, 10, 0, 0)}));
                    },
                    "O trecho 3 fecha um contorno: só seções abertas (sem células fechadas) são "
                    "calculadas.",
                    "Segment 3 closes a loop: only open sections (without closed cells) are "
                    "calculated."},
        MessageCase{"two_pieces",
                    [] {
                      // Points 1–2 and 3–4 share no number, so the segments form 2 parts even
                      // though they lie side by side.
                      return Refusal(Model({Line(1, 2, 0, 0, 10, 0), Line(3, 4, 0, 5, 10, 5)}));
                    },
                    "Os trechos não formam uma peça única: a seção tem 2 partes sem ponto em "
                    "comum (os trechos se ligam pelos números dos pontos).",
                    "The segments do not form a single piece: the section has 2 parts without a "
                    "point in common (segments join by their point numbers)."},
        MessageCase{"one_straight_line",
                    [] {
                      // This refusal comes from ComputeSection, not from validation: the three
                      // collinear points pass ValidateSection.
                      return MessageOf([] {
                        SectionResults r;
                        ComputeSection(Polyline({{0, 0}, {10, 0}, {20, 0}}), {1, 0, 1, 0}, r);
                      });
                    },
                    "Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão "
                    "em uma direção e o centro de cisalhamento não é definido.",
                    "All the segments lie on one straight line: the section does not resist "
                    "bending in one direction and the shear centre is not defined."},
        // The data file: values named by the file's line.
        MessageCase{"file_count", [] { return CalculatedFile("dois\n"); },
                    "Linha 1 do arquivo: 'dois' não é um número inteiro válido.",
                    "Line 1 of the file: 'dois' is not a valid integer."},
        MessageCase{"file_value", [] { return CalculatedFile(ExampleFileWith(9, "dez")); },
                    "Linha 9 do arquivo (Xi do trecho 2): 'dez' não é um número válido.",
                    "Line 9 of the file (Xi of segment 2): 'dez' is not a valid number."},
        MessageCase{"file_segment_number", [] { return CalculatedFile(ExampleFileWith(3, "b")); },
                    "Linha 3 do arquivo (número do trecho 2): 'b' não é um número inteiro válido.",
                    "Line 3 of the file (number of segment 2): 'b' is not a valid integer."},
        MessageCase{"file_load", [] { return CalculatedFile(ExampleFileWith(27, "")); },
                    "Linha 27 do arquivo (Coord. Y): '' não é um número válido.",
                    "Line 27 of the file (Coord. Y): '' is not a valid number."},
        MessageCase{"file_kind", [] { return CalculatedFile(ExampleFileWith(23, "arco")); },
                    "Linha 23 do arquivo (tipo do trecho 2): 'arco' não é 'c' (arco) nem 'r' "
                    "(reta).",
                    "Line 23 of the file (type of segment 2): 'arco' is neither 'c' (arc) nor 'r' "
                    "(straight)."},
        MessageCase{"file_ends_early",
                    [] {
                      // Sets the count line to "2", then keeps the text up to and including the
                      // 20th newline.
                      const std::string whole = ExampleFileWith(1, "2");
                      std::size_t cut = 0;
                      for (int line = 0; line < 20; ++line) cut = whole.find('\n', cut) + 1;
                      return CalculatedFile(whole.substr(0, cut));
                    },
                    "O arquivo termina na linha 20; falta o Yo do trecho 2.",
                    "The file ends at line 20; the Yo of segment 2 is missing."},
        MessageCase{"file_without_loads",
                    [] { return CalculatedFile("1\n1\n1\n2\n0\n0\n1\n0\ns\n0\n0\nr\n1\n"); },
                    "O arquivo termina na linha 13; falta o Vy.",
                    "The file ends at line 13; Vy is missing."},
        MessageCase{"file_empty", [] { return CalculatedFile(""); }, "O arquivo está vazio.",
                    "The file is empty."},
        // The kind of a segment: c or r, nothing else.
        MessageCase{"kind",
                    [] { return MessageOf([] { ReadSection(ExampleWith(2, 10, "x"), 2); }); },
                    "Linha 2 da tabela, coluna tipo: 'x' não é 'c' (arco) nem 'r' (reta).",
                    "Row 2 of the table, column type: 'x' is neither 'c' (arc) nor 'r' "
                    "(straight)."},
        MessageCase{"kind_empty",
                    [] { return MessageOf([] { ReadSection(ExampleWith(1, 10, " "), 2); }); },
                    "Linha 1 da tabela, coluna tipo: está vazia; escreva 'c' (arco) ou 'r' (reta).",
                    "Row 1 of the table, column type: it is empty; write 'c' (arc) or 'r' "
                    "(straight)."},
        // Sizes the calculation cannot carry.
        MessageCase{"coordinate_too_large",
                    [] {
                      // Xf = 2e30 is beyond the 1e30 limit on the absolute value of a coordinate.
                      return Refusal(Polyline({{0, 0}, {2e30, 0}, {2e30, 1e30}}));
                    },
                    "O trecho 1 tem Xf = 2.000E+30: o cálculo só comporta coordenadas de até "
                    "1.000E+30 em valor absoluto.",
                    "Segment 1 has Xf = 2.000E+30: the calculation only carries coordinates up to "
                    "1.000E+30 in absolute value."},
        MessageCase{"thickness_too_small",
                    [] {
                      // A thickness of 1e-31 is below the smallest one allowed, 1e-30.
                      return Refusal(Polyline({{0, 0}, {1, 0}, {1, 1}}, 1e-31));
                    },
                    "O trecho 1 tem espessura 1.000E-31: o cálculo só comporta espessuras de "
                    "1.000E-30 a 1.000E+30.",
                    "Segment 1 has thickness 1.000E-31: the calculation only carries thicknesses "
                    "from 1.000E-30 to 1.000E+30."},
        MessageCase{"section_too_small",
                    [] {
                      // The legs of 3e-31 and 4e-31 put the two ends 5e-31 apart, the hypotenuse
                      // of a 3-4-5 triangle, which is below the 1e-30 limit.
                      return Refusal(Polyline({{0, 0}, {3e-31, 0}, {3e-31, 4e-31}}, 1e-30));
                    },
                    "A seção mede 5.000E-31 de um extremo ao outro: o cálculo só comporta seções "
                    "a partir de 1.000E-30.",
                    "The section measures 5.000E-31 from end to end: the calculation only carries "
                    "sections from 1.000E-30 on."},
        MessageCase{
            "load_overflow",
            [] {
              // Load values of 1e300 pass reading, but the moment built from them exceeds the
              // largest double (about 1.8e308); 1e300 × 1e300 alone would be 1e600.
              return MessageOf([] {
                SectionResults r;
                ComputeSection(Polyline({{0, 0}, {10, 0}, {10, 10}}), {1e300, 1e300, 0, 0}, r);
              });
            },
            "Não foi possível calcular o momento de torção Mt a partir de Vy, Vx e as "
            "coordenadas das cargas: Estouro de ponto flutuante.",
            "Could not calculate the torsion moment Mt from Vy, Vx and the loads' "
            "coordinates: Floating-point overflow."},
        MessageCase{"file_count_range", [] { return CalculatedFile("51\n"); },
                    "O número de trechos do arquivo (51) deve estar entre 0 e 50.",
                    "The file's number of segments (51) must be between 0 and 50."},
        MessageCase{"file_binary", [] { return CalculatedFile(std::string("2\n\0\n", 4)); },
                    "O arquivo não é um arquivo de texto de seção (contém caracteres de controle).",
                    "The file is not a section text file (it contains control characters)."},
        MessageCase{"file_folder", [] { return MessageOf([] { ReadSectionFile(kFolder); }); },
                    "\"" + kFolder + "\" é uma pasta, não um arquivo.",
                    "\"" + kFolder + "\" is a folder, not a file."},
        MessageCase{"file_special", [] { return MessageOf([] { ReadSectionFile("/dev/null"); }); },
                    "\"/dev/null\" não é um arquivo comum.",
                    "\"/dev/null\" is not a regular file."},
        // Saving.
        MessageCase{
            "save_line_break",
            [] {
              // Xi of row 2 holds a line break. Saved as it is, it would split one value across
              // two lines of the file, so the write is refused.
              return MessageOf([] {
                WriteSectionFile("x.txt", {"2", ExampleWith(2, 3, "1\n0"), ExampleLoads()});
              });
            },
            "Não foi possível gravar o arquivo \"x.txt\": Linha 2 da tabela, coluna Xi: o texto "
            "contém uma quebra de linha ou outro caractere de controle.",
            "Could not write the file \"x.txt\": Row 2 of the table, column Xi: the text contains "
            "a "
            "line break or another control character."},
        MessageCase{
            "save_long_count",
            [] {
              // 31 characters, one more than the 30 a count may have.
              return MessageOf([] {
                WriteSectionFile("x.txt", {std::string(31, '2'), ExampleRows(), ExampleLoads()});
              });
            },
            "Não foi possível gravar o arquivo \"x.txt\": Número de trechos: o texto tem "
            "mais de 30 caracteres.",
            "Could not write the file \"x.txt\": Number of segments: the text has more "
            "than 30 characters."},
        MessageCase{"save_no_folder",
                    [] {
                      // The file would go in a folder under the temporary folder that does not
                      // exist.
                      return MessageOf([] {
                        WriteSectionFile(kFolder + "/absent-folder-of-thinwall/x.txt",
                                         {"2", ExampleRows(), ExampleLoads()});
                      });
                    },
                    "Não foi possível gravar o arquivo \"" + kFolder +
                        "/absent-folder-of-thinwall/x.txt\": a pasta não existe.",
                    "Could not write the file \"" + kFolder +
                        "/absent-folder-of-thinwall/x.txt\": the folder does not exist."}),
    [](const auto& info) { return info.param.name; });

// Records one drawing and returns the texts it wrote, in the order they were drawn.
std::vector<std::string> TextsOf(const std::function<void(resmat::Canvas&)>& draw) {
  resmat::RecordingCanvas c;
  draw(c);
  std::vector<std::string> texts;
  for (const resmat::DrawOp& op : c.OfKind(resmat::OpKind::Text)) texts.push_back(op.text);
  return texts;
}

// Whether one of the drawn texts equals text exactly.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Fixture that calculates one section for the figures that draw results.
class ThinwallFigureWords : public ::testing::Test {
 protected:
  // model_ is already built from its initialiser here, so the results match the figure being
  // drawn.
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    ComputeSection(model_, {1, 0, 1, 0}, results_);
  }
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
  // A channel: its shear centre lies outside it, where its label has room.
  SectionModel model_ = Polyline({{10, 20}, {0, 20}, {0, 0}, {10, 0}});
  SectionResults results_;
};

// Every figure is drawn in both languages, and each expected word must appear among its drawn
// texts.
TEST_F(ThinwallFigureWords, InEachLanguage) {
  struct Figure {
    std::function<void(resmat::Canvas&)> draw;
    std::vector<std::string> portuguese, english;
  };
  const std::vector<Figure> figures = {
      {[](resmat::Canvas& c) { DrawTitlePicture(c, 161, 129); },
       {"Seções", "delgadas", "abertas", "Centro de", "Cisalhamento"},
       {"Open", "thin-walled", "sections", "Shear", "Centre"}},
      {[](resmat::Canvas& c) { DrawExampleFigure(c, 153, 129); },
       {"C.G.", "C.C.", "X", "Y"},
       {"C.G.", "S.C.", "X", "Y"}},
      {[this](resmat::Canvas& c) { DrawView(c, SectionView::Section, model_, results_); },
       {"C.G.", "C.C."},
       {"C.G.", "S.C."}},
      {[this](resmat::Canvas& c) { DrawView(c, SectionView::ShearFlow, model_, results_); },
       {"τ das cargas Vy e Vz"},
       {"τ of the loads Vy and Vz"}},
      {[this](resmat::Canvas& c) { DrawView(c, SectionView::Sectorial, model_, results_); },
       {"ω em relação ao C.C.", "C.C."},
       {"ω about the S.C.", "S.C."}},
      {[this](resmat::Canvas& c) {
         // A fresh animation is started over the drawing area's size and drawn once.
         Animation animation;
         animation.Start(model_, results_, {kAreaWidth, kAreaHeight});
         animation.Draw(c);
       },
       {"C.C."},
       {"S.C."}},
  };
  // Each figure is drawn twice, once in each language, and both lists of texts are compared.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    resmat::SetLanguage(Language::Portuguese);
    const std::vector<std::string> portuguese = TextsOf(figures[i].draw);
    resmat::SetLanguage(Language::English);
    const std::vector<std::string> english = TextsOf(figures[i].draw);
    for (const std::string& word : figures[i].portuguese)
      EXPECT_TRUE(Has(portuguese, word)) << "figure " << i << ": " << word;
    for (const std::string& word : figures[i].english)
      EXPECT_TRUE(Has(english, word)) << "figure " << i << ": " << word;
    // The same words and numbers but for those translated.
    EXPECT_EQ(english.size(), portuguese.size()) << "figure " << i;
  }
}

// The outcome of one command-line run, as in the command-line tests.
struct CommandLineRun {
  int status;
  std::string out, err;
};

// Runs RunCalc on string streams. Both test files define Calc inside an unnamed namespace, so the
// two do not collide when linked.
CommandLineRun Calc(const std::vector<std::string>& args, const PictureWriter& writer = nullptr) {
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err, writer);
  return {status, out.str(), err.str()};
}

// Only the language needs resetting here; the numbers printed do not matter.
class ThinwallCommandLineWords : public ::testing::Test {
 protected:
  void TearDown() override { resmat::SetLanguage(Language::Portuguese); }
};

TEST_F(ThinwallCommandLineWords, UsageInEachLanguage) {
  // English first, so the whole English usage can be compared word for word.
  resmat::SetLanguage(Language::English);
  // --calc with no file name: a line naming the problem, then the usage.
  const CommandLineRun english = Calc({"--calc"});
  EXPECT_EQ(english.status, resmat::kExitUsage);
  EXPECT_EQ(
      english.err,
      "--calc expects a file name.\n"
      "usage: thinwall --calc FILE [--steps] [--memorial REPORT] [--png PICTURE [--png-size "
      "WIDTHxHEIGHT] [--view section|shear|omega]]\n"
      "       (--steps: after the results, how they were calculated, step by step)\n"
      "       (--memorial writes the section's calculation report: .html, .pdf, .tex or "
      ".txt)\n"
      "       thinwall [--calc FILE] --window-png PICTURE   (picture of the window; with "
      "--calc, after \"Calculate\")\n"
      "       thinwall --calc FILE --window-png PICTURE --report-page   (the report's 1st "
      "page)\n"
      "       thinwall --batch [--as-shown] < FILES  (one data file a line; CSV out)\n"
      "       thinwall --template  (lists the section templates and their dimensions)\n"
      "       thinwall --template TEMPLATE key=value… [--out FILE] [--calc [--steps] [--memorial "
      "REPORT] [--png PICTURE …]]\n"
      "                (the template's section; without --out or --calc, the data file on "
      "the output)\n"
      "       thinwall --calc FILE | --template TEMPLATE key=value… --exercises N --out FOLDER "
      "--ask KEY,... [--vary KEY=MIN:MAX:STEP | --vary KEY=V1,V2,...]... [--seed S] "
      "[--tolerance 2% | --tolerance 0.5] [--title TEXT] [--units length=mm,force=N,stress=MPa]\n"
      "                (N variants: sheet, answer key, Moodle quiz and CSV in FOLDER; varies the "
      "template's dimensions and the loads Vy coordY Vx coordX)\n"
      "       thinwall            (opens the window)\n");
  // RunBatch reads its data files from the input stream; here that stream is empty.
  std::ostringstream out, err;
  std::istringstream none;
  // A stray argument after --batch is refused with the same usage status.
  EXPECT_EQ(RunBatch({"--batch", "x"}, none, out, err), resmat::kExitUsage);
  // The batch refusal has its own first line, followed by the same usage text: everything in the
  // --calc refusal after its first line.
  EXPECT_EQ(err.str(),
            "Unexpected argument: x.\n" + english.err.substr(english.err.find('\n') + 1));

  // Back in Portuguese, the first line changes language and kCalcUsage follows it.
  resmat::SetLanguage(Language::Portuguese);
  EXPECT_EQ(Calc({"--calc"}).err,
            "--calc espera o nome de um arquivo.\n" + std::string(kCalcUsage));
}

}  // namespace
}  // namespace thinwall
