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
#include <optional>
#include <string>

#include "common/core/recording_canvas.h"
#include "common/qt/calculator_rows.h"
#include "common/qt/exercise_dialog.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/result_copier.h"
#include "common/qt/working_window.h"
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

  // The report of the results on view, as `--memorial` writes it for the
  // same table and loads: the inputs as "Calcular" took them, calculated
  // again with the working. None while there are no results or they are
  // old. The one report every "Salvar memorial…" of the window writes.
  std::optional<resmat::Report> ReportOnView() const;
  // "Salvar memorial…" ("saveReportButton"): asks for the file and writes
  // the report in the format its suffix names. False when there is nothing
  // to write, the user cancelled, or it could not be written (reported; an
  // old file stays whole).
  bool onSaveReport();
  // "Exercícios…": the table as it is, the loads varying.
  void onExercises();
  resmat::ExerciseDialog* Exercises();
  QPushButton* SaveReportButton() const { return saveReportButton_; }
  // Replaces the file dialog of "Salvar memorial…" (tests choose without one).
  void SetReportChooser(resmat::ReportChooser chooser) { chooseReport_ = std::move(chooser); }
  // "Passo a passo": the button, the window, the result boxes' menus.
  resmat::WorkingLink* Working() const { return working_; }
  // The key of the working's quantity a result table's cell shows (rows and
  // columns from 0), "" for none: a stress "row3.Vz", a node's "omega.4", a
  // segment's largest τ "max2.tau" and where "max2.pos"; a cell of the first column, its table.
  std::string CellWorkingKey(const QTableWidget* table, int row, int column) const;
  // The context menu of a result table's cell: "Como foi calculado?"
  // ("howCalculatedAction"), which opens the working at that quantity. The
  // caller owns it.
  QMenu* CellMenu(QTableWidget* table, int row, int column);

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
  QPushButton* saveReportButton_ = nullptr;
  QPushButton* exercisesButton_ = nullptr;
  resmat::ExerciseDialog* exercises_ = nullptr;
  resmat::ReportChooser chooseReport_;
  std::string lastReport_;  // the last report's file, where the next choice starts
  resmat::ResultCopier* copier_ = nullptr;
  resmat::WorkingLink* working_ = nullptr;

  QTimer* animationTimer_ = nullptr;
  FileNameDialog* fileNameDialog_ = nullptr;
  TemplateDialog* templateDialog_ = nullptr;

  resmat::RecordingCanvas picture_;
  // The inputs of the results on view as "Calcular" took them, and the data
  // file's name then: what the report is made of.
  std::optional<SectionFile> calculatedInputs_;
  std::string calculatedFile_;
  // The last successful calculation: what is drawn and animated.
  bool hasCalculation_ = false;
  SectionModel drawnModel_;
  SectionResults drawnResults_;
  Animation animation_;
};

}  // namespace thinwall
