#include "common/qt/form.h"

#include <QApplication>
#include <QStyle>

#include "common/qt/qt_canvas.h"

namespace resmat {

QFont UiFont(int points, bool bold) { return MapFont("MS Sans Serif", points, bold); }

void SetBackground(QWidget* widget, Color color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                   const Look& look, int w, int h) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(UiFont(look.points, look.bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(look.text));
  label->setPalette(palette);
  if (look.background) SetBackground(label, *look.background);
  label->move(x, y);
  if (w > 0 && h > 0)
    label->resize(w, h);
  else
    label->adjustSize();
  return label;
}

QLineEdit* PlaceEdit(QWidget* parent, const char* name, int x, int y, int w, int h,
                     const Look& look) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setFont(UiFont(look.points, look.bold));
  edit->setGeometry(x, y, w, h);
  return edit;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                         int w, int h, ButtonKind kind, const Look& look) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(UiFont(look.points, look.bold));
  if (look.text != colors::WindowText) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(look.text));
    button->setPalette(palette);
  }
  QStyle* style = QApplication::style();
  switch (kind) {
    case ButtonKind::Yes: button->setIcon(style->standardIcon(QStyle::SP_DialogYesButton)); break;
    case ButtonKind::Retry: button->setIcon(style->standardIcon(QStyle::SP_BrowserReload)); break;
    case ButtonKind::Close: button->setIcon(style->standardIcon(QStyle::SP_DialogCloseButton)); break;
    case ButtonKind::Plain: break;
  }
  button->setAutoDefault(false);
  button->setGeometry(x, y, w, h);
  return button;
}

QFrame* PlacePanel(QWidget* parent, const char* name, int x, int y, int w, int h,
                   std::optional<Color> background) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(x, y, w, h);
  if (background) SetBackground(panel, *background);
  return panel;
}

}  // namespace resmat
