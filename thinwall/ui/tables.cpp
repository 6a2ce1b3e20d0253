/*
 * Gives the window's tables one look, makes cells from the table's item prototype, fills headers
 * from std::string captions and sizes columns. SetUpTable must run before NewCell, because NewCell
 * clones the prototype that SetUpTable installs.
 */
#include "thinwall/ui/tables.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "common/core/catalogue.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"

namespace thinwall {

void SetUpTable(QTableWidget* table, const char* name, int columnWidth) {
  table->setObjectName(QLatin1String(name));
  table->setFont(resmat::UiFont(8));
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // A minimum equal to the default keeps every row at kRowHeight.
  table->verticalHeader()->setMinimumSectionSize(kRowHeight);
  table->horizontalHeader()->setDefaultSectionSize(columnWidth);
  table->horizontalHeader()->setMinimumSectionSize(columnWidth);
  table->horizontalHeader()->setFont(resmat::UiFont(8));
  table->setTabKeyNavigation(true);
  auto* prototype = new QTableWidgetItem;
  prototype->setFont(table->font());
  // The table owns the prototype. Cells the table creates when the user types into an empty one
  // are clones of it, so they get this font.
  table->setItemPrototype(prototype);
}

QTableWidgetItem* NewCell(const QTableWidget* table, const std::string& text) {
  QTableWidgetItem* item = table->itemPrototype()->clone();
  item->setText(resmat::ToQ(text));
  return item;
}

void SetHeader(QTableWidget* table, std::span<const std::string> captions) {
  QStringList list;
  for (const std::string& c : captions) list << resmat::ToQ(c);
  table->setHorizontalHeaderLabels(list);
}

void SetCaptionHeader(QTableWidget* table, std::span<const std::string> captions) {
  QStringList list;
  for (const std::string& c : captions) list << resmat::ToQ(resmat::Translate(c.c_str()));
  table->setHorizontalHeaderLabels(list);
}

void FitColumn(QTableWidget* table, int column, int least) {
  table->resizeColumnToContents(column);
  // resizeColumnToContents may shrink a column: for contents 25 pixels wide and a least of 38, the
  // column stays 38.
  table->setColumnWidth(column, std::max(least, table->columnWidth(column)));
}

void ShowEveryColumn(QTableWidget* table) {
  // The header's length is the sum of the column widths.
  const int width = table->horizontalHeader()->length() + 2 * table->frameWidth() +
                    table->verticalScrollBar()->sizeHint().width();
  table->setFixedWidth(width);
}

}  // namespace thinwall
