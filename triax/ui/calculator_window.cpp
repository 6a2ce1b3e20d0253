/*
 * Builds and runs the calculator window of either program. The constructor makes the boxes from
 * the layout tables, and makes the buttons, a CalculatorRows, a result copier and a working link.
 * BuildLayout then registers every caption and box with that CalculatorRows in tab order and
 * places them in one grid per side. A calculation reads the twelve input texts and the yield text,
 * and ShowCalculation fills or empties the result boxes. A finished state is kept in figureState_
 * for the Mohr window, and Reset and each new calculation drop it.
 */
#include "triax/ui/calculator_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/equivalent_stress.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/show_calculation.h"
#include "triax/core/calculation_report.h"
#include "triax/core/command_line.h"
#include "triax/core/exercises.h"
#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/control_look.h"
#include "triax/ui/mohr_window.h"

namespace triax {

namespace colors = resmat::colors;
using resmat::Look;

namespace {

// Point sizes at 96 dots per inch of the window's texts.
constexpr int kCaption = 7;       // 11 px
// Large captions serve the groups whose GroupRow asks for them.
constexpr int kLargeCaption = 8;  // 13 px
constexpr int kHeading = 8;       // 12 px
constexpr int kTitle = 11;        // 16 px
constexpr int kControl = 8;       // boxes and buttons

// Digits an input box shows; result boxes grow with their texts beyond these.
constexpr int kInputDigits = 8;
constexpr int kResultDigits = 8;
constexpr int kInvariantDigits = 11;

// Each side is one grid, so that the boxes of all its groups line up: a pair
// of caption and box takes two columns, with a narrow gap column between pairs.
constexpr int kPairsLeft = 3;
constexpr int kPairsRight = 2;
constexpr int kPairGap = 12;

// Each pair takes three columns (caption, box and gap), but the last pair needs no gap. With 3
// pairs that is 3*3-1 = 8 columns, with gaps at 2 and 5; with 2 pairs it is 5 columns, with one
// gap at 2.
int Columns(Side side) { return 3 * (side == Side::Left ? kPairsLeft : kPairsRight) - 1; }

// This is a linear search of the program's group table. A result whose group has no row there is
// thrown as a logic_error rather than being laid out nowhere.
const GroupRow& GroupOf(Program program, Group group) {
  for (const GroupRow& g : GroupRows(program))
    if (g.group == group) return g;
  throw std::logic_error("a box in a group without a heading row");
}

// Gives the prefix of a heading's object name; for example, Group::Plane gives "planeHeading". A
// value outside the enum gives "", and the heading is then named just "Heading".
const char* GroupName(Group group) {
  switch (group) {
    case Group::Components:
      return "components";
    case Group::Angles:
      return "angles";
    case Group::Normal:
      return "normal";
    case Group::Tangent:
      return "tangent";
    case Group::Principal:
      return "principal";
    case Group::Deviator:
      return "deviator";
    case Group::Plane:
      return "plane";
    case Group::Octahedral:
      return "octahedral";
    case Group::Invariants:
      return "invariants";
    case Group::DeviatorInvariants:
      return "deviatorInvariants";
    case Group::Equivalent:
      return "equivalent";
    case Group::SafetyFactors:
      return "safetyFactor";
  }
  return "";
}

// The caption's object name comes from its box's name through CaptionName, so one can be found
// from the other. The fixed size keeps the caption from taking the column's spare width.
QLabel* MakeCaption(QWidget* parent, const std::string& boxName, const QString& caption,
                    const Look& look) {
  QLabel* label = resmat::MakeLabel(parent, CaptionName(boxName).c_str(), caption, look);
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return label;
}

// Boxes of one grid column take the column's width, the widest result's: an
// input box asks for no more than its digits (a line edit would ask for
// seventeen), a result box for its text.
void LetFillColumn(QLineEdit* box, bool input) {
  box->setSizePolicy(input ? QSizePolicy::Ignored : QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Buttons get bold text in the given colour and a minimum of 75 by 25 pixels, the same minimum the
// constructor gives the copier's and the working link's buttons.
QPushButton* MakeCalculatorButton(QWidget* parent, const char* name, const QString& caption,
                                  resmat::ButtonKind kind, resmat::Color text) {
  QPushButton* button =
      resmat::MakeButton(parent, name, caption, kind, LookOf(kControl, true, text));
  button->setMinimumSize(75, 25);
  return button;
}

}  // namespace

// The order matters: every box and button, and rows_, must exist before BuildLayout places them
// and registers the pairs with rows_.
CalculatorWindow::CalculatorWindow(Program program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
  setObjectName("calculatorWindow");
  setWindowTitle(program == Program::Stress ? tr("Estado triplo de tensão")
                                            : tr("Estado triplo de deformação"));
  panel_ = resmat::MakePanel(this, "panel", colors::BtnFace);

  // Created in tab order: the inputs, the results, then the buttons.
  for (const InputRow& row : InputRows(program)) {
    QLineEdit* box = resmat::MakeEdit(panel_, row.name, kInputDigits, LookOf(kControl, false));
    LetFillColumn(box, true);
    // Boxes are stored by text position, not by tab order, so inputBoxes_[i] is always the box of
    // the i-th input text that InputTexts reads and Reset fills.
    inputBoxes_[row.text] = box;
  }
  // Only the stress program has a yield stress. For strain no yield box is made, and the null
  // checks below skip it.
  if (program == Program::Stress) {
    yieldBox_ = resmat::MakeEdit(panel_, "yieldStressBox", kInputDigits, LookOf(kControl, false));
    LetFillColumn(yieldBox_, true);
  }
  for (const ResultRow& row : ResultRows(program)) {
    const GroupRow& group = GroupOf(program, row.place.group);
    // Invariant boxes start at eleven digits and other results at eight; all of them grow with
    // their texts.
    const bool invariants =
        row.place.group == Group::Invariants || row.place.group == Group::DeviatorInvariants;
    auto* box = new resmat::ResultBox(panel_, ResultBoxName(row.key).c_str(),
                                      invariants ? kInvariantDigits : kResultDigits,
                                      LookOf(kControl, group.boldBoxes));
    LetFillColumn(box, false);
    // resultBoxes_ follows the ResultRows order, so BuildLayout can pair resultBoxes_[i] with
    // ResultRows(program)[i]. Reordering one loop without the other would put captions beside the
    // wrong boxes.
    resultBoxes_.push_back(box);
  }
  calculateButton_ = MakeCalculatorButton(panel_, "calculateButton", tr("&Calcular"),
                                          resmat::ButtonKind::Plain, colors::Highlight);
  graphicsButton_ = MakeCalculatorButton(panel_, "graphicsButton", tr("Gráficos"),
                                         resmat::ButtonKind::Plain, colors::WindowText);
  returnButton_ = MakeCalculatorButton(panel_, "returnButton", tr("&Retornar"),
                                       resmat::ButtonKind::Retry, colors::WindowText);
  closeButton_ = MakeCalculatorButton(panel_, "closeButton", tr("&Fechar"),
                                      resmat::ButtonKind::Close, colors::WindowText);
  rows_ = new resmat::CalculatorRows(this);
  // Hands rows_ the same calculation that the Calcular button runs.
  rows_->SetCalculate([this] { onCalculate(); });
  copier_ = new resmat::ResultCopier(
      this, [this] { return rows_->Lines(); }, LookOf(kControl, true));
  copier_->Button()->setMinimumSize(75, 25);
  // The working link recomputes on its own demand, asking for the working but not the result
  // texts. The report asks for both and passes the inputs along with the result to
  // CalculationReport.
  working_ = new resmat::WorkingLink(this, rows_, [this] {
    return Calculate(program_, InputTexts(), YieldText(), {.texts = false, .working = true})
        .working;
  });
  working_->SetReport([this] {
    return CalculationReport(
        program_, InputTexts(), YieldText(),
        Calculate(program_, InputTexts(), YieldText(), {.texts = true, .working = true}));
  });
  // The working button takes the copier's font, so the two neighbouring buttons look alike.
  working_->Button()->setFont(copier_->Button()->font());
  working_->Button()->setMinimumSize(75, 25);
  exercisesButton_ = MakeCalculatorButton(panel_, "exercisesButton", tr("Exercícios…"),
                                          resmat::ButtonKind::Plain, colors::WindowText);
  exercisesButton_->setToolTip(
      tr("Gera uma folha de exercícios com variantes desta calculadora: folha, gabarito, "
         "questionário Moodle e tabela."));
  BuildLayout();
  // This is called only after BuildLayout has given rows_ its inputs and results.
  working_->WatchResults();

  // Tab: the inputs in reading order, then the buttons; results are passed by.
  std::vector<QWidget*> order;
  for (const InputRow& row : InputRows(program)) order.push_back(inputBoxes_[row.text]);
  if (yieldBox_) order.push_back(yieldBox_);
  for (QWidget* b : {calculateButton_, graphicsButton_, returnButton_, closeButton_})
    order.push_back(b);
  order.push_back(copier_->Button());
  order.push_back(working_->Button());
  order.push_back(exercisesButton_);
  // setTabOrder chains neighbours, so each widget passes focus to the next one in the list; the
  // result boxes are not in the chain.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // The Mohr window is made once, as this window's child, and reused by every Graphics click.
  mohrWindow_ = new MohrWindow(this);

  connect(calculateButton_, &QPushButton::clicked, this, [this] { onCalculate(); });
  connect(graphicsButton_, &QPushButton::clicked, this, [this] { onGraphics(); });
  connect(returnButton_, &QPushButton::clicked, this, [this] { onReturn(); });
  connect(closeButton_, &QPushButton::clicked, this, [this] { onClose(); });
  // Only the exercises handler is wrapped here; the other handlers call Guarded inside themselves.
  connect(exercisesButton_, &QPushButton::clicked, this,
          [this] { resmat::Guarded(this, [this] { onExercises(); }); });
}

// Lays out the widgets the constructor made, so panel_, rows_, the copier, the working link and
// every box and button must already exist.
void CalculatorWindow::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The window takes the size its contents ask for, so a longer result
  // widens it instead of being cut.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->addWidget(panel_);

  auto* inPanel = new QVBoxLayout(panel_);
  inPanel->setContentsMargins(8, 6, 8, 8);
  auto* sides = new QHBoxLayout;
  sides->setSpacing(24);
  inPanel->addLayout(sides);
  // The notice sits centred under both sides, across the whole panel.
  inPanel->addWidget(rows_->Notice(), 0, Qt::AlignHCenter);
  QGridLayout* grids[2] = {new QGridLayout, new QGridLayout};
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->addLayout(grids[0]);
  right->addLayout(grids[1]);
  sides->addLayout(left);
  sides->addLayout(right);

  const QString titles[2] = {tr("Dados de entrada "), tr("Resultados")};
  int nextRow[2] = {0, 0};
  // Each side's grid gets its gap columns and its title first. The left grid (8 columns) has gaps
  // at 2 and 5, and the right grid (5 columns) has one at 2. The title spans every column of row
  // 0, so the groups start at nextRow 1.
  for (int s = 0; s < 2; ++s) {
    QGridLayout* grid = grids[s];
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);
    for (int gap = 2; gap < Columns(s == 0 ? Side::Left : Side::Right); gap += 3)
      grid->setColumnMinimumWidth(gap, kPairGap);
    QLabel* title = resmat::MakeLabel(panel_, s == 0 ? "inputsTitle" : "resultsTitle", titles[s],
                                      LookOf(kTitle, true));
    grid->addWidget(title, nextRow[s]++, 0, 1, Columns(s == 0 ? Side::Left : Side::Right),
                    Qt::AlignHCenter);
  }

  // Each group: its heading, then its rows of pairs.
  struct Pair {
    QLabel* caption;
    QLineEdit* box;
    Place place;
    std::string key;
    QString tooltip;
    bool input;
  };
  std::vector<Pair> pairs;
  for (const InputRow& row : InputRows(program_)) {
    const Look look{kCaption, true, colors::ActiveCaption, colors::Lime};
    // The key is taken from InputKeys at the row's text position, the same index as the box.
    pairs.push_back(
        {MakeCaption(panel_, row.name, QString::fromUtf8(InputCaption(program_, row)), look),
         inputBoxes_[row.text], row.place, InputKeys(program_)[row.text], tr(row.tooltip), true});
  }
  if (yieldBox_) {
    const Look look{kCaption, true, colors::ActiveCaption, colors::Lime};
    // The yield stress box sits alone at row 0 of the safety factors, above the two factors on row
    // 1. Its key and tooltip come from constants outside the tables.
    pairs.push_back({MakeCaption(panel_, "yieldStressBox",
                                 QString::fromUtf8(resmat::Translate(resmat::kYieldCaption)), look),
                     yieldBox_,
                     {Group::SafetyFactors, 0, kCentred},
                     kYieldKey,
                     tr(kYieldTooltip),
                     true});
  }
  // Index i pairs each result row with the box the constructor made for it in the same order.
  for (size_t i = 0; i < ResultRows(program_).size(); ++i) {
    const ResultRow& row = ResultRows(program_)[i];
    const GroupRow& group = GroupOf(program_, row.place.group);
    const Look look{group.largeCaptions ? kLargeCaption : kCaption, true, colors::ActiveCaption,
                    colors::Aqua};
    pairs.push_back({MakeCaption(panel_, ResultBoxName(row.key), tr(row.caption), look),
                     resultBoxes_[i], row.place, row.key, tr(row.tooltip), false});
  }
  // Declared in tab order: the inputs, the yield stress, the results.
  for (const Pair& pair : pairs) {
    // Inputs and results are registered by separate calls, but in one pass that keeps tab order.
    if (pair.input)
      rows_->AddInput({pair.key, pair.caption, pair.box, pair.tooltip});
    else
      rows_->AddResult({pair.key, pair.caption, pair.box, pair.tooltip});
  }

  for (const GroupRow& group : GroupRows(program_)) {
    const int s = group.side == Side::Left ? 0 : 1;
    QGridLayout* grid = grids[s];
    const int columns = Columns(group.side);
    // An empty heading makes no label and no row. A heading row is at least 8 pixels taller than
    // its label, and the label sits at the bottom, leaving that space above it between groups.
    if (*group.heading) {
      const std::string name = std::string(GroupName(group.group)) + "Heading";
      QLabel* heading =
          resmat::MakeLabel(panel_, name.c_str(), tr(group.heading), LookOf(kHeading, true));
      grid->setRowMinimumHeight(nextRow[s], heading->sizeHint().height() + 8);
      grid->addWidget(heading, nextRow[s]++, 0, 1, columns, Qt::AlignHCenter | Qt::AlignBottom);
    }
    // rows ends as the group's highest Place.row plus one, and nextRow moves on by that much. The
    // stress principal group, rows 0 to 3, takes four grid rows; the stress invariants, with I1
    // and I2 on row 0 and I3 on row 1, take two.
    int rows = 0;
    for (const Pair& pair : pairs) {
      if (pair.place.group != group.group) continue;
      const int row = nextRow[s] + pair.place.row;
      rows = std::max(rows, pair.place.row + 1);
      // A centred pair gets its own row layout spanning every column, with stretches on both
      // sides. It uses the grid's spacing between caption and box so it matches the other pairs.
      if (pair.place.column == kCentred) {
        auto* centred = new QHBoxLayout;
        centred->setSpacing(grid->horizontalSpacing());
        centred->addStretch();
        centred->addWidget(pair.caption);
        centred->addWidget(pair.box);
        centred->addStretch();
        grid->addLayout(centred, row, 0, 1, columns);
      } else {
        // Pair column c takes grid columns 3c and 3c+1. Column 2, such as sigmaZ, lands in grid
        // columns 6 and 7, to the right of the gap at 5.
        grid->addWidget(pair.caption, row, 3 * pair.place.column,
                        Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(pair.box, row, 3 * pair.place.column + 1);
      }
    }
    nextRow[s] += rows;
  }

  // For stress, the buttons stand in a two-column grid at the foot of the right side, with
  // exercises spanning the last row, and the stretch above pushes them down. For strain, they run
  // in one row at the foot of the left side.
  if (program_ == Program::Stress) {
    // The buttons at the foot of the results.
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(28);
    buttons->setVerticalSpacing(22);
    buttons->addWidget(calculateButton_, 0, 0);
    buttons->addWidget(graphicsButton_, 0, 1);
    buttons->addWidget(returnButton_, 1, 0);
    buttons->addWidget(closeButton_, 1, 1);
    buttons->addWidget(copier_->Button(), 2, 0);
    buttons->addWidget(working_->Button(), 2, 1);
    buttons->addWidget(exercisesButton_, 3, 0, 1, 2);
    right->addStretch();
    right->addLayout(buttons);
    left->addStretch();
  } else {
    // The buttons in a row under the inputs and the principal values.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* b : {calculateButton_, graphicsButton_, returnButton_, closeButton_,
                           copier_->Button(), working_->Button(), exercisesButton_})
      buttons->addWidget(b);
    buttons->addStretch();
    left->addStretch();
    left->addSpacing(12);
    left->addLayout(buttons);
    right->addStretch();
  }
}

void CalculatorWindow::FitToResults() {
  // The panel's layout first: its new size is what the window's layout then
  // takes, here and now rather than after two rounds of events (a picture of
  // the window may be taken before those).
  panel_->layout()->activate();
  layout()->activate();
}

// Fills each input box with its program default, localized and shown from the start of the text;
// defaults is indexed by text position, like inputBoxes_. Then it clears the yield box and every
// result, tells rows_ it was cleared, and drops figureState_ so Graphics draws nothing until the
// next calculation.
void CalculatorWindow::Reset() {
  resmat::Guarded(this, [this] {
    const auto& defaults = program_ == Program::Stress ? StressDefaults() : StrainDefaults();
    for (size_t i = 0; i < inputBoxes_.size(); ++i) {
      inputBoxes_[i]->setText(resmat::ToQ(resmat::LocalizeDefault(defaults[i])));
      inputBoxes_[i]->setCursorPosition(0);
    }
    if (yieldBox_) yieldBox_->clear();
    resmat::WriteResults({}, rows_->Results());
    rows_->Cleared();
    FitToResults();
    figureState_.reset();
  });
}

// The texts come in text position order, which is the order Calculate and CalculationReport take
// them in, not tab order.
std::array<std::string, 12> CalculatorWindow::InputTexts() const {
  std::array<std::string, 12> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = resmat::ToStd(inputBoxes_[i]->text());
  return texts;
}

// The strain program has no yield box, so it always gets the empty text here.
std::string CalculatorWindow::YieldText() const {
  return yieldBox_ ? resmat::ToStd(yieldBox_->text()) : std::string();
}

// Returns whether the calculation finished; a fault caught by Guarded leaves it false.
// figureState_ is dropped before anything is shown, so a calculation that stops short leaves the
// Mohr window no state from earlier inputs.
bool CalculatorWindow::onCalculate() {
  bool finished = false;
  resmat::Guarded(this, [this, &finished] {
    // The working only while its window is open: "Calcular" pays nothing for it otherwise.
    const resmat::Calculation calculation =
        Calculate(program_, InputTexts(), YieldText(), {.working = working_->Wanted()});
    figureState_.reset();
    if (calculation.Finished()) figureState_ = StateDataFrom(program_, calculation);
    // The groups finished show their values, the others are emptied; a fault
    // is reported and its box takes the focus.
    finished = resmat::ShowCalculation(this, *rows_, working_, calculation);
    FitToResults();
  });
  return finished;
}

// Describes this calculator to the exercise dialog: the input boxes by key, the results a question
// may ask for, whether the program deals in stresses or strains, and a maker that turns a set of
// input texts into exercises. The askable keys are those of the results that a calculation of the
// program's defaults with this yield text gives.
resmat::ExerciseCalculator CalculatorWindow::exerciseSide() const {
  const bool stress = program_ == Program::Stress;
  const auto& keys = InputKeys(program_);
  resmat::ExerciseCalculator side;
  side.inputs = resmat::ExerciseInputsOf(*rows_, {keys.begin(), keys.end()});
  // The yield stress goes with a point, as the set's own inputs do; one the
  // window would refuse is handed on as typed, and the set then says why.
  const std::string typedYield = YieldText();
  const std::string yield = resmat::PointText(resmat::ToQ(typedYield)).value_or(typedYield);
  {
    // The results a whole calculation gives, as the maker takes them.
    const resmat::PointNumbers point;
    std::vector<std::string> askable;
    for (const resmat::ResultText& r :
         Calculate(program_, stress ? StressDefaults() : StrainDefaults(), yield,
                   {.texts = false, .working = false})
             .results)
      askable.push_back(r.key);
    side.askable = resmat::ExerciseResultsOf(*rows_, askable, [stress](const std::string& key) {
      return QString::fromUtf8(ResultCaption(stress, key));
    });
  }
  side.stresses = stress;
  side.strains = !stress;
  const Program program = program_;
  // The maker keeps program and yield by value, so it does not read the window when called. Up to
  // twelve inputs are copied into the texts; with fewer, the rest stay empty, and any beyond
  // twelve are dropped.
  side.make = [program, yield](const std::vector<std::string>& inputs,
                               const resmat::exercises::ChoiceTexts& choices) {
    std::array<std::string, 12> texts;
    std::copy_n(inputs.begin(), std::min<std::size_t>(texts.size(), inputs.size()), texts.begin());
    return MakeExerciseSet(program, texts, yield, choices);
  };
  return side;
}

resmat::ExerciseDialog* CalculatorWindow::exercises() {
  // The dialog is created on first use, as this window's child, and every later opening reuses it.
  if (!exercises_) exercises_ = new resmat::ExerciseDialog(this);
  return exercises_;
}

void CalculatorWindow::onExercises() { exercises()->Open(exerciseSide()); }

// When rows_->Old() holds, the results come from inputs that have since changed, so the figure
// gets the old-results notice and no state. Otherwise it gets the state of the last finished
// calculation, which may be none. The window is made application modal, raised and activated on
// each click.
void CalculatorWindow::onGraphics() {
  resmat::Guarded(this, [this] {
    // Circles of inputs changed since are not drawn: the figure says so.
    const bool old = rows_->Old();
    mohrWindow_->figure()->SetNotice(old ? resmat::CalculatorRows::OldResultsText() : QString());
    mohrWindow_->SetState(old ? std::nullopt : figureState_);
    mohrWindow_->setWindowModality(Qt::ApplicationModal);
    mohrWindow_->show();
    mohrWindow_->raise();
    mohrWindow_->activateWindow();
  });
}

// After closing, the window that opened this one, if there is one, is brought to the front and
// activated.
void CalculatorWindow::onReturn() {
  resmat::Guarded(this, [this] {
    close();
    if (QWidget* opening = parentWidget()) {
      opening->raise();
      opening->activateWindow();
    }
  });
}

// Closing also goes through Guarded, like the other handlers.
void CalculatorWindow::onClose() {
  resmat::Guarded(this, [this] { close(); });
}

}  // namespace triax
