#pragma once
// "Salvar figura…": the figure of a FigureBox written to a file, PNG or SVG,
// at the box's size or a whole multiple of it. The SVG is the same drawing
// made on an SVG painter, lines and texts, not a picture of the screen.
#include <QByteArray>
#include <QCoreApplication>
#include <QPushButton>
#include <QSize>
#include <functional>
#include <string>

#include "common/core/canvas.h"
#include "common/qt/figure_box.h"
#include "common/qt/form.h"

namespace resmat {

enum class FigureFormat { Png, Svg };
// ".svg" in any case is SVG; any other name is PNG.
FigureFormat FigureFormatOf(const std::string& path);
// The name the dialog writes: a name ending in ".png" or ".svg" as typed, any
// other (no suffix, "figura.jpg", "v1.2") with the chosen format's suffix
// added, so that a file's name always says what it holds.
std::string FigureFileName(const std::string& typed, FigureFormat chosen);

// Writes what `drawer` draws in an area of `size`, `scale` times larger in
// each direction, as the name's format asks. The old file stays whole until
// the new one is written; false when it cannot be written (the file is then
// as it was). A fault of the figure is written inside it and kept in `fault`.
bool SaveFigure(const std::string& path, QSize size, int scale, Color background,
                const Drawer& drawer, std::string* fault = nullptr);

// The same drawing as an SVG document (what SaveFigure writes for ".svg"),
// and as a one-page PDF of the figure's size at 96 pixels to the inch, lines
// and real texts: what a report places. Empty when it could not be made.
QByteArray FigureSvg(QSize size, int scale, Color background, const Drawer& drawer,
                     const QString& title, std::string* fault = nullptr);
QByteArray FigurePdf(QSize size, Color background, const Drawer& drawer, const QString& title,
                     std::string* fault = nullptr);
// Qt stamps a PDF with the moment it was made. With SOURCE_DATE_EPOCH set the
// stamp becomes that moment, so the same document gives the same bytes; the
// stamp keeps its length, so the file's table of offsets stays true.
void StampPdfDate(QByteArray& pdf);
// While it lives, with SOURCE_DATE_EPOCH set, Qt's hash tables made from then
// on are seeded alike in every run: the PDF writer orders its fonts by one,
// and a random seed would put them in another order each time.
class ReproduciblePdf {
 public:
  ReproduciblePdf();
  ~ReproduciblePdf();
  ReproduciblePdf(const ReproduciblePdf&) = delete;
  ReproduciblePdf& operator=(const ReproduciblePdf&) = delete;

 private:
  bool fixed_ = false;
};

// What the user chose to save: the file and how many times the figure's size.
struct FigureChoice {
  std::string path;  // empty: cancelled
  int scale = 1;
};
// Asks for the file, starting from `suggested`.
using FigureChooser = std::function<FigureChoice(QWidget* parent, const std::string& suggested)>;

// The button and what it does, for one figure; owned by the button's parent.
class FigureSaver : public QObject {
  Q_DECLARE_TR_FUNCTIONS(resmat::FigureSaver)

 public:
  // The button ("saveFigureButton") is made under `buttonParent`, in `look`,
  // disabled until SetAvailable(true). The file gets what `drawer` draws at
  // the box's size, or without one what the box paints.
  FigureSaver(FigureBox* figure, QWidget* buttonParent, const Look& look = {}, Drawer drawer = {});

  QPushButton* Button() const { return button_; }
  // Whether the box shows a figure: the button is disabled until it does, and
  // again while it shows none (nothing calculated yet, or a message in its
  // place).
  void SetAvailable(bool available);
  bool Available() const { return button_->isEnabled(); }
  // Replaces the file dialog (tests choose without one).
  void SetChooser(FigureChooser chooser) { choose_ = std::move(chooser); }

  // The click: asks for the file and writes the figure as it stands. False
  // when there is no figure, nothing was chosen or the file could not be
  // written (reported).
  bool onSaveFigure();

 private:
  FigureBox* figure_;
  Drawer drawer_;
  QPushButton* button_;
  FigureChooser choose_;
  std::string last_;  // the last name chosen, where the next choice starts
};

}  // namespace resmat
