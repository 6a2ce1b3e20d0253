#pragma once
// What the windows of planestate share: the looks of their captions, grids of
// captioned boxes under headings, and showing a window over the one that
// opens it.
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/qt/form.h"

namespace planestate {

// Captions of labels and buttons are bold throughout; captions of inputs stand
// on lime, those of results on aqua.
inline resmat::Look Bold(int points, resmat::Color text = resmat::colors::WindowText) {
  return resmat::Look{points, true, text, std::nullopt};
}
inline resmat::Look OnInput(int points, resmat::Color text) {
  return resmat::Look{points, true, text, resmat::colors::Lime};
}
inline resmat::Look OnResult(int points, resmat::Color text = resmat::colors::ActiveCaption) {
  return resmat::Look{points, true, text, resmat::colors::Aqua};
}

// Captioned boxes in rows under headings. A heading spans the grid, centred;
// a caption stands right before its box, and the boxes of all rows share
// columns, so they line up.
class FieldGrid {
 public:
  using Field = std::pair<QLabel*, QWidget*>;
  explicit FieldGrid(QGridLayout* grid) : grid_(grid) {}
  QGridLayout* Layout() const { return grid_; }

  void Heading(QLabel* heading);
  // Caption, box, caption, box, ... from the first column on.
  void Row(std::initializer_list<Field> fields);
  // One caption over the columns before `boxColumn`, and its box there.
  void WideCaption(QLabel* caption, QWidget* box, int boxColumn);
  // Two captions: the first from the left edge, the second right before its
  // box in `boxColumn`.
  void CaptionBeforeField(QLabel* first, Field field, int boxColumn);
  // A row of its own arrangement over the whole grid.
  void Line(QLayout* line);
  // Room that grows, so the rows above keep to the top.
  void Stretch();

 private:
  QGridLayout* grid_;
  int row_ = 0;
};

// A result of a calculator: the key of its text, the role that names its
// box "<role>Box" and caption "<role>Label", the caption's text, the sentence
// that says what it is, the caption's size, and the digits its box has room
// for before it grows. Captions and sentences are marked with
// QT_TRANSLATE_NOOP in the context kResultContext and shown translated.
struct ResultField {
  const char* key;
  const char* role;
  const char* caption;
  const char* tooltip;
  int points;
  int digits;
};

inline constexpr const char* kResultContext = "planestate::CalculatorWindow";

// The widths leave room for a stress of a million with its decimals and for a
// signed strain in exponent form; a box grows for a longer text.
inline constexpr int kStressDigits = 12;
inline constexpr int kStrainDigits = 10;

struct ResultControls {
  resmat::ResultBoxes boxes;  // in the order of the fields
  std::map<std::string, FieldGrid::Field> byKey;
  QLineEdit* Box(const std::string& key) const;
};

// The boxes and captions of the results, the captions on aqua.
ResultControls MakeResults(QWidget* parent, const std::vector<ResultField>& fields);

// The results every calculator shows after its principal stresses: the
// equivalent stresses (von Mises, Tresca, the absolute maximum shear) and the
// safety factors against the yield stress.
// Captions in `points`, the long one in `widePoints`.
std::vector<ResultField> EquivalentFields(int points, int widePoints);
// The group under its headings, its captions in `points`.
void AddEquivalentGroup(QWidget* parent, FieldGrid& grid, const ResultControls& results,
                        int headingPoints);

// A modal window over the one that opens it.
void ShowModally(QWidget* window);

}  // namespace planestate
