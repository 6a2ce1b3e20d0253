#include "common/qt/file_dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

namespace resmat {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
// Room for the four columns of texts like "17/12/2024 14:33" and "Código-fonte CMake".
constexpr int kLeastWidth = 780;
constexpr int kLeastHeight = 440;

// The file model's dates and sizes in the program's locale (QLocale()), the
// rest as the model gives it.
class ProgramLocaleModel : public QIdentityProxyModel {
 public:
  explicit ProgramLocaleModel(QObject* parent) : QIdentityProxyModel(parent) {}

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn))
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == kDateColumn)
          return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        if (info.isFile()) return QLocale().formattedDataSize(info.size());
      }
    return QIdentityProxyModel::data(index, role);
  }
};

class FileDialogWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* dialog = qobject_cast<QFileDialog*>(watched)) FitFileDialog(dialog);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void FitFileDialog(QFileDialog* dialog) {
  // Once a dialog: a dialog shown again keeps what it has.
  if (dialog->property("resmatFitted").toBool()) return;
  dialog->setProperty("resmatFitted", true);
  auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;  // the desktop's own dialog
  dialog->setProxyModel(new ProgramLocaleModel(dialog));
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  dialog->resize(std::max(dialog->width(), kLeastWidth), std::max(dialog->height(), kLeastHeight));
}

void FitFileDialogs() {
  static FileDialogWatcher* watcher = nullptr;
  if (watcher || !QCoreApplication::instance()) return;
  watcher = new FileDialogWatcher(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace resmat
