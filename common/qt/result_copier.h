#pragma once
// "Copiar resultados": every input and result a calculator shows, on the
// clipboard as lines of key, caption and value separated by tabs, which a
// spreadsheet takes as three columns. The key is the command line's, so two
// boxes with the same caption stay apart. Ctrl+C anywhere in the window does
// the same, unless the focused control has text selected: that text is
// copied as always.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/qt/form.h"

namespace resmat {

struct CopiedLine {
  std::string key;
  QString caption;
  QString value;  // as the window shows it; empty for a result not calculated
};
using CopiedLines = std::vector<CopiedLine>;

// A box (a line edit or a spin box) by its key, and the label that captions it.
struct CopiedBox {
  std::string key;
  const QLabel* caption;
  const QWidget* box;
};
CopiedLine BoxLine(const CopiedBox& box);
// The boxes' lines in their order.
CopiedLines BoxLines(const std::vector<CopiedBox>& boxes);
// The cells of a table's first `rows` rows, row by row: each keyed
// "<key>.<row>.<column>" from 1 and captioned by its column's header.
CopiedLines TableLines(const std::string& key, const QTableWidget* table, int rows);
// The lines as the clipboard gets them: each line's three fields joined by
// tabs, a tab or line break inside a field made a space, every line ended.
QString CopiedText(const CopiedLines& lines);

class ResultCopier : public QObject {
  Q_DECLARE_TR_FUNCTIONS(resmat::ResultCopier)

 public:
  using Lines = std::function<CopiedLines()>;
  // The button ("copyResultsButton") is made under `window`, in `look`; the
  // copier watches Ctrl+C in `window` and belongs to it.
  ResultCopier(QWidget* window, Lines lines, const Look& look = {});

  QPushButton* Button() const { return button_; }
  // The click: the window's lines onto the clipboard.
  void onCopyResults();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Lines lines_;
  QPushButton* button_;
};

}  // namespace resmat
