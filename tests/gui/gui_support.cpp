/*
 * Helpers that drive Qt windows from GoogleTest tests and inspect what they show. They fill line
 * edits and click buttons found by object name, and walk a widget tree to report texts that are
 * cut off, faint against their ground, or still untranslated, each labelled by Where as "name:
 * 'text'". Other helpers run a built program beside the test binary as a separate process, check
 * saved PNG and SVG figures, and read "Copiar resultados" rows back from the clipboard.
 * FaultRecorder swaps the process-wide fault reporter for one that collects messages and puts the
 * old one back when it is destroyed.
 */
#include "tests/gui/gui_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdio>
#include <set>

#include "common/core/canvas.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/figure_saver.h"
#include "common/qt/form.h"

namespace resmat::testing {

namespace {
// The reporter that was active when the most recent FaultRecorder was built; only one is kept, and
// the destructor reinstalls it.
FaultReporter gPrevious;
}

FaultRecorder::FaultRecorder() {
  // The lambda captures this, so messages land in this recorder only while it lives; the
  // destructor must run before the object goes away.
  gPrevious = SetFaultReporter(
      [this](QWidget*, const QString& message) { messages.push_back(message.toStdString()); });
}

FaultRecorder::~FaultRecorder() { SetFaultReporter(gPrevious); }

// Selecting and clearing first makes the keystrokes replace the old text instead of adding to it.
void Type(QWidget* root, const char* edit, const std::string& text) {
  auto* box = Find<QLineEdit>(root, edit);
  box->selectAll();
  box->clear();
  QTest::keyClicks(box, QString::fromStdString(text));
  // When the keystrokes did not leave exactly `text` in the box, it is set directly, so the box
  // always ends holding `text`.
  if (box->text() != QString::fromStdString(text)) box->setText(QString::fromStdString(text));
}

std::string Text(QWidget* root, const char* edit) {
  return Find<QLineEdit>(root, edit)->text().toStdString();
}

void Click(QWidget* root, const char* button) { Find<QPushButton>(root, button)->click(); }

void Settle() {
  // Three rounds give events posted while earlier events were handled their turn as well.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

namespace {

// Names a widget by its object name, or by its class name when it has none, e.g. "QLabel:
// 'Tensão'".
std::string Where(const QWidget* w, const QString& text) {
  return (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                    : w->objectName().toStdString()) +
         ": '" + text.toStdString() + "'";
}

// A label, button or box draws its text inside its contents rectangle.
bool LabelFits(const QLabel* label) {
  // Wrapped labels are counted as fitting. TextShowMnemonic measures "&Ok" as "Ok", the way it is
  // drawn.
  if (label->text().isEmpty() || label->wordWrap()) return true;
  const QSize need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
  const QRect room = label->contentsRect();
  return need.width() <= room.width() && need.height() <= room.height();
}

bool ButtonFits(const QAbstractButton* button) {
  if (button->text().isEmpty()) return true;
  // The size hint includes the style's padding and any icon, so a button smaller than its hint is
  // taken to clip its text.
  const QSize need = button->sizeHint();
  return need.width() <= button->width() && need.height() <= button->height();
}

bool EditFits(const QLineEdit* edit) {
  // One pixel over the widget's width is still accepted.
  return EditWidthFor(edit, edit->text()) <= edit->width() + 1;
}

bool GroupTitleFits(const QGroupBox* box) {
  if (box->title().isEmpty()) return true;
  // The style is asked where it places the title label, so the check follows the active style's
  // layout of the frame and the check box.
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  const QRect label =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  const int need = box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width();
  // The title fits when its label starts inside the box and the title's measured width, counted
  // from that start, ends within the box's width.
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
      // Empty and absent cells are skipped; each cell's own font is used, since an item may set
      // one that differs from the table's.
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
  // The root is checked too, even when hidden; other widgets are checked only when they would be
  // visible along with the root.
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root) && w != root) continue;
    // Only the first matching type is checked, so a widget is reported at most once; each table
    // cell and heading can add its own entry.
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

namespace {

Color ColorOf(const QColor& c) {
  // Alpha is dropped: only the opaque colour channels reach ContrastRatio.
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// The colour a widget's text stands on where the widget paints no ground of
// its own: the nearest of it and its parents that fills its background (a
// window always does).
QColor GroundOf(const QWidget* w) {
  // Climbing from a non-null widget always ends at a window, which returns inside the loop.
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  return w->palette().color(QPalette::Window);
}

}  // namespace

std::vector<std::string> TextsBelowContrast(QWidget* root, double least) {
  std::vector<std::string> faint;
  const auto check = [&](const QWidget* w, const QString& text, const QColor& fg,
                         const QColor& bg) {
    // Empty texts are not checked. Each failure reads like "name: 'text' #rrggbb on #rrggbb:
    // 3.21:1", with the ratio to two decimals.
    if (text.isEmpty()) return;
    const double ratio = ContrastRatio(ColorOf(fg), ColorOf(bg));
    if (ratio >= least) return;
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", ratio);
    faint.push_back(Where(w, text) + " " + fg.name().toStdString() + " on " +
                    bg.name().toStdString() + ": " + number + ":1");
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    // Disabled widgets are skipped along with hidden ones.
    if ((!w->isVisibleTo(root) && w != root) || !w->isEnabled()) continue;
    const QPalette& p = w->palette();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label showing a pixmap has no text colour to check.
      if (label->pixmap().isNull())
        check(w, label->text(), p.color(QPalette::WindowText), GroundOf(w));
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      check(w, box->currentText(), p.color(QPalette::ButtonText), p.color(QPalette::Button));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      check(w, button->text(), p.color(QPalette::ButtonText), p.color(QPalette::Button));
    } else if (auto* other = qobject_cast<QAbstractButton*>(w)) {
      check(w, other->text(), p.color(QPalette::WindowText), GroundOf(w));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      check(w, edit->text().isEmpty() ? QStringLiteral("0") : edit->text(), p.color(QPalette::Text),
            p.color(QPalette::Base));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      check(w, group->title(), p.color(QPalette::WindowText), GroundOf(w));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (const QTableWidgetItem* item = table->item(r, c)) {
            // An item's own foreground or background brush wins over the table palette, unless
            // that brush is NoBrush.
            const QVariant fg = item->data(Qt::ForegroundRole), bg = item->data(Qt::BackgroundRole);
            check(w, item->text(),
                  fg.canConvert<QBrush>() && fg.value<QBrush>().style() != Qt::NoBrush
                      ? fg.value<QBrush>().color()
                      : table->palette().color(QPalette::Text),
                  bg.canConvert<QBrush>() && bg.value<QBrush>().style() != Qt::NoBrush
                      ? bg.value<QBrush>().color()
                      : table->palette().color(QPalette::Base));
          }
      // Headings are checked against the header's palette, not the table's.
      const QPalette& header = table->horizontalHeader()->palette();
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* heading = table->horizontalHeaderItem(c))
          check(w, heading->text(), header.color(QPalette::ButtonText),
                header.color(QPalette::Button));
    }
  }
  return faint;
}

WidgetTexts VisibleTexts(QWidget* window) {
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
  };
  // Every key starts with "window/", e.g. "dlg/okButton" or "dlg/okButton (tooltip)"; later writes
  // to the same key replace earlier ones.
  const std::string prefix = name(window) + "/";
  WidgetTexts texts{{name(window) + " (title)", window->windowTitle()}};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets that belong to another window, such as a child dialog, are left out.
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
  // The whole text must match. Examples that match are "Sigma x", "Tau XY", "Eps 1", "nx",
  // "0/45/90", "von Mises" and "ResMat".
  static const QRegularExpression symbol(QStringLiteral(
      "^((Sigma|Tau|Epsilon|Eps)( ?([xyzXYZ]{1,2}|[1-3]|[A-Ca-c]))?|[a-zA-Z][xyz1-3]|"
      "beta \\(2\\)|von Mises|Tresca|[0-9]+(/[0-9]+)+|ResMat)$"));
  return symbol.match(text).hasMatch();
}

bool HasPortugueseLetters(const QString& text) {
  static const QRegularExpression letters(QStringLiteral("[ãõçáéíóúâêôàÁÉÍÓÚÂÊÔÃÕÇ]"));
  return letters.match(text).hasMatch();
}

int ExpectTranslated(const WidgetTexts& portuguese, const WidgetTexts& english,
                     const std::function<bool(const QString&)>& readsTheSame) {
  // Keys present only in the Portuguese map are caught just by this size check.
  EXPECT_EQ(english.size(), portuguese.size());
  int translated = 0;
  for (const auto& [name, text] : english) {
    const auto before = portuguese.find(name);
    if (before == portuguese.end()) {
      ADD_FAILURE() << name << " has no Portuguese text";
      continue;
    }
    // A text may equal its Portuguese one only when readsTheSame accepts it.
    EXPECT_TRUE(text != before->second || readsTheSame(text))
        << name << ": '" << text.toStdString() << "' is still the Portuguese text";
    EXPECT_FALSE(HasPortugueseLetters(text)) << name << ": '" << text.toStdString() << "'";
    // Only texts that changed are counted, so a caller can require a minimum count.
    translated += text != before->second;
  }
  return translated;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  // Both pictures are converted to RGB32 so that a difference in storage format alone is not
  // counted.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int different = 0;
  // The loops walk `a`'s dimensions only, so both pictures are expected to have the same size.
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
    // Status -1 with empty output marks a run that never took place.
    return {-1, "", ""};
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_LOGGING_RULES", "default.warning=false");
  // A writable temporary directory stands in for the runtime directory that Qt looks up.
  env.insert("XDG_RUNTIME_DIR", QDir::tempPath());
  for (const auto& [variable, value] : environment) {
    // An empty value removes the variable instead of setting it empty; UserLanguage depends on
    // this.
    if (value.isEmpty())
      env.remove(variable);
    else
      env.insert(variable, value);
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(path, args);
  process.write(input);
  // Closing stdin after writing the input lets a program reading to the end of input finish.
  process.closeWriteChannel();
  // After 60 seconds without an end, the test fails and -1 is returned.
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "no end of " << path.toStdString();
    return {-1, "", ""};
  }
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

std::map<QString, QString> UserLanguage(const QString& lang) {
  // Combined with RunBuiltProgram, the first three variables are removed, so only LANG decides the
  // language, e.g. UserLanguage("en_US.UTF-8").
  return {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", lang}};
}

bool SaveFigureAs(FigureSaver* saver, const std::string& path, int scale) {
  // The chooser returns `path` and `scale` instead of asking, so onSaveFigure saves without a
  // dialog.
  saver->SetChooser([&](QWidget*, const std::string&) { return FigureChoice{path, scale}; });
  return saver->onSaveFigure();
}

std::string PngProblem(const std::string& path, QSize size) {
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return "not a PNG";
  if (image.size() != size)
    return "size " + std::to_string(image.width()) + "x" + std::to_string(image.height());
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return "";
  return "one colour only";
}

std::string SvgProblem(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "cannot be read";
  QXmlStreamReader xml(&file);
  std::set<std::string> elements;
  bool first = true;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const std::string name = xml.name().toString().toStdString();
    // Only the first start element must be <svg>; later elements are just collected by name.
    if (first && name != "svg") return "the document is <" + name + ">";
    first = false;
    elements.insert(name);
  }
  // Read errors are checked only after the loop, since atEnd also turns true on an error.
  if (xml.hasError()) return "not well-formed: " + xml.errorString().toStdString();
  // `first` still being true means no start element was read at all.
  if (first) return "no element";
  if (elements.count("image")) return "a bitmap inside";
  if (!elements.count("path") && !elements.count("polyline") && !elements.count("line"))
    return "no lines";
  if (!elements.count("text")) return "no texts";
  return "";
}

std::vector<CopiedRow> ClipboardRows() {
  const QString text = QApplication::clipboard()->text();
  std::vector<CopiedRow> rows;
  // A copy must end with a newline; without one, no rows are returned.
  if (!text.endsWith(QLatin1Char('\n'))) {
    ADD_FAILURE() << "the last line is not ended: " << text.toStdString();
    return rows;
  }
  // Dropping the final newline keeps split from producing an empty last line, so
  // "k\tCaption\t1.5\n" gives exactly one row.
  const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    // A line with other than three tab-separated fields fails the test and is skipped; the other
    // lines are still returned.
    if (fields.size() != 3) {
      ADD_FAILURE() << "not three fields: '" << line.toStdString() << "'";
      continue;
    }
    rows.push_back({fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString()});
  }
  return rows;
}

void ResetClipboard() { QApplication::clipboard()->setText(QStringLiteral("(nothing copied)")); }

void PressCopy(QWidget* widget) {
  // Focus is set first so the widget holds the focus when Ctrl+C reaches it.
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
}

}  // namespace resmat::testing
