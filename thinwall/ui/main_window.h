#pragma once
// The main window: the segment table and loads (input panel), the results
// (results panel), the drawing area beneath both, the animation's timers.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "common/core/recording_canvas.h"
#include "common/qt/figure_box.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"
#include "thinwall/ui/force_picture.h"
#include "thinwall/ui/message_window.h"

namespace thinwall {

class TForm1 : public QWidget {
 public:
  TForm1();

  // Writes the captions, the example rows, the count and the loads; the
  // program does this once, when it starts.
  void FormActivate();
  void StringGrid1Click();
  void Button1Click();  // "Calcular"
  void Button2Click();  // "Animação"
  void Button3Click();  // "Abrir"
  void BitBtn1Click();  // "&Retornar"
  void BitBtn2Click();  // "&Fechar"
  void Timer1Timer();
  void Timer2Timer();
  void Image2Click() {}

  // What the drawing area shows: the picture "Calcular" or the animation drew last.
  const resmat::RecordingCanvas& Picture() const { return picture_; }
  const Animation& AnimationState() const { return animation_; }
  TForm2* Form2() const { return form2_; }

  // Cells of the segment table (row 1 is the first segment) and of the stress
  // table (row 1 its first row).
  std::string SegmentCell(int col, int row) const;
  void SetSegmentCell(int col, int row, const std::string& text);
  std::string StressCell(int col, int row) const;
  int StressRowCount() const;

  QFrame* Shape1 = nullptr;
  QLabel* Label17 = nullptr;
  resmat::FigureBox* PaintBox1 = nullptr;
  ForcePicture* Image3 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  resmat::FigureBox* Image1 = nullptr;
  QFrame* Panel4 = nullptr;
  resmat::FigureBox* Image2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QLabel* Label3 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit12 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit13 = nullptr;

  QFrame* Panel3 = nullptr;
  QLineEdit* Edit3 = nullptr;   // Área
  QLineEdit* Edit4 = nullptr;   // YG
  QLineEdit* Edit5 = nullptr;   // XG
  QLineEdit* Edit6 = nullptr;   // Iy
  QLineEdit* Edit7 = nullptr;   // Iz
  QLineEdit* Edit8 = nullptr;   // Iyz
  QLineEdit* Edit11 = nullptr;  // It
  QLineEdit* Edit15 = nullptr;  // imin
  QLineEdit* Edit14 = nullptr;  // Mt
  QLineEdit* Edit10 = nullptr;  // ey
  QLineEdit* Edit9 = nullptr;   // ez
  QTableWidget* StringGrid2 = nullptr;
  QLineEdit* Edit16 = nullptr;  // Arquivo
  QPushButton* Button3 = nullptr;

  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

 private:
  void BuildInputPanel();
  void BuildResultsPanel();
  LoadTexts ReadLoadTexts() const;
  std::vector<SegmentRow> ReadRows() const;
  // The count, rows 1..count and the loads into their boxes: the example at
  // start, a data file on "Abrir". Rows beyond count keep their cells.
  void WriteTable(const SectionFile& table);
  void WriteResults(const SectionResults& results);
  // Clearing starts a new picture.
  void NewPicture(const std::function<void(resmat::Canvas&)>& draw);
  void ShowAnimation();

  TForm2* form2_ = nullptr;
  resmat::RecordingCanvas picture_;
  // The section of the last complete calculation: what is drawn and animated.
  SectionModel drawnModel_;
  SectionResults drawnResults_;
  Animation animation_;
};

}  // namespace thinwall
