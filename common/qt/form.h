#pragma once
// Absolutely placed controls, as the window layouts give them. Every control
// gets its layout name as object name, so tests and code find it by that name.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "common/core/canvas.h"

namespace resmat {

struct Look {
  int points = 8;
  bool bold = false;
  Color text = colors::WindowText;
  std::optional<Color> background = std::nullopt;
};

enum class ButtonKind { Plain, Yes, Retry, Close };

// A label sized to its caption unless a size is given.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                   const Look& look = {}, int w = 0, int h = 0);
QLineEdit* PlaceEdit(QWidget* parent, const char* name, int x, int y, int w = 50, int h = 21,
                     const Look& look = {});
QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                         int w = 75, int h = 25, ButtonKind kind = ButtonKind::Plain,
                         const Look& look = {});
QFrame* PlacePanel(QWidget* parent, const char* name, int x, int y, int w, int h,
                   std::optional<Color> background);

void SetBackground(QWidget* widget, Color color);
QFont UiFont(int points, bool bold = false);

}  // namespace resmat
