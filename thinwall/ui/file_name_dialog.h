#pragma once
// "Arquivo": the message that "Abrir" was pressed without a file name.
#include <QCoreApplication>
#include <QDialog>

namespace thinwall {

class FileNameDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(thinwall::FileNameDialog)

 public:
  explicit FileNameDialog(QWidget* parent = nullptr);

  // Shown modally, centred on the screen; the main window waits beneath it.
  void ShowCentred();

 protected:
  // A click on the window's background dismisses it, as "OK" does.
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace thinwall
