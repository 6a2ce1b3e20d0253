/*
 * A small message window saying the file name is wrong. It closes with OK, with Enter because OK
 * is the default button, or with a left click on its background. ShowCentred sizes and places it
 * before showing, since it is shown without exec and returns at once.
 */
#include "thinwall/ui/file_name_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "common/qt/form.h"

namespace thinwall {

FileNameDialog::FileNameDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fileNameDialog"));
  setWindowTitle(tr("Arquivo"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, resmat::colors::BtnFace);
  setMinimumSize(189, 114);

  QLabel* message = resmat::MakeLabel(this, "messageLabel", tr("Nome Incorreto"));
  QPushButton* ok = resmat::MakeButton(this, "okButton", tr("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(message, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void FileNameDialog::ShowCentred() {
  adjustSize();
  // primaryScreen can be null, and then the dialog keeps the place Qt gives it.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  // Application modality blocks input to the other windows while show() returns at once.
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
}

void FileNameDialog::mousePressEvent(QMouseEvent* event) {
  // childAt returns nullptr only off the label and the button; any other click goes on to QDialog.
  if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
    accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace thinwall
