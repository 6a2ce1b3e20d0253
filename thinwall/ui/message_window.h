#pragma once
// "Arquivo": the one message of the program, that a file name is missing.
#include <QDialog>
#include <QLabel>

namespace thinwall {

class TForm2 : public QDialog {
 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shown modally, centred on the screen; the main window waits beneath it.
  void ShowCentred();
  // A click on the window's background dismisses it.
  void FormClick();

  QLabel* Label1 = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace thinwall
