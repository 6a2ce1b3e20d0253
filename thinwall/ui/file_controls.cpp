/*
 * Builds the file area of the main window: a caption over the name box with "…", then "Abrir" and
 * "Modelo…" centred on one row and "Salvar" centred on the next. Only creation and layout happen
 * here; the owner connects the signals through the accessors. ChooseFileWithDialog is a free
 * helper that the "…" button's owner can call.
 */
#include "thinwall/ui/file_controls.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/core/canvas.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"

namespace thinwall {

namespace {

// Pale background behind the bold caption.
constexpr resmat::Color kInfoBk{255, 255, 225};

// What TakeRoomLeft says: the layout gives the box its minimum width and
// then what room is left, never more for its own preference (a line edit
// asks for some 17 characters).
void TakeRoomLeft(QWidget* widget) {
  // Only the horizontal policy changes; the vertical one is read back and kept as it was.
  widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
}

}  // namespace

FileControls::FileControls(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fileControls"));
  caption_ = resmat::MakeLabel(this, "fileNameLabel", tr("Arquivo"),
                               resmat::Look{8, true, resmat::colors::ActiveCaption, kInfoBk});
  nameBox_ = resmat::MakeEdit(this, "fileNameBox", 12);
  TakeRoomLeft(nameBox_);
  caption_->setBuddy(nameBox_);
  chooseButton_ = resmat::MakeButton(this, "chooseFileButton", QString::fromUtf8("…"),
                                     resmat::ButtonKind::Compact);
  chooseButton_->setToolTip(tr("Escolher o arquivo"));
  const resmat::Look bold{8, true};
  openButton_ =
      resmat::MakeButton(this, "openButton", tr("Abrir"), resmat::ButtonKind::Plain, bold);
  templateButton_ =
      resmat::MakeButton(this, "templateButton", tr("Modelo…"), resmat::ButtonKind::Plain, bold);
  templateButton_->setToolTip(tr("Uma seção padrão a partir de suas medidas"));
  saveButton_ =
      resmat::MakeButton(this, "saveButton", tr("Salvar"), resmat::ButtonKind::Plain, bold);

  auto* name = new QHBoxLayout;
  name->setSpacing(2);
  name->addWidget(nameBox_);
  name->addWidget(chooseButton_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(caption_, 0, Qt::AlignHCenter);
  column->addLayout(name);
  column->addSpacing(4);
  auto* open = new QHBoxLayout;
  open->setSpacing(6);
  open->addStretch();
  open->addWidget(openButton_);
  open->addWidget(templateButton_);
  open->addStretch();
  column->addLayout(open);
  // Kept as a member so AddBesideSave can insert at index 2, after the leading stretch (0) and
  // "Salvar" (1); the new button lands right of "Salvar", before the trailing stretch.
  saveRow_ = new QHBoxLayout;
  saveRow_->setSpacing(6);
  saveRow_->addStretch();
  saveRow_->addWidget(saveButton_);
  saveRow_->addStretch();
  column->addLayout(saveRow_);
  // The last stretch keeps the controls packed at the top when the widget is given more height.
  column->addStretch();
}

std::string FileControls::Name() const { return resmat::ToStd(nameBox_->text()); }

QString FileControls::NameTooltip() {
  return tr("Nome do arquivo de dados da seção, que \"Abrir\" lê e \"Salvar\" grava.");
}

std::string ChooseFileWithDialog(QWidget* parent, const std::string& current) {
  // An empty name gives a null start, which leaves the starting folder to Qt; otherwise the dialog
  // starts in the absolute folder of the typed name, so "data/c.txt" starts in data's absolute
  // path.
  const QString start =
      current.empty() ? QString() : QFileInfo(resmat::ToQ(current)).absolutePath();
  // Translated in the main window's context, as this class's tr is; a cancelled dialog returns an
  // empty QString, which becomes "".
  return resmat::ToStd(QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("thinwall::MainWindow", "Abrir arquivo de seção"), start,
      QCoreApplication::translate("thinwall::MainWindow",
                                  "Arquivos de texto (*.txt);;Todos os arquivos (*)")));
}

}  // namespace thinwall
