/*
 * Assembles a resmat::Report from a section calculation. The data file's name, the count, the four
 * loads as typed and the segment table go to the inputs. Each result text is sorted by its key
 * into either a captioned scalar or a row of one of three tables. Figures are added as drawers
 * over one shared copy of the model and results. The working comes last; the calculation's fault
 * closes it when it holds no fault of its own.
 */
#include "thinwall/core/section_report.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "common/core/catalogue.h"
#include "thinwall/core/diagrams.h"
#include "thinwall/core/section_drawing.h"

namespace thinwall {

using resmat::Translate;

namespace {

// The loads' captions, in the order of LoadTexts: what each is, with the
// name the window's box has.
constexpr const char* kLoadWords[] = {
    "Força cortante horizontal Vy (na direção X)",
    "Coord. Y: a linha de ação de Vy",
    "Força cortante vertical Vx (na direção Y)",
    "Coord. X: a linha de ação de Vx",
};

// Pairs a result key with its Portuguese caption; ResultCaption passes the caption through
// Translate.
struct KeyCaption {
  const char* key;
  const char* caption;
};
constexpr KeyCaption kCaptions[] = {
    {"area", "Área da seção"},
    {"YG", "Coordenada Y do centro de gravidade, YG"},
    {"XG", "Coordenada X do centro de gravidade, XG"},
    {"Iy", "Momento de inércia Iy (eixo horizontal pelo C.G.)"},
    {"Iz", "Momento de inércia Iz (eixo vertical pelo C.G.)"},
    {"Iyz", "Produto de inércia Iyz (em relação ao C.G.)"},
    {"It", "Constante de torção It"},
    {"imin", "Raio de giração mínimo imin"},
    {"Mt", "Momento de torção Mt das cargas em torno do C.C."},
    {"ez", "ez = XG − X do centro de cisalhamento (C.C.)"},
    {"ey", "ey = YG − Y do centro de cisalhamento (C.C.)"},
    {"I1", "Momento principal de inércia I1 (máximo)"},
    {"I2", "Momento principal de inércia I2 (mínimo)"},
    {"alfa", "Ângulo α do eixo principal 1 a partir do eixo X (graus)"},
    {"Cw", "Constante de empenamento Cw"},
};

// Translates each heading and keeps their order, for a table's heading row.
std::vector<std::string> Translated(std::initializer_list<const char*> headings) {
  std::vector<std::string> out;
  for (const char* heading : headings) out.push_back(Translate(heading));
  return out;
}

// The segment table as typed: the rows the count names (those the
// calculation reads), each cell as it stands.
resmat::ReportTable SegmentTable(const SectionFile& inputs) {
  resmat::ReportTable table;
  table.caption = Translate("Geometria da seção");
  table.part = resmat::ReportPart::Inputs;
  for (const std::string& caption : kSegmentCaptions)
    table.headings.push_back(Translate(caption.c_str()));
  // Rows past the count are left out, and a count past the rows is cut to them: a count text of
  // "5" with three rows lists three rows. Text that is not an integer gives CountValue 0 and so an
  // empty table. std::max keeps a negative count from turning into a huge size_t.
  const std::size_t count = std::min(
      inputs.rows.size(), static_cast<std::size_t>(std::max(0, CountValue(inputs.countText))));
  for (std::size_t r = 0; r < count; ++r)
    table.rows.emplace_back(inputs.rows[r].cells.begin(), inputs.rows[r].cells.end());
  return table;
}

}  // namespace

// A linear search of kCaptions; a key that is not in it comes back untranslated, as its own
// caption.
std::string ResultCaption(const std::string& key) {
  for (const KeyCaption& entry : kCaptions)
    if (key == entry.key) return Translate(entry.caption);
  return key;
}

resmat::Report SectionReport(const std::optional<SectionFile>& inputs, const std::string& dataFile,
                             const SectionCalculation& calculation) {
  resmat::Report report;
  report.program = "thinwall";
  report.calculator = Translate("Seções de paredes delgadas");
  report.date = resmat::ReportDate();
  if (!dataFile.empty()) report.inputs.push_back({Translate("Arquivo de dados"), dataFile, {}});
  if (inputs) {
    report.inputs.push_back({Translate("Número de trechos"), inputs->countText, {}});
    const LoadTexts& typed = inputs->loads;
    // In the order of kLoadWords, so that each caption sits beside its own text.
    const std::string* loads[] = {&typed.vy, &typed.coordY, &typed.vx, &typed.coordX};
    for (std::size_t i = 0; i < std::size(loads); ++i)
      report.inputs.push_back({Translate(kLoadWords[i]), *loads[i], {}});
    report.tables.push_back(SegmentTable(*inputs));
  }

  // The scalars go to the results' rows, each table's lines to its table.
  resmat::ReportTable stresses{Translate("Tensões nos pontos"),
                               Translated({"Trecho", "Ponto", "Tf(Vy)", "Tf(Vz)", "T(tor)"}),
                               {}};
  resmat::ReportTable omega{Translate("ω nos pontos"), Translated({"Ponto", "ω"}), {}};
  resmat::ReportTable maxima{
      Translate("Tensões máximas nos trechos: |τ| e a distância do nó inicial onde é atingida"),
      Translated(
          {"Trecho", "τmáx (Vy)", "posição (Vy)", "τmáx (Vz)", "posição (Vz)", "τmáx", "posição"}),
      {}};
  for (const resmat::ResultText& result : calculation.results) {
    if (result.key == "row") {
      // Rows 2k − 1 and 2k are segment k's start and end: a node shared by
      // segments has a row in each.
      std::vector<std::string> cells = RowCells(result.text);
      // The segment number comes from the rows already there, before this one is added. With 0 or
      // 1 rows it is 1, with 2 or 3 it is 2, so each pair of rows shares a number.
      cells.insert(cells.begin(), std::to_string(stresses.rows.size() / 2 + 1));
      stresses.rows.push_back(std::move(cells));
    } else if (result.key == "omega") {
      omega.rows.push_back(RowCells(result.text));
    } else if (result.key == "max") {
      maxima.rows.push_back(RowCells(result.text));
    } else {
      report.results.push_back({ResultCaption(result.key), result.text, result.key});
    }
  }
  // Tables that got no rows are left out; the rest are moved into the report, which leaves the
  // locals empty.
  for (resmat::ReportTable* table : {&stresses, &omega, &maxima})
    if (!table->rows.empty()) report.tables.push_back(std::move(*table));

  if (calculation.Finished() && calculation.section.groupsDone >= kGroupWarping) {
    // One copy of the section for the three drawers, which outlive the
    // calculation.
    const auto drawn = std::make_shared<const std::pair<SectionModel, SectionResults>>(
        calculation.model, calculation.section);
    // Captures report by reference and is called only inside this block. Each drawer holds the
    // shared pointer by value, so the copied model and results live as long as any figure that
    // draws them.
    const auto figure = [&](const char* caption, resmat::ReportPart part, SectionView view) {
      report.figures.push_back({Translate(caption), kReportFigureSize,
                                [drawn, view](resmat::Canvas& c) {
                                  DrawView(c, view, drawn->first, drawn->second, kReportFigureSize);
                                },
                                part});
    };
    figure("A seção: centro de gravidade (C.G.), centro de cisalhamento (C.C.) e eixos principais",
           resmat::ReportPart::Inputs, SectionView::Section);
    figure("Tensões de cisalhamento τ das cargas ao longo das paredes", resmat::ReportPart::Results,
           SectionView::ShearFlow);
    figure("Área setorial ω em relação ao C.C.", resmat::ReportPart::Results,
           SectionView::Sectorial);
  }

  // The working as the calculation left it, when it has one; otherwise the report's default
  // working stays.
  if (calculation.working) report.working = *calculation.working;
  // A fault met before the working began (a cell that is not a number)
  // still ends the report.
  if (report.working.Fault().empty()) report.working.Stop(calculation.fault);
  return report;
}

}  // namespace thinwall
