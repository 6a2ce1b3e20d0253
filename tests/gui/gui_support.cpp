#include "tests/gui/gui_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>

#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"

namespace resmat::testing {

namespace {
FaultReporter gPrevious;
}

FaultRecorder::FaultRecorder() {
  gPrevious = SetFaultReporter(
      [this](QWidget*, const QString& message) { messages.push_back(message.toStdString()); });
}

FaultRecorder::~FaultRecorder() { SetFaultReporter(gPrevious); }

void Type(QWidget* root, const char* edit, const std::string& text) {
  auto* box = Find<QLineEdit>(root, edit);
  box->selectAll();
  box->clear();
  QTest::keyClicks(box, QString::fromStdString(text));
  if (box->text() != QString::fromStdString(text)) box->setText(QString::fromStdString(text));
}

std::string Text(QWidget* root, const char* edit) {
  return Find<QLineEdit>(root, edit)->text().toStdString();
}

void Click(QWidget* root, const char* button) { Find<QPushButton>(root, button)->click(); }

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

namespace {

std::string Where(const QWidget* w, const QString& text) {
  return (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                    : w->objectName().toStdString()) +
         ": '" + text.toStdString() + "'";
}

// A label, button or box draws its text inside its contents rectangle.
bool LabelFits(const QLabel* label) {
  if (label->text().isEmpty() || label->wordWrap()) return true;
  const QSize need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
  const QRect room = label->contentsRect();
  return need.width() <= room.width() && need.height() <= room.height();
}

bool ButtonFits(const QAbstractButton* button) {
  if (button->text().isEmpty()) return true;
  const QSize need = button->sizeHint();
  return need.width() <= button->width() && need.height() <= button->height();
}

bool EditFits(const QLineEdit* edit) {
  return EditWidthFor(edit, edit->text()) <= edit->width() + 1;
}

bool GroupTitleFits(const QGroupBox* box) {
  if (box->title().isEmpty()) return true;
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  const QRect label =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  const int need = box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width();
  return label.left() >= 0 && label.left() + need <= box->width();
}

void CheckTable(const QTableWidget* table, std::vector<std::string>& cut) {
  // A cell keeps a few pixels of margin each side (the item's focus frame).
  const int margin =
      2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
  const QFontMetrics metrics(table->font());
  for (int c = 0; c < table->columnCount(); ++c) {
    if (table->isColumnHidden(c)) continue;
    const int width = table->columnWidth(c);
    if (const QTableWidgetItem* header = table->horizontalHeaderItem(c);
        header && !table->horizontalHeader()->isHidden()) {
      QStyleOptionHeader option;
      option.initFrom(table->horizontalHeader());
      option.text = header->text();
      option.section = c;
      const QSize need = table->style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                          QSize(), table->horizontalHeader());
      if (need.width() > width) cut.push_back(Where(table, header->text()) + " (cabeçalho)");
    }
    for (int r = 0; r < table->rowCount(); ++r) {
      const QTableWidgetItem* item = table->item(r, c);
      if (!item || item->text().isEmpty()) continue;
      if (QFontMetrics(item->font()).horizontalAdvance(item->text()) + margin > width)
        cut.push_back(Where(table, item->text()) + " (linha " + std::to_string(r + 1) + ")");
    }
  }
}

}  // namespace

std::vector<std::string> TextsThatDoNotFit(QWidget* root) {
  std::vector<std::string> cut;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root) && w != root) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!LabelFits(label)) cut.push_back(Where(w, label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (!ButtonFits(button)) cut.push_back(Where(w, button->text()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (!EditFits(edit)) cut.push_back(Where(w, edit->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (!GroupTitleFits(group)) cut.push_back(Where(w, group->title()));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      CheckTable(table, cut);
    }
  }
  return cut;
}

WidgetTexts VisibleTexts(QWidget* window) {
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
  };
  const std::string prefix = name(window) + "/";
  WidgetTexts texts{{name(window) + " (title)", window->windowTitle()}};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
    if (!text.isEmpty()) texts[prefix + name(w)] = text;
    if (!w->toolTip().isEmpty()) texts[prefix + name(w) + " (tooltip)"] = w->toolTip();
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i)
        texts[prefix + name(w) + " choice " + std::to_string(i + 1)] = box->itemText(i);
    if (auto* table = qobject_cast<QTableWidget*>(w);
        table && !table->horizontalHeader()->isHidden())
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* heading = table->horizontalHeaderItem(c);
            heading && !heading->text().isEmpty())
          texts[prefix + name(w) + " heading " + std::to_string(c + 1)] = heading->text();
  }
  return texts;
}

bool IsSymbol(const QString& text) {
  static const QRegularExpression symbol(QStringLiteral(
      "^((Sigma|Tau|Epsilon|Eps)( ?([xyzXYZ]{1,2}|[1-3]|[A-Ca-c]))?|[a-zA-Z][xyz1-3]|"
      "beta \\(y\\)|von Mises|Tresca|[0-9]+(/[0-9]+)+|ResMat)$"));
  return symbol.match(text).hasMatch();
}

bool HasPortugueseLetters(const QString& text) {
  static const QRegularExpression letters(QStringLiteral("[ãõçáéíóúâêôàÁÉÍÓÚÂÊÔÃÕÇ]"));
  return letters.match(text).hasMatch();
}

int DifferentPixels(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int different = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column)
      different += x.pixel(column, row) != y.pixel(column, row);
  return different;
}

ProgramRun RunBuiltProgram(const QString& program, const QStringList& args,
                           const std::map<QString, QString>& environment, const QByteArray& input) {
  const QString path = QCoreApplication::applicationDirPath() + "/" + program;
  if (!QFileInfo::exists(path)) {
    ADD_FAILURE() << path.toStdString() << " is not built";
    return {-1, "", ""};
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_LOGGING_RULES", "default.warning=false");
  env.insert("XDG_RUNTIME_DIR", QDir::tempPath());
  for (const auto& [variable, value] : environment) {
    if (value.isEmpty())
      env.remove(variable);
    else
      env.insert(variable, value);
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(path, args);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "no end of " << path.toStdString();
    return {-1, "", ""};
  }
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

std::map<QString, QString> UserLanguage(const QString& lang) {
  return {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", lang}};
}

}  // namespace resmat::testing
