/*
 * Places captioned boxes on a QGridLayout row by row, builds the boxes and captions of a
 * calculator's results, and shows a window modally. FieldGrid keeps a running row counter: each
 * placing method writes at the current row and moves it on, so the order of calls is the order of
 * rows on screen. MakeResults keeps its boxes both in field order and by key. AddEquivalentGroup
 * then fetches the equivalent-stress fields by key, so they must first have been made from
 * EquivalentFields, or from a list holding the same keys.
 */
#include "planestate/ui/window_parts.h"

#include <stdexcept>

namespace planestate {

namespace {
constexpr Qt::Alignment kBeforeBox = Qt::AlignRight | Qt::AlignVCenter;
// A column span of -1 makes QGridLayout stretch the widget to the right edge, however many columns
// the rows use.
constexpr int kWholeRow = -1;
constexpr int kGroupGap = 4;
}  // namespace

// A gap row goes in before every heading except one placed at row 0. For example, with row_ at 5,
// row 5 becomes a 4-pixel gap, the heading takes row 6, and the next row is 7.
void FieldGrid::Heading(QLabel* heading) {
  // A little room sets each group apart from the rows above it.
  if (row_ > 0) grid_->setRowMinimumHeight(row_++, kGroupGap);
  grid_->addWidget(heading, row_++, 0, 1, kWholeRow, Qt::AlignHCenter | Qt::AlignBottom);
}

// Each field takes two columns. Row({a, b}) puts a's caption in column 0 and its box in 1, and b's
// caption in 2 and its box in 3, so the boxes of different rows share columns.
void FieldGrid::Row(std::initializer_list<Field> fields) {
  int column = 0;
  for (const auto& [caption, box] : fields) {
    grid_->addWidget(caption, row_, column++, kBeforeBox);
    grid_->addWidget(box, row_, column++);
  }
  // The row advances once per call, so an empty list still uses up a row.
  ++row_;
}

// With boxColumn 3, as AddEquivalentGroup uses it, the caption covers columns 0–2 and its box
// lands in column 3, under the second box of a two-field Row.
void FieldGrid::WideCaption(QLabel* caption, QWidget* box, int boxColumn) {
  grid_->addWidget(caption, row_, 0, 1, boxColumn, Qt::AlignLeft | Qt::AlignVCenter);
  grid_->addWidget(box, row_++, boxColumn);
}

// With boxColumn 3, the first caption spans columns 0–1, the field's caption sits in column 2, and
// its box in column 3.
void FieldGrid::CaptionBeforeField(QLabel* first, Field field, int boxColumn) {
  grid_->addWidget(first, row_, 0, 1, boxColumn - 1, Qt::AlignLeft | Qt::AlignVCenter);
  grid_->addWidget(field.first, row_, boxColumn - 1, kBeforeBox);
  grid_->addWidget(field.second, row_++, boxColumn);
}

QLineEdit* ResultControls::Box(const std::string& key) const {
  const auto found = byKey.find(key);
  // An unknown key throws, naming the key, so a misspelt key shows up at once.
  if (found == byKey.end()) throw std::logic_error("no result box for " + key);
  return static_cast<QLineEdit*>(found->second.second);
}

ResultControls MakeResults(QWidget* parent, const std::vector<ResultField>& fields) {
  ResultControls controls;
  for (const ResultField& f : fields) {
    const std::string role = f.role;
    // Object names come from the role: for example, role "vonMises" gives "vonMisesBox" and
    // "vonMisesLabel".
    auto* box = new resmat::ResultBox(parent, (role + "Box").c_str(), f.digits);
    auto* caption = resmat::MakeLabel(parent, (role + "Label").c_str(),
                                      QCoreApplication::translate(kResultContext, f.caption),
                                      OnResult(f.points));
    // `boxes` keeps the order of the fields. `byKey` keeps the caption and box together for
    // placing them. If a key repeats, `byKey` holds only the last one, while `boxes` holds both.
    controls.boxes.emplace_back(f.key, box);
    controls.byKey[f.key] = {caption, box};
  }
  return controls;
}

// The keys here are the ones AddEquivalentGroup looks up. Only the absolute maximum shear, whose
// caption is long, takes `widePoints`.
std::vector<ResultField> EquivalentFields(int points, int widePoints) {
  return {
      {"vonmises", "vonMises", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "von Mises"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão equivalente de von Mises, das tensões principais."),
       points, kStressDigits},
      {"tresca", "tresca", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tresca"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Tensão equivalente de Tresca: a maior diferença entre as tensões "
                         "principais, contando a nula fora do plano."),
       points, kStressDigits},
      {"tauabs", "absMaxShear",
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tensão tangencial máxima absoluta"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "A maior tensão de cisalhamento em qualquer plano, também fora do "
                         "plano da chapa: metade da tensão de Tresca."),
       widePoints, kStressDigits},
      {"nvm", "vonMisesFactor", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "von Mises"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Fator de segurança de von Mises: a tensão de escoamento dividida pela "
                         "tensão de von Mises."),
       points, kStressDigits},
      {"ntresca", "trescaFactor", QT_TRANSLATE_NOOP("planestate::CalculatorWindow", "Tresca"),
       QT_TRANSLATE_NOOP("planestate::CalculatorWindow",
                         "Fator de segurança de Tresca: a tensão de escoamento dividida pela "
                         "tensão de Tresca."),
       points, kStressDigits},
  };
}

void AddEquivalentGroup(QWidget* parent, FieldGrid& grid, const ResultControls& results,
                        int headingPoints) {
  // at() throws std::out_of_range for a key that MakeResults was not given.
  const auto field = [&](const char* key) { return results.byKey.at(key); };
  grid.Heading(resmat::MakeLabel(
      parent, "equivalentHeading",
      QCoreApplication::translate("planestate::CalculatorWindow", "Tensões equivalentes"),
      OnResult(headingPoints)));
  grid.Row({field("vonmises"), field("tresca")});
  // The absolute maximum shear gets a row of its own, with its box in column 3 under the Tresca
  // box.
  grid.WideCaption(field("tauabs").first, results.Box("tauabs"), 3);
  grid.Heading(resmat::MakeLabel(parent, "safetyFactorHeading",
                                 QCoreApplication::translate("planestate::CalculatorWindow",
                                                             "Fatores de segurança (escoamento)"),
                                 OnResult(headingPoints, resmat::colors::Highlight)));
  grid.Row({field("nvm"), field("ntresca")});
}

// The layout spans every column, from column 0 to the right edge.
void FieldGrid::Line(QLayout* line) { grid_->addLayout(line, row_++, 0, 1, kWholeRow); }

// A stretch factor of 1 gives this row all the spare height, so the rows above stay at the top.
void FieldGrid::Stretch() { grid_->setRowStretch(row_++, 1); }

void ShowModally(QWidget* window) {
  // Qt ignores a change of modality while the window is visible, so it is set before show().
  // raise() and activateWindow() then bring the window to the front and give it focus.
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace planestate
