#pragma once
// The main window: the input panel (the segment table and the loads) on the
// left, the drawing in the middle, the results panel on the right, and the
// buttons below. No panel ever lies over the drawing: a panel that hides
// gives the drawing its room, and the animation, with both hidden, runs over
// the whole width.
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "common/core/recording_canvas.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/result_copier.h"
#include "thinwall/core/animation.h"
#include "thinwall/core/section.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"
#include "thinwall/ui/file_controls.h"
#include "thinwall/ui/file_name_dialog.h"
#include "thinwall/ui/force_picture.h"
#include "thinwall/ui/input_panel.h"
#include "thinwall/ui/results_panel.h"
#include "thinwall/ui/template_dialog.h"

namespace thinwall {

class MainWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(thinwall::MainWindow)

 public:
  // Opens with the example section in the table and no results.
  MainWindow();

  // The handlers of the buttons and the timer. Those that can meet a fault
  // report it and return false.
  bool onCalculate();  // "&Calcular"; Enter in an input does the same
  bool onAnimate();    // "Animação"
  // "Abrir" (and Enter in the file's name): the file's table, and no
  // results, since they belonged to another section.
  bool onOpenFile();
  bool onSaveFile();  // "Salvar"
  // "Modelo…": the template dialog, window-modal. What it fills goes into
  // the table as typing would, so results on view are marked old.
  void onTemplate();
  TemplateDialog* Templates() const { return templateDialog_; }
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
  // Every input and result the window declares.
  const resmat::CalculatorRows* Rows() const { return rows_; }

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

  // What the drawing area shows after a calculation: "Seção", "Tensões de
  // cisalhamento" or "Área setorial ω".
  void ShowView(SectionView view);
  SectionView View() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLayout* BuildButtonsRow();
  // The table and loads into their boxes at once (the example at start, a
  // data file on "Abrir"), and no results: they belonged to the table before.
  void LoadTable(const SectionFile& table);
  // A template's table into the boxes, the table brought into view.
  void FillFromTemplate(const SectionFile& table);
  // Clearing starts a new picture.
  void NewPicture(const std::function<void(resmat::Canvas&)>& draw);
  // The drawing area's picture at its present size: the still section, or
  // the sentence that there is none.
  void DrawStill();
  void ShowAnimationFrame();
  void StopAnimation();
  // After a fault or a new table: no section is drawn or animated until the
  // next success.
  void ForgetCalculation();
  // The panels shown or hidden, and the layout run at once so that the
  // drawing area has its new size.
  void ShowPanels(bool input, bool results);

  resmat::CalculatorRows* rows_ = nullptr;
  resmat::FigureBox* drawingArea_ = nullptr;
  ForcePicture* forcePicture_ = nullptr;
  InputPanel* inputPanel_ = nullptr;
  FileControls* fileControls_ = nullptr;
  ResultsPanel* resultsPanel_ = nullptr;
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
  TemplateDialog* templateDialog_ = nullptr;

  resmat::RecordingCanvas picture_;
  // The last successful calculation: what is drawn and animated.
  bool hasCalculation_ = false;
  SectionModel drawnModel_;
  SectionResults drawnResults_;
  Animation animation_;
};

}  // namespace thinwall
