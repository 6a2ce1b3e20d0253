#pragma once
// "Exercícios…" of a calculator window: the teacher picks the inputs that
// vary and their grids, the results asked, how many variants, the seed, the
// tolerance, the documents' language, the title, the unit words and the
// folder; "Gerar" writes the six files of the set there. The dialog knows no
// program: the window describes its calculator (any list of inputs and of
// askable results) and hands over the maker the command line calls, so a
// choice is read and refused exactly as there, and the dialog only names the
// field where the command line names an option.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/exercise_choices.h"
#include "common/core/exercise_maker.h"
#include "common/core/language.h"

namespace resmat {

class CalculatorRows;

// An input of the calculator: its key, its caption as the window shows it and
// its box's text as typed (the user's decimal separator).
struct ExerciseInput {
  std::string key;
  QString caption;
  QString typed;
};

// A result a set may ask: its key and its caption as the window shows it.
struct ExerciseResult {
  std::string key;
  QString caption;
};

// What a calculator window tells the dialog as it opens it.
struct ExerciseCalculator {
  std::vector<ExerciseInput> inputs;  // in the order the maker reads them
  std::vector<ExerciseResult> askable;
  // The unit words the statements write: the words the fields start with,
  // and which fields there are (a kind a calculator never states, none).
  exercises::Units units;
  bool stresses = true;
  bool strains = false;
  bool lengths = false;  // and forces: a section's torque is a force times a length
  // The set from the inputs' texts (with a point, in the order of `inputs`;
  // those varied as typed, the maker ignores them) and the choices: the
  // program's own maker, as its command line calls it.
  std::function<exercises::SetOutcome(const std::vector<std::string>& inputs,
                                      const exercises::ChoiceTexts& choices)>
      make;
};

// A box's text as a number text with a point, the way the window reads it
// (the user's decimal separator, blanks around); none when the window would
// refuse it.
std::optional<std::string> PointText(const QString& typed);

// While it lives, numbers are read and written with a point, as on the
// command line (the cores' defaults and a set's texts are written so); the
// user's separator comes back after.
class PointNumbers {
 public:
  PointNumbers();
  ~PointNumbers();
  PointNumbers(const PointNumbers&) = delete;
  PointNumbers& operator=(const PointNumbers&) = delete;

 private:
  char separator_;
};

// The inputs among a calculator's declared rows, by `keys` in that order,
// each with its caption as shown and its box's text.
std::vector<ExerciseInput> ExerciseInputsOf(const CalculatorRows& rows,
                                            const std::vector<std::string>& keys);
// The askable results by `keys`, each captioned as its result row is (or by
// `fallback` for a key without a row).
std::vector<ExerciseResult> ExerciseResultsOf(
    const CalculatorRows& rows, const std::vector<std::string>& keys,
    const std::function<QString(const std::string&)>& fallback);

class ExerciseDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(resmat::ExerciseDialog)

 public:
  // The folder dialog; tests choose without one.
  using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;

  explicit ExerciseDialog(QWidget* parent);

  // The calculator as its window stands now: the inputs' values, the
  // askable results. Choices typed before stay (by key).
  void SetCalculator(ExerciseCalculator calculator);
  // Sets the calculator and shows the dialog over its window.
  void Open(ExerciseCalculator calculator);

  // "Gerar": the set made and written, or the problem shown with the focus
  // on its field; nothing typed is lost either way. True when written.
  bool Generate();
  // What the last "Gerar" said: the files written, or what was wrong.
  QString Message() const;

  void SetFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
  // "Escolher…": the folder dialog, from the folder typed.
  void onChooseFolder();

  // The controls, by role: per input "vary_<key>" (a check) and "grid_<key>"
  // (the grid's text); the list "askedList" (items checkable, the key in
  // Qt::UserRole); "countBox", "seedEdit", "toleranceEdit", "languageBox",
  // "titleEdit", "stressUnitEdit", "strainUnitEdit", "lengthUnitEdit",
  // "folderEdit", "messageLabel".
  // The inputs' keys and the askable results' keys, in order.
  std::vector<std::string> InputKeys() const;
  std::vector<std::string> AskableKeys() const;
  QCheckBox* VaryCheck(const std::string& key) const;
  QLineEdit* GridEdit(const std::string& key) const;
  QListWidget* AskedList() const { return asked_; }
  // Checks the result of `key` in the list; false when it is not askable.
  bool Ask(const std::string& key, bool asked = true);
  QSpinBox* CountBox() const { return count_; }
  QLineEdit* SeedEdit() const { return seed_; }
  QLineEdit* ToleranceEdit() const { return tolerance_; }
  QComboBox* LanguageBox() const { return language_; }
  QLineEdit* TitleEdit() const { return title_; }
  QLineEdit* FolderEdit() const { return folder_; }
  QLabel* MessageLabel() const { return message_; }
  void SetDocumentLanguage(Language language);

 private:
  struct Row {
    std::string key;
    QString caption;
    QLabel* captionLabel;
    QLabel* typedLabel;
    QCheckBox* vary;
    QLineEdit* grid;
    QString typed;
  };

  void BuildRows();
  void ShowProblem(const QString& text, QWidget* field);
  void ShowDone(const QString& text);
  // The choices as the command line would give them.
  exercises::ChoiceTexts Texts() const;
  // A problem of the maker, with the option it names, as the dialog's field.
  void ShowMakerProblem(const std::string& problem);
  // The dialog's own checks before the maker's: what only the dialog can
  // tell (a kept input the window would refuse, a grid left empty, nothing
  // asked, no folder, a unit word the option cannot carry).
  bool CheckFields();
  QString GridName(const Row& row) const;
  const Row* RowOf(const std::string& key) const;

  ExerciseCalculator calculator_;
  std::vector<Row> rows_;
  QWidget* inputsBox_;
  QGridLayout* inputsGrid_;
  QGroupBox* askedGroup_;
  QListWidget* asked_;
  QLabel* countLabel_;
  QLabel* seedLabel_;
  QLabel* toleranceLabel_;
  QLabel* titleLabel_;
  QLabel* folderLabel_;
  QSpinBox* count_;
  QLineEdit* seed_;
  QLineEdit* tolerance_;
  QComboBox* language_;
  QLineEdit* title_;
  QLabel* stressUnitLabel_;
  QLineEdit* stressUnit_;
  QLabel* strainUnitLabel_;
  QLineEdit* strainUnit_;
  QLabel* lengthUnitLabel_;
  QLineEdit* lengthUnit_;
  QLabel* forceUnitLabel_;
  QLineEdit* forceUnit_;
  QLineEdit* folder_;
  QPushButton* chooseFolderButton_;
  QLabel* message_;
  QPushButton* generate_;
  QPushButton* close_;
  FolderChooser chooseFolder_;
  exercises::Units shownUnits_;  // the words the fields were last given
};

}  // namespace resmat
