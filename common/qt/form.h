#pragma once
// Controls for windows built on layouts. Every control gets its role name as
// object name, so tests and code find it by that name.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/headless.h"

namespace resmat {

struct Look {
  int points = 8;
  bool bold = false;
  Color text = colors::WindowText;
  std::optional<Color> background = std::nullopt;
};

// Compact: as wide as its caption needs and no wider (a "…" beside a box),
// where the style would give every captioned button a least width.
enum class ButtonKind { Plain, Yes, Retry, Close, Compact };

void SetBackground(QWidget* widget, Color color);
QFont UiFont(int points, bool bold = false);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const Look& look = {});
// An input box wide enough for `chars` digits.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int chars = 8, const Look& look = {});
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        ButtonKind kind = ButtonKind::Plain, const Look& look = {});
QFrame* MakePanel(QWidget* parent, const char* name, std::optional<Color> background);

// A result box: at least `chars` digits wide, and wider when its text needs
// it, so a layout that holds it grows with the text instead of cutting it.
class ResultBox : public QLineEdit {
 public:
  ResultBox(QWidget* parent, const char* name, int chars = 12, const Look& look = {});
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int minimumChars_;
};

// The width a line edit needs to show `text` whole.
int EditWidthFor(const QLineEdit* edit, const QString& text);

// Result boxes by their command-line key.
using ResultBoxes = std::vector<std::pair<std::string, QLineEdit*>>;
// Every box gets the text of its key; a box whose key has no text (a group the
// calculation did not reach) is emptied, so no old result stays beside new ones.
void WriteResults(const ResultTexts& texts, const ResultBoxes& boxes);

}  // namespace resmat
