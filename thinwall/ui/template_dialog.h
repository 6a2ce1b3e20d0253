#pragma once
// "Modelo…": a standard section from its dimensions. The user picks a shape,
// types its centre-line dimensions and thickness (a box a key, in the decimal
// separator of the user's settings), sees the section drawn as the drawing
// area draws it, and "Preencher a tabela" hands the section's table to the
// main window. A refused dimension is reported, its box takes the focus and
// nothing is handed over.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "common/qt/figure_box.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_templates.h"

namespace thinwall {

class TemplateDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(thinwall::TemplateDialog)

 public:
  explicit TemplateDialog(QWidget* parent = nullptr);

  // Receives the table "Preencher a tabela" built.
  using Fill = std::function<void(const SectionFile&)>;
  void SetFill(Fill fill) { fill_ = std::move(fill); }

  // The shape on view, by its command-line name ("hat"); its boxes show what
  // was typed for it before, or its example.
  void ShowShape(const std::string& name);
  const SectionTemplate& Shape() const;
  // The box of a dimension of the shape on view; nullptr for another key.
  QLineEdit* Box(const std::string& key) const;
  // The texts of the shape's boxes, by key.
  TemplateTexts Texts() const;
  resmat::FigureBox* Preview() const { return preview_; }

  // "Preencher a tabela". False when a dimension was refused: the message is
  // reported and its box has the focus, its text selected.
  bool onFill();

 private:
  // A dimension's row: its key, its box, its caption.
  struct Row {
    QLabel* key = nullptr;
    QLineEdit* box = nullptr;
    QLabel* caption = nullptr;
  };
  static constexpr int kMostDimensions = 5;

  QComboBox* shapes_ = nullptr;
  std::array<Row, kMostDimensions> rows_{};
  resmat::FigureBox* preview_ = nullptr;
  QPushButton* fillButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  int shown_ = -1;
  // What was typed for each shape, kept while another is on view.
  std::map<int, TemplateTexts> typed_;
  Fill fill_;
};

}  // namespace thinwall
