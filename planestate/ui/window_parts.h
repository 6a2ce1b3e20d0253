#pragma once
// What the calculator windows share: labels from their layout tables, and
// writing result texts into the boxes that show them.
#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "common/core/headless.h"
#include "common/qt/form.h"

namespace planestate {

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
