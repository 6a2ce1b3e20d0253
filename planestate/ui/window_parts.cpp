#include "planestate/ui/window_parts.h"

#include <stdexcept>

#include "common/core/numbers.h"
#include "common/qt/qt_canvas.h"

namespace planestate {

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
  }
}

double ReadNumber(const QLineEdit* box) { return resmat::StrToFloat(resmat::ToStd(box->text())); }

void ShowModally(QWidget* window) {
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace planestate
