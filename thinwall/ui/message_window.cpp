/*
 * A small fixed-size dialog with one label: ShowCentred places it at the centre of the primary
 * screen's free area, makes it application-modal and raises it, and a left click on its bare
 * background closes it.
 */
#include "thinwall/ui/message_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "common/qt/form.h"

namespace thinwall {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Arquivo"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, resmat::colors::BtnFace);
  setFixedSize(189, 114);
  Label1 = resmat::PlaceLabel(this, "Label1", QStringLiteral("Nome Incorreto"), 56, 32);
}

void TForm2::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
}

void TForm2::FormClick() { close(); }

void TForm2::mousePressEvent(QMouseEvent* event) {
  // Clicks on a child such as the label go to the default handling, so only the background closes
  // it.
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
    FormClick();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace thinwall
