#pragma once
// The file's controls: its name, "…" to choose it, "Abrir" with "Modelo…"
// beside it, and "Salvar". What they do is the main window's; Enter in the
// name opens the file.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace thinwall {

class FileControls : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(thinwall::MainWindow)

 public:
  explicit FileControls(QWidget* parent);

  QLineEdit* NameBox() const { return nameBox_; }
  QLabel* Caption() const { return caption_; }
  QPushButton* ChooseButton() const { return chooseButton_; }
  QPushButton* OpenButton() const { return openButton_; }
  QPushButton* TemplateButton() const { return templateButton_; }
  QPushButton* SaveButton() const { return saveButton_; }
  // Another button beside "Salvar", of what is done with the section as typed.
  void AddBesideSave(QPushButton* button) { saveRow_->insertWidget(2, button); }
  // What the name box holds.
  std::string Name() const;
  // The tooltip of the name, for the declaration of the rows.
  static QString NameTooltip();

 private:
  QHBoxLayout* saveRow_ = nullptr;
  QLabel* caption_;
  QLineEdit* nameBox_;
  QPushButton* chooseButton_;
  QPushButton* openButton_;
  QPushButton* templateButton_;
  QPushButton* saveButton_;
};

// The file dialog of "…": text files first, any file on request, starting
// in the folder of the name already typed; "" when the user cancels.
std::string ChooseFileWithDialog(QWidget* parent, const std::string& current);

}  // namespace thinwall
