// Qt's own file dialog, as "…" and "Salvar figura…" open it, in the
// program's language: the types, dates and sizes of the files, every column
// wide enough for its texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "common/core/language.h"
#include "common/qt/app.h"
#include "tests/gui/gui_support.h"

namespace resmat {
namespace {

// The row of `name` in the dialog's detail view, once the folder is read.
QModelIndex RowOf(const QTreeView* view, const QString& name) {
  for (int waited = 0; waited < 5000; waited += 20) {
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
      const QModelIndex index = model->index(r, 0, view->rootIndex());
      if (index.data().toString() == name) return index;
    }
    QTest::qWait(20);
  }
  return {};
}

TEST(FileDialogs, ShowTypesDatesAndSizesInTheProgramsLanguageAndWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("perfis")));
  QFile file(dir.filePath(QStringLiteral("perfil.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(2200, 'x'));
  file.close();
  const QFileInfo info(file.fileName());

  for (const Language language : {Language::Portuguese, Language::English}) {
    UseLanguage(language);
    const bool portuguese = language == Language::Portuguese;
    QFileDialog dialog(nullptr, QStringLiteral("Abrir"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QModelIndex folder = RowOf(view, QStringLiteral("perfis"));
    const QModelIndex text = RowOf(view, QStringLiteral("perfil.txt"));
    ASSERT_TRUE(folder.isValid() && text.isValid());
    const auto cell = [](const QModelIndex& row, int column) {
      return row.sibling(row.row(), column).data().toString();
    };
    EXPECT_EQ(cell(folder, 2), portuguese ? "Pasta" : "Folder");
    // The language's own date and size, whatever the system's locale.
    const QLocale locale;
    EXPECT_EQ(locale.language(), portuguese ? QLocale::Portuguese : QLocale::English);
    EXPECT_EQ(cell(text, 3), locale.toString(info.lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(cell(text, 1), locale.formattedDataSize(info.size()));
    EXPECT_EQ(cell(text, 1).contains(QLatin1Char(',')), portuguese) << cell(text, 1).toStdString();
    if (!portuguese)
      for (int column = 0; column < 4; ++column)
        EXPECT_FALSE(testing::HasPortugueseLetters(cell(text, column)) ||
                     testing::HasPortugueseLetters(cell(folder, column)))
            << column;
    // Every column as wide as its heading and its texts.
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count(); ++column) {
      EXPECT_GE(header->sectionSize(column),
                static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column))
          << column;
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    }
    EXPECT_LE(header->length(), view->viewport()->width() + 1);
  }
  UseLanguage(Language::Portuguese);
}

}  // namespace
}  // namespace resmat
