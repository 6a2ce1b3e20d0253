/*
 * A dialog that turns a calculator's inputs and askable results into a set of exercise files. The
 * teacher picks which inputs vary and over what grid, which results are asked, and the count,
 * seed, tolerance, language, title, unit words and folder. SetCalculator, reached through Open,
 * fills the rows and the list from an ExerciseCalculator while keeping what was typed and checked
 * for keys that remain. Generate checks the fields, gathers them as ChoiceTexts, calls the
 * calculator's make under MakingScope, writes the files and reports in the message line. Problems
 * from the maker come as command-line sentences, which ShowMakerProblem maps back to a field that
 * it then focuses.
 */
#include "common/qt/exercise_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/exercise_files.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/qt_canvas.h"

namespace resmat {

namespace ex = exercises;

namespace {

// While a set is made, the catalogue speaks the documents' language and
// numbers are read and written with a point, as on the command line; the
// window's language and the user's separator come back whatever happens.
class MakingScope {
 public:
  // language_ is initialised before the body switches the language, and point_ swaps the separator
  // as a member, so leaving the scope by return or by exception restores both.
  explicit MakingScope(Language language) : language_(CurrentLanguage()) { SetLanguage(language); }
  ~MakingScope() { SetLanguage(language_); }
  MakingScope(const MakingScope&) = delete;
  MakingScope& operator=(const MakingScope&) = delete;

 private:
  Language language_;
  // Constructed after language_ in declaration order; while it lives, numbers are read and written
  // with a point.
  PointNumbers point_;
};

class WaitCursor {
 public:
  // Copies are deleted so that each override pushed is restored exactly once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A caption as a message names it: without the shortcut's mark and the colon.
QString FieldName(const QLabel* label) {
  // "&Variantes:" loses the '&' to give "Variantes:", then its colons give "Variantes". The trim
  // before the loop lets a colon followed by spaces go, and the trim after it removes a space that
  // stood before the colon.
  QString text = label->text();
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  while (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

QString Trimmed(const QLineEdit* edit) { return edit->text().trimmed(); }

// "--vary sigmax: rest", "--tolerance rest": the option, the key after it
// (for the options that name an input) and the rest of the sentence.
struct NamedOption {
  // For an option that names no input, key stays empty; rest is empty when nothing follows the
  // option.
  std::string option, key, rest;
};

std::optional<NamedOption> SplitOption(const std::string& problem, bool keyed) {
  // rfind at position 0 is a starts-with test: a sentence that does not begin with "--" names no
  // option.
  if (problem.rfind("--", 0) != 0) return std::nullopt;
  NamedOption named;
  // Traced on "--vary sigmax: rest": the space at 6 ends the option "--vary". Being keyed, the key
  // runs up to the ':' at 13, giving "sigmax". Skipping " :" then lands on 'r', so rest is "rest".
  std::size_t at = problem.find_first_of(" :", 2);
  named.option = problem.substr(0, at);
  if (at == std::string::npos) return named;
  if (keyed && problem[at] == ' ') {
    const std::size_t end = problem.find_first_of(" :=", at + 1);
    // When no terminator follows the key, end is npos and the key takes the rest of the sentence,
    // which then returns with an empty rest.
    named.key = problem.substr(at + 1, end - at - 1);
    at = end;
  }
  if (at == std::string::npos) return named;
  at = problem.find_first_not_of(" :", at);
  // "--vary sigmax=0:1:0: …" names the key with its grid.
  if (at != std::string::npos && problem[at] == '=') at = problem.find(": ", at);
  if (at != std::string::npos) at = problem.find_first_not_of(" :", at);
  named.rest = at == std::string::npos ? std::string() : problem.substr(at);
  return named;
}

}  // namespace

// The user's separator is kept and '.' is set until destruction restores it.
PointNumbers::PointNumbers() : separator_(DecimalSeparator()) { SetDecimalSeparator('.'); }
PointNumbers::~PointNumbers() { SetDecimalSeparator(separator_); }

std::optional<std::string> PointText(const QString& typed) {
  const std::string text = ToStd(typed.trimmed());
  try {
    // The check runs with whatever separator is current; outside a MakingScope that is the user's,
    // so "1,5" passes where ',' is the separator.
    StrToFloat(text);
  } catch (const Fault&) {
    return std::nullopt;
  }
  std::string point = text;
  // Only the separator is replaced: with ',' current, "1,5" becomes "1.5"; with '.' current the
  // text comes back unchanged apart from trimming.
  if (DecimalSeparator() != '.') std::replace(point.begin(), point.end(), DecimalSeparator(), '.');
  return point;
}

std::vector<ExerciseInput> ExerciseInputsOf(const CalculatorRows& rows,
                                            const std::vector<std::string>& keys) {
  std::vector<ExerciseInput> inputs;
  for (const std::string& key : keys) {
    // A key with no input row keeps the key as its caption and an empty typed text.
    ExerciseInput input{key, ToQ(key), {}};
    for (const CalculatorRow& row : rows.InputRows()) {
      // When several rows share a key, the last one wins; a box that is not a QLineEdit leaves the
      // typed text empty.
      if (row.key != key) continue;
      if (row.caption) input.caption = row.caption->text();
      if (const auto* box = qobject_cast<const QLineEdit*>(row.box)) input.typed = box->text();
    }
    inputs.push_back(std::move(input));
  }
  return inputs;
}

std::vector<ExerciseResult> ExerciseResultsOf(
    const CalculatorRows& rows, const std::vector<std::string>& keys,
    const std::function<QString(const std::string&)>& fallback) {
  std::vector<ExerciseResult> results;
  for (const std::string& key : keys) {
    // The caption starts as the fallback's text, or the key when there is no fallback, and is
    // replaced by the non-blank caption of any result row with that key.
    ExerciseResult result{key, fallback ? fallback(key) : ToQ(key)};
    for (const CalculatorRow& row : rows.ResultRows())
      if (row.key == key && row.caption && !row.caption->text().trimmed().isEmpty())
        result.caption = row.caption->text();
    results.push_back(std::move(result));
  }
  return results;
}

ExerciseDialog::ExerciseDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("exerciseDialog"));
  setWindowTitle(tr("Exercícios"));
  // No word shown yet: the calculator's first words fill the fields.
  shownUnits_ = {"", "", "", ""};

  // The inputs: each with its value in the window, "varia" and its grid.
  auto* inputsGroup = new QGroupBox(tr("Dados de entrada"), this);
  inputsGroup->setObjectName(QStringLiteral("inputsGroup"));
  inputsBox_ = inputsGroup;
  inputsGrid_ = new QGridLayout(inputsGroup);
  inputsGrid_->setHorizontalSpacing(10);

  // The results asked.
  auto* askedGroup = new QGroupBox(tr("Resultados pedidos"), this);
  askedGroup->setObjectName(QStringLiteral("askedGroup"));
  askedGroup_ = askedGroup;
  asked_ = new QListWidget(askedGroup);
  asked_->setObjectName(QStringLiteral("askedList"));
  asked_->setToolTip(tr("Os resultados que cada variante pede, com a sua chave."));
  auto* askedLayout = new QVBoxLayout(askedGroup);
  askedLayout->addWidget(asked_);

  // The set's own choices.
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  const auto add = [&](const char* name, const QString& caption, QWidget* field,
                       const QString& tip) {
    field->setObjectName(QLatin1String(name));
    field->setToolTip(tip);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
    label->setBuddy(field);
    label->setToolTip(tip);
    form->addRow(label, field);
    return label;
  };
  count_ = new QSpinBox(this);
  // The count runs from 1 to kMostVariants and starts at 20.
  count_->setRange(1, ex::kMostVariants);
  count_->setValue(20);
  countLabel_ =
      add("countBox", tr("&Variantes:"), count_,
          tr("Quantas variantes diferentes a folha tem (de 1 a %1).").arg(ex::kMostVariants));
  seed_ = new QLineEdit(QStringLiteral("1"), this);
  seedLabel_ = add("seedEdit", tr("&Semente:"), seed_,
                   tr("Um número inteiro: a mesma semente sorteia as mesmas variantes."));
  tolerance_ = new QLineEdit(QStringLiteral("1%"), this);
  toleranceLabel_ =
      add("toleranceEdit", tr("&Tolerância:"), tolerance_,
          tr("Quanto uma resposta pode errar: relativa com % (1%), ou absoluta na unidade do "
             "resultado (0.5). Números com ponto decimal."));
  language_ = new QComboBox(this);
  language_->addItem(QStringLiteral("Português"), static_cast<int>(Language::Portuguese));
  language_->addItem(QStringLiteral("English"), static_cast<int>(Language::English));
  SetDocumentLanguage(CurrentLanguage());
  add("languageBox", tr("&Idioma dos documentos:"), language_,
      tr("A língua da folha, do gabarito e do questionário."));
  title_ = new QLineEdit(this);
  title_->setPlaceholderText(tr("Exercícios"));
  titleLabel_ = add(
      "titleEdit", tr("Tít&ulo:"), title_,
      tr("O título da folha e do questionário; vazio: \"Exercícios\" no idioma dos documentos."));
  stressUnit_ = new QLineEdit(this);
  stressUnitLabel_ = add("stressUnitEdit", tr("Unidade de tensão:"), stressUnit_,
                         tr("A palavra escrita depois de cada tensão (MPa, kgf/cm²); vazia: "
                            "nenhuma."));
  strainUnit_ = new QLineEdit(this);
  strainUnitLabel_ = add("strainUnitEdit", tr("Unidade de deformação:"), strainUnit_,
                         tr("A palavra escrita depois de cada deformação; µε dá as deformações em "
                            "milionésimos; vazia: deformações como números puros."));
  lengthUnit_ = new QLineEdit(this);
  lengthUnitLabel_ = add("lengthUnitEdit", tr("Unidade de comprimento:"), lengthUnit_,
                         tr("A palavra escrita depois de cada comprimento (mm); vazia: nenhuma."));
  forceUnit_ = new QLineEdit(this);
  forceUnitLabel_ = add("forceUnitEdit", tr("Unidade de força:"), forceUnit_,
                        tr("A palavra escrita depois de cada força (N, kN); vazia: nenhuma."));
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("folderEdit"));
  // Wide enough for about 32 'x', so a usual path shows without scrolling.
  folder_->setMinimumWidth(folder_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
  const QString folderTip =
      tr("A pasta onde gravar folha, gabarito, questionário e tabela; criada se não existe.");
  folder_->setToolTip(folderTip);
  chooseFolderButton_ = new QPushButton(tr("&Escolher…"), this);
  chooseFolderButton_->setObjectName(QStringLiteral("chooseFolderButton"));
  chooseFolderButton_->setToolTip(folderTip);
  auto* folderLine = new QHBoxLayout;
  folderLine->addWidget(folder_, 1);
  folderLine->addWidget(chooseFolderButton_);
  folderLabel_ = new QLabel(tr("&Pasta:"), this);
  folderLabel_->setObjectName(QStringLiteral("folderEditLabel"));
  folderLabel_->setBuddy(folder_);
  folderLabel_->setToolTip(folderTip);
  form->addRow(folderLabel_, folderLine);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("messageLabel"));
  message_->setWordWrap(true);
  // Plain text and selectable: a problem sentence can be copied, and nothing in it is read as
  // markup.
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setTextFormat(Qt::PlainText);

  generate_ = new QPushButton(tr("&Gerar"), this);
  generate_->setObjectName(QStringLiteral("generateButton"));
  // As the default button, Enter anywhere in the dialog that does not take it itself presses
  // Gerar.
  generate_->setDefault(true);
  generate_->setToolTip(tr("Sorteia as variantes e grava os seis arquivos na pasta."));
  close_ = new QPushButton(tr("&Fechar"), this);
  close_->setObjectName(QStringLiteral("closeButton"));

  auto* left = new QVBoxLayout;
  left->addWidget(inputsGroup);
  left->addLayout(form);
  left->addStretch();
  auto* sides = new QHBoxLayout;
  sides->addLayout(left, 3);
  sides->addWidget(askedGroup, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(generate_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sides, 1);
  layout->addWidget(message_);
  layout->addLayout(buttons);

  // Kept in a member, so onChooseFolder calls whatever chooser is stored there.
  chooseFolder_ = [](QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, ExerciseDialog::tr("Pasta dos exercícios"),
                                             start);
  };
  connect(chooseFolderButton_, &QPushButton::clicked, this, [this] { onChooseFolder(); });
  connect(generate_, &QPushButton::clicked, this,
          [this] { Guarded(this, [this] { Generate(); }); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
}

void ExerciseDialog::SetDocumentLanguage(Language language) {
  // findData gives -1 for a language the box lacks, which leaves no item chosen.
  language_->setCurrentIndex(language_->findData(static_cast<int>(language)));
}

std::vector<std::string> ExerciseDialog::InputKeys() const {
  std::vector<std::string> keys;
  for (const Row& row : rows_) keys.push_back(row.key);
  return keys;
}

std::vector<std::string> ExerciseDialog::AskableKeys() const {
  std::vector<std::string> keys;
  for (const ExerciseResult& result : calculator_.askable) keys.push_back(result.key);
  return keys;
}

QCheckBox* ExerciseDialog::VaryCheck(const std::string& key) const {
  const Row* row = RowOf(key);
  // An unknown key gives nullptr, as GridEdit does below.
  return row ? row->vary : nullptr;
}

QLineEdit* ExerciseDialog::GridEdit(const std::string& key) const {
  const Row* row = RowOf(key);
  return row ? row->grid : nullptr;
}

const ExerciseDialog::Row* ExerciseDialog::RowOf(const std::string& key) const {
  for (const Row& row : rows_)
    if (row.key == key) return &row;
  return nullptr;
}

bool ExerciseDialog::Ask(const std::string& key, bool asked) {
  for (int i = 0; i < asked_->count(); ++i) {
    QListWidgetItem* item = asked_->item(i);
    // Matched on the key stored in UserRole, not on the shown caption; false when no item has the
    // key.
    if (ToStd(item->data(Qt::UserRole).toString()) != key) continue;
    item->setCheckState(asked ? Qt::Checked : Qt::Unchecked);
    return true;
  }
  return false;
}

QString ExerciseDialog::Message() const { return message_->text(); }

void ExerciseDialog::BuildRows() {
  // What was typed for a key stays when the rows are made again.
  struct Typed {
    std::string key;
    bool varied;
    QString grid;
  };
  std::vector<Typed> old;
  // Read before the widgets are deleted; these values are matched back by key, not by position, so
  // a reordered calculator keeps them.
  for (const Row& row : rows_) old.push_back({row.key, row.vary->isChecked(), row.grid->text()});
  rows_.clear();
  // Every item is removed, headings included, and its widget deleted, so the headings are made
  // again below.
  while (QLayoutItem* item = inputsGrid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto heading = [this](const QString& text, int column) {
    auto* label = new QLabel(text, inputsBox_);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    inputsGrid_->addWidget(label, 0, column);
  };
  heading(tr("Dado"), 0);
  heading(tr("Na janela"), 1);
  // Column 2 holds the "varia" boxes and has no heading.
  heading(tr("Valores quando varia"), 3);
  const QString gridTip =
      tr("MIN:MAX:PASSO (-200:200:10) ou uma lista V1,V2,… (0,30,45); números com ponto "
         "decimal, sempre.");
  int line = 1;
  for (const ExerciseInput& input : calculator_.inputs) {
    Row row;
    row.key = input.key;
    row.typed = input.typed;
    const QString key = ToQ(input.key);
    const QString shown = input.caption.trimmed();
    // A caption "Tensão" with key "sigmax" shows "Tensão (sigmax)"; an empty caption, or one equal
    // to the key, shows just the key.
    row.caption = shown.isEmpty() || shown == key
                      ? key
                      : shown + QStringLiteral(" (") + key + QLatin1Char(')');
    row.captionLabel = new QLabel(row.caption, inputsBox_);
    row.captionLabel->setObjectName(QStringLiteral("caption_") + key);
    row.typedLabel = new QLabel(input.typed, inputsBox_);
    row.typedLabel->setObjectName(QStringLiteral("typed_") + key);
    row.typedLabel->setToolTip(tr("O valor na janela: usado quando o dado não varia."));
    row.vary = new QCheckBox(tr("varia"), inputsBox_);
    row.vary->setObjectName(QStringLiteral("vary_") + key);
    row.vary->setToolTip(tr("Sorteia este dado em cada variante, entre os valores ao lado."));
    row.grid = new QLineEdit(inputsBox_);
    row.grid->setObjectName(QStringLiteral("grid_") + key);
    row.grid->setToolTip(gridTip);
    row.grid->setPlaceholderText(tr("mín:máx:passo"));
    row.grid->setMinimumWidth(row.grid->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
    for (const Typed& before : old)
      if (before.key == row.key) {
        row.vary->setChecked(before.varied);
        row.grid->setText(before.grid);
      }
    row.grid->setEnabled(row.vary->isChecked());
    QLineEdit* grid = row.grid;
    // The connection's context is the grid itself, so it goes when the grid is deleted by the next
    // rebuild.
    connect(row.vary, &QCheckBox::toggled, grid, [grid](bool on) {
      grid->setEnabled(on);
      if (on) grid->setFocus();
    });
    inputsGrid_->addWidget(row.captionLabel, line, 0);
    inputsGrid_->addWidget(row.typedLabel, line, 1);
    inputsGrid_->addWidget(row.vary, line, 2);
    inputsGrid_->addWidget(row.grid, line, 3);
    ++line;
    rows_.push_back(std::move(row));
  }
  inputsGrid_->setColumnStretch(3, 1);
}

void ExerciseDialog::SetCalculator(ExerciseCalculator calculator) {
  calculator_ = std::move(calculator);
  // The same inputs as before (the same window): only their values change,
  // and the controls, their focus and what was typed in them stay.
  bool same = rows_.size() == calculator_.inputs.size();
  for (std::size_t i = 0; same && i < rows_.size(); ++i)
    same = rows_[i].key == calculator_.inputs[i].key;
  if (same) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      rows_[i].typed = calculator_.inputs[i].typed;
      rows_[i].typedLabel->setText(rows_[i].typed);
    }
  } else {
    BuildRows();
  }

  // Checked keys are gathered before the list is cleared, then matched by key, so a result asked
  // before stays asked if the new calculator still offers it.
  std::vector<std::string> checked;
  for (int i = 0; i < asked_->count(); ++i)
    if (asked_->item(i)->checkState() == Qt::Checked)
      checked.push_back(ToStd(asked_->item(i)->data(Qt::UserRole).toString()));
  asked_->clear();
  for (const ExerciseResult& result : calculator_.askable) {
    const QString key = ToQ(result.key);
    const QString caption = result.caption.trimmed();
    auto* item = new QListWidgetItem(
        caption.isEmpty() || caption == key ? key : caption + QStringLiteral(" (") + key + ')',
        asked_);
    item->setData(Qt::UserRole, key);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const bool was = std::find(checked.begin(), checked.end(), result.key) != checked.end();
    item->setCheckState(was ? Qt::Checked : Qt::Unchecked);
  }
  // Every caption whole, without a sideways scroll.
  asked_->setMinimumWidth(asked_->sizeHintForColumn(0) + 2 * asked_->frameWidth() +
                          asked_->verticalScrollBar()->sizeHint().width() + 4);

  // A word the teacher has not changed follows the calculator's (the gauges'
  // strains in µε or not); one typed stays.
  const auto follow = [](QLineEdit* edit, const std::string& before, const std::string& now) {
    if (edit->text() == ToQ(before)) edit->setText(ToQ(now));
  };
  follow(stressUnit_, shownUnits_.stress, calculator_.units.stress);
  follow(strainUnit_, shownUnits_.strain, calculator_.units.strain);
  follow(lengthUnit_, shownUnits_.length, calculator_.units.length);
  follow(forceUnit_, shownUnits_.force, calculator_.units.force);
  shownUnits_ = calculator_.units;
  for (QWidget* w : {static_cast<QWidget*>(stressUnitLabel_), static_cast<QWidget*>(stressUnit_)})
    w->setVisible(calculator_.stresses);
  for (QWidget* w : {static_cast<QWidget*>(strainUnitLabel_), static_cast<QWidget*>(strainUnit_)})
    w->setVisible(calculator_.strains);
  for (QWidget* w : {static_cast<QWidget*>(lengthUnitLabel_), static_cast<QWidget*>(lengthUnit_),
                     static_cast<QWidget*>(forceUnitLabel_), static_cast<QWidget*>(forceUnit_)})
    w->setVisible(calculator_.lengths);
  message_->clear();
}

void ExerciseDialog::Open(ExerciseCalculator calculator) {
  SetCalculator(std::move(calculator));
  // Shown window-modal with show, not exec, so this returns at once.
  setWindowModality(Qt::WindowModal);
  show();
  raise();
  activateWindow();
}

void ExerciseDialog::onChooseFolder() {
  const QString chosen = chooseFolder_(this, folder_->text());
  // An empty answer, a cancelled chooser, keeps the folder already typed.
  if (!chosen.isEmpty()) folder_->setText(chosen);
}

QString ExerciseDialog::GridName(const Row& row) const {
  return tr("Valores de %1").arg(row.caption);
}

ex::ChoiceTexts ExerciseDialog::Texts() const {
  ex::ChoiceTexts texts;
  // The count travels as text, like the other choices.
  texts.count = std::to_string(count_->value());
  texts.seed = ToStd(Trimmed(seed_));
  texts.folder = ToStd(Trimmed(folder_));
  texts.tolerance = ToStd(Trimmed(tolerance_));
  texts.title = ToStd(Trimmed(title_));
  std::vector<std::string> units;
  if (calculator_.stresses) units.push_back("stress=" + ToStd(Trimmed(stressUnit_)));
  if (calculator_.strains) units.push_back("strain=" + ToStd(Trimmed(strainUnit_)));
  if (calculator_.lengths) units.push_back("length=" + ToStd(Trimmed(lengthUnit_)));
  // force is written under `lengths`, the same flag that shows its field.
  if (calculator_.lengths) units.push_back("force=" + ToStd(Trimmed(forceUnit_)));
  // Joined as "stress=MPa,strain=µε", only for the kinds shown; a comma inside a word would split
  // it, which CheckFields refuses.
  for (const std::string& unit : units) texts.units += (texts.units.empty() ? "" : ",") + unit;
  for (int i = 0; i < asked_->count(); ++i)
    if (asked_->item(i)->checkState() == Qt::Checked)
      texts.ask +=
          (texts.ask.empty() ? "" : ",") + ToStd(asked_->item(i)->data(Qt::UserRole).toString());
  for (const Row& row : rows_)
    if (row.vary->isChecked()) texts.vary.push_back(row.key + "=" + ToStd(Trimmed(row.grid)));
  return texts;
}

void ExerciseDialog::ShowProblem(const QString& text, QWidget* field) {
  message_->setText(text);
  QPalette palette = message_->palette();
  // Dark red: a contrast well above 4.5:1 on the dialog's face.
  palette.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
  message_->setPalette(palette);
  if (field) {
    field->setFocus(Qt::OtherFocusReason);
    // All the text is selected, so typing replaces the wrong value at once.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  }
}

void ExerciseDialog::ShowDone(const QString& text) {
  message_->setText(text);
  // Back to the dialog's own palette, undoing the red a problem left.
  message_->setPalette(palette());
}

bool ExerciseDialog::CheckFields() {
  // Checks run in the dialog's order: rows, asked results, folder, unit words. Only the first
  // problem is shown.
  for (const Row& row : rows_) {
    if (row.vary->isChecked()) {
      if (Trimmed(row.grid).isEmpty()) {
        ShowProblem(tr("%1: escreva os valores, MIN:MAX:PASSO ou V1,V2,….").arg(GridName(row)),
                    row.grid);
        return false;
      }
    } else if (!PointText(row.typed)) {
      ShowProblem(tr("%1: o valor na janela, '%2', não é um número; corrija-o na janela ou "
                     "marque \"varia\".")
                      .arg(row.caption, row.typed),
                  row.vary);
      return false;
    }
  }
  bool asked = false;
  for (int i = 0; i < asked_->count(); ++i)
    asked = asked || asked_->item(i)->checkState() == Qt::Checked;
  if (!asked) {
    ShowProblem(tr("%1: marque ao menos um resultado.").arg(askedGroup_->title()), asked_);
    return false;
  }
  if (Trimmed(folder_).isEmpty()) {
    ShowProblem(tr("%1: escolha a pasta onde gravar os arquivos.").arg(FieldName(folderLabel_)),
                folder_);
    return false;
  }
  // The words travel as "stress=…,strain=…": a comma would end one early.
  for (const auto& [label, edit] :
       {std::pair{stressUnitLabel_, stressUnit_}, std::pair{strainUnitLabel_, strainUnit_},
        std::pair{lengthUnitLabel_, lengthUnit_}, std::pair{forceUnitLabel_, forceUnit_}}) {
    // isHidden tests the field's own flag, set by SetCalculator, so the check holds even while the
    // dialog itself is not visible.
    if (!edit->isHidden()) {
      if (edit->text().contains(QLatin1Char(','))) {
        ShowProblem(tr("%1: uma unidade não leva vírgula.").arg(FieldName(label)), edit);
        return false;
      }
    }
  }
  return true;
}

void ExerciseDialog::ShowMakerProblem(const std::string& problem) {
  const QString whole = ToQ(problem);
  const std::optional<NamedOption> named =
      SplitOption(problem, problem.rfind("--vary ", 0) == 0 || problem.rfind("--calc ", 0) == 0);
  if (!named) {
    // An impossible set names the inputs it depends on as key=grid: the
    // first of them that varies is where to change something.
    for (const Row& row : rows_)
      if (row.vary->isChecked() && problem.find(row.key + "=") != std::string::npos)
        return ShowProblem(whole, row.grid);
    return ShowProblem(whole, count_);
  }
  const QString rest = ToQ(named->rest);
  const auto say = [&](const QString& name, QWidget* field) {
    ShowProblem(name + QStringLiteral(": ") + rest, field);
  };
  const Row* row = RowOf(named->key);
  if (named->option == "--vary" && row) return say(GridName(*row), row->grid);
  if (named->option == "--calc" && row) return say(row->caption, row->vary);
  if (named->option == "--exercises") {
    // A rest starting with a digit is read as a count of variants that the grids cannot give.
    if (!named->rest.empty() && std::isdigit(static_cast<unsigned char>(named->rest[0]))) {
      // "--exercises N: the grids make only M": told with the dialog's words.
      std::vector<ex::Grid> grids;
      for (const Row& r : rows_) {
        if (!r.vary->isChecked()) continue;
        std::string ignored;
        // Grids that cannot be read are skipped, and their error text is discarded.
        if (auto grid = ex::ReadGrid(r.key + "=" + ToStd(Trimmed(r.grid)), {r.key}, &ignored))
          grids.push_back(std::move(*grid));
      }
      return ShowProblem(tr("%1: os dados que variam formam só %2 variantes diferentes; peça "
                            "menos variantes ou varie mais dados.")
                             .arg(FieldName(countLabel_))
                             .arg(ex::GridSize(grids)),
                         count_);
    }
    return say(FieldName(countLabel_), count_);
  }
  if (named->option == "--seed") return say(FieldName(seedLabel_), seed_);
  if (named->option == "--tolerance") return say(FieldName(toleranceLabel_), tolerance_);
  if (named->option == "--units") {
    // The buddy of the stress label when stresses are shown, otherwise the strain label's; each
    // buddy was set by `add`.
    QLabel* label = calculator_.stresses ? stressUnitLabel_ : strainUnitLabel_;
    return say(FieldName(label), qobject_cast<QWidget*>(label->buddy()));
  }
  if (named->option == "--ask") return say(askedGroup_->title(), asked_);
  if (named->option == "--out") return say(FieldName(folderLabel_), folder_);
  if (named->option == "--title") return say(FieldName(titleLabel_), title_);
  // An option this dialog does not know is shown whole, with nothing focused.
  ShowProblem(whole, nullptr);
}

bool ExerciseDialog::Generate() {
  message_->clear();
  if (!CheckFields()) return false;
  const ex::ChoiceTexts texts = Texts();
  std::vector<std::string> inputs;
  for (const Row& row : rows_)
    inputs.push_back(row.vary->isChecked() ? ToStd(row.typed)
                                           : PointText(row.typed).value_or(ToStd(row.typed)));
  const Language window = CurrentLanguage();
  // The combo's data holds the Language value added in the constructor.
  const auto documents = static_cast<Language>(language_->currentData().toInt());

  const WaitCursor wait;
  ex::SetOutcome outcome;
  std::vector<std::pair<std::string, std::string>> files;
  {
    // make and ExerciseFiles both run in the documents' language with point numbers; the scope
    // ends before any message, so the dialog's own texts stay in the window's language.
    const MakingScope scope(documents);
    outcome = calculator_.make(inputs, texts);
    if (outcome.set) files = ex::ExerciseFiles(*outcome.set);
  }
  if (!outcome.set) {
    // Told in the window's language: the same choices refused again in it.
    if (documents != window) {
      const MakingScope scope(window);
      outcome = calculator_.make(inputs, texts);
    }
    ShowMakerProblem(outcome.problem);
    return false;
  }
  if (files.empty()) {
    ShowProblem(tr("Os arquivos dos exercícios não puderam ser feitos."), generate_);
    return false;
  }
  std::ostringstream err;
  // The writer's error text goes to the stream, which is shown trimmed with the folder focused.
  if (!ex::WriteExerciseFolder(texts.folder, files, err)) {
    ShowProblem(ToQ(err.str()).trimmed(), folder_);
    return false;
  }
  QStringList names;
  for (const auto& file : files) names << ToQ(file.first);
  const int count = static_cast<int>(outcome.set->variants.size());
  const QString folder = ToQ(texts.folder);
  // Singular for one variant; 20 variants give "20 variantes gravadas na pasta …:" followed by the
  // file names, comma-separated, and a final period.
  ShowDone((count == 1 ? tr("1 variante gravada na pasta %1:").arg(folder)
                       : tr("%1 variantes gravadas na pasta %2:").arg(count).arg(folder)) +
           QLatin1Char(' ') + names.join(QStringLiteral(", ")) + QLatin1Char('.'));
  return true;
}

}  // namespace resmat
