#pragma once
// The main window: the segment table and the loads (input panel, left), the
// results (results panel, right), the drawing area beneath both panels, and
// the animation that runs over the drawing.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/core/recording_canvas.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/form.h"
#include "common/qt/result_copier.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"
#include "thinwall/core/section_table.h"
#include "thinwall/ui/file_name_dialog.h"
#include "thinwall/ui/force_picture.h"

namespace thinwall {

class MainWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(thinwall::MainWindow)

 public:
  // Opens with the example section in the table and no results.
  MainWindow();

  // The handlers of the buttons and the timer. Those that can meet a fault
  // report it and return false.
  bool onCalculate();  // "Calcular"
  bool onAnimate();    // "Animação"
  bool onOpenFile();   // "Abrir"
  bool onSaveFile();   // "Salvar"
  // "…": the chosen file's name goes into the file-name box and is opened
  // as "Abrir" opens it. False when nothing was chosen or it did not open.
  bool onChooseFile();
  void onReturn();  // "&Retornar"
  void onAnimationTick();

  // What the drawing area shows: the section of the last successful
  // calculation, the animation's frame, or the sentence that there is none.
  const resmat::RecordingCanvas& Picture() const { return picture_; }
  const Animation& AnimationState() const { return animation_; }
  bool HasCalculation() const { return hasCalculation_; }
  FileNameDialog* FileNameMessage() const { return fileNameDialog_; }
  // "Salvar figura…" of the drawing area and "Copiar resultados".
  resmat::FigureSaver* DrawingSaver() const { return drawingSaver_; }
  resmat::ResultCopier* ResultsCopier() const { return copier_; }

  // Asks the user for an existing file, starting from the name in the box;
  // an empty name when the user cancels.
  using FileChooser = std::function<std::string(QWidget* parent, const std::string& current)>;
  // Replaces the file dialog of "…" (tests choose without one).
  void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  // Cells of the segment table and of the stress table, rows from 1.
  std::string SegmentCell(int column, int row) const;
  void SetSegmentCell(int column, int row, const std::string& text);
  std::string StressCell(int column, int row) const;
  int StressRowCount() const;
  // Cells of the table of ω at the nodes and of the segments' maxima.
  std::string OmegaCell(int column, int row) const;
  int OmegaRowCount() const;
  std::string MaximumCell(int column, int row) const;
  int MaximumRowCount() const;

  // What the drawing area shows after a calculation: "Seção", "Fluxo de
  // cisalhamento" or "Área setorial ω".
  void ShowView(SectionView view);
  SectionView View() const;

 protected:
  // A window made larger than it opens gives the drawing that much more room.
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The room the user added to the window beyond its smallest size.
  QSize Growth() const;
  QWidget* BuildInputPanel();
  QWidget* BuildResultsPanel();
  QLayout* BuildButtonsRow();
  // What "Copiar resultados" copies: the file's name, the section and its
  // loads, then every result, boxes and tables.
  resmat::CopiedLines CopiedResults() const;

  LoadTexts ReadLoadTexts() const;
  std::vector<SegmentRow> ReadRows() const;
  // The count, rows 1..count and the loads as the window shows them: what
  // "Salvar" writes.
  SectionFile ShownTable() const;
  // The count, rows 1..count and the loads into their boxes: the example at
  // start, a data file on "Abrir". Rows beyond count keep their cells.
  void WriteTable(const SectionFile& table);
  // The groups the calculation finished; the boxes and rows of the others
  // are emptied.
  void ShowResults(const SectionResults& results);
  // Clearing starts a new picture.
  void NewPicture(const std::function<void(resmat::Canvas&)>& draw);
  void DrawStill();
  void ShowAnimationFrame();
  void StopAnimation();
  // After a fault: no section is drawn or animated until the next success.
  void ForgetCalculation();

  resmat::FigureBox* drawingArea_ = nullptr;
  ForcePicture* forcePicture_ = nullptr;

  QWidget* inputPanel_ = nullptr;
  QSpinBox* segmentCountBox_ = nullptr;
  QTableWidget* segmentTable_ = nullptr;
  std::array<QLineEdit*, 4> loadBoxes_{};  // in the order of LoadTexts

  QWidget* resultsPanel_ = nullptr;
  resmat::ResultBoxes resultBoxes_;
  QTableWidget* stressTable_ = nullptr;
  QTableWidget* omegaTable_ = nullptr;
  QTableWidget* maximaTable_ = nullptr;
  QLineEdit* fileNameBox_ = nullptr;
  QPushButton* chooseFileButton_ = nullptr;
  QPushButton* openButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  FileChooser chooseFile_;

  QPushButton* calculateButton_ = nullptr;
  QPushButton* animateButton_ = nullptr;
  QPushButton* returnButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QComboBox* viewSelector_ = nullptr;
  resmat::FigureSaver* drawingSaver_ = nullptr;
  resmat::ResultCopier* copier_ = nullptr;

  QTimer* animationTimer_ = nullptr;
  FileNameDialog* fileNameDialog_ = nullptr;

  resmat::RecordingCanvas picture_;
  // The last successful calculation: what is drawn and animated.
  bool hasCalculation_ = false;
  SectionModel drawnModel_;
  SectionResults drawnResults_;
  Animation animation_;
};

}  // namespace thinwall
