#pragma once
// What the calculator windows share: their frame, labels from their layout
// tables, and writing result texts into the boxes that show them.
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/qt/form.h"

namespace planestate {

// A calculator of fixed size at its place on the screen, covered by the panel
// "Panel1" that holds its controls; returns the panel.
QFrame* FrameCalculator(QDialog* window, const QString& name, const QString& title, int x, int y,
                        int w, int h);

// The colours of the label tables: the captions of inputs stand on lime, those
// of results on aqua.
namespace label_colors {
inline constexpr resmat::Color in = resmat::colors::Lime;
inline constexpr resmat::Color out = resmat::colors::Aqua;
inline constexpr resmat::Color ac = resmat::colors::ActiveCaption;
inline constexpr resmat::Color wt = resmat::colors::WindowText;
inline constexpr resmat::Color hl = resmat::colors::Highlight;
}  // namespace label_colors

struct LabelSpec {
  const char* name;
  const char* caption;
  int x, y, w, h;
  int points;
  resmat::Color text;
  resmat::Color background;
};

void PlaceLabels(QWidget* parent, const std::vector<LabelSpec>& labels);

// Writes each result into the box its key names, in the order given.
void WriteResults(const resmat::ResultTexts& results,
                  const std::map<std::string, QLineEdit*>& boxes);

double ReadNumber(const QLineEdit* box);

void ShowModally(QWidget* window);

// The layouts were measured for a narrower face than the sans-serif that
// stands in for it: captions and numbers keep their places and sizes and get
// a smaller face where the text would otherwise be cut.
void FitTexts(QWidget* root);

// Captions of labels and buttons are bold throughout.
inline resmat::Look Bold(int points, resmat::Color text = resmat::colors::WindowText) {
  resmat::Look look;
  look.points = points;
  look.bold = true;
  look.text = text;
  return look;
}

}  // namespace planestate
