#include "planestate/ui/window_parts.h"

#include <QFontMetrics>
#include <QLabel>
#include <stdexcept>

#include "common/core/numbers.h"
#include "common/qt/qt_canvas.h"

namespace planestate {

QFrame* FrameCalculator(QDialog* window, const QString& name, const QString& title, int x, int y,
                        int w, int h) {
  window->setObjectName(name);
  window->setWindowTitle(title);
  window->setFont(resmat::UiFont(8));
  window->setFixedSize(w, h);
  window->move(x, y);
  return resmat::PlacePanel(window, "Panel1", 0, 0, w, h, resmat::colors::BtnFace);
}

void PlaceLabels(QWidget* parent, const std::vector<LabelSpec>& labels) {
  for (const auto& l : labels)
    resmat::PlaceLabel(parent, l.name, QString::fromUtf8(l.caption), l.x, l.y,
                       resmat::Look{l.points, true, l.text, l.background}, l.w, l.h);
}

void WriteResults(const resmat::ResultTexts& results,
                  const std::map<std::string, QLineEdit*>& boxes) {
  for (const auto& r : results) {
    const auto box = boxes.find(r.key);
    if (box == boxes.end()) throw std::logic_error("no box for result " + r.key);
    box->second->setText(resmat::ToQ(r.text));
    box->second->setCursorPosition(0);
  }
}

double ReadNumber(const QLineEdit* box) { return resmat::StrToFloat(resmat::ToStd(box->text())); }

namespace {

void Shrink(QWidget* widget, const QString& text, int room) {
  QFont font = widget->font();
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
  while (pixels > 7 && QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPixelSize(--pixels);
  }
  widget->setFont(font);
}

}  // namespace

void FitTexts(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) Shrink(label, label->text(), label->width());
  // Room for a signed strain in the wider boxes, a stress in the others.
  for (QLineEdit* edit : root->findChildren<QLineEdit*>())
    Shrink(edit, edit->width() >= 55 ? QStringLiteral("-8.888E-88") : QStringLiteral("-8888.888"),
           edit->width() - 8);
}

void ShowModally(QWidget* window) {
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace planestate
