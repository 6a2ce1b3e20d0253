/*
 * Produces a figure's bytes as PNG, SVG or PDF by running the same Drawer through DrawScaled on
 * different painter devices. Files are written through QSaveFile or SavePng. FigureSaver joins
 * this to a button: the click asks for a name through a replaceable chooser (the file dialog by
 * default), remembers it for the next click, and saves at the box's current size and background,
 * reporting a failed write. With SOURCE_DATE_EPOCH set, ReproduciblePdf and StampPdfDate together
 * make the same figure give the same PDF bytes.
 */
#include "common/qt/figure_saver.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHashFunctions>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <QTimeZone>
#include <algorithm>
#include <string_view>

#include "common/core/figure.h"
#include "common/core/report.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/program.h"
#include "common/qt/qt_canvas.h"

namespace resmat {

namespace {

// Draws the figure on `painter`, whose device is `scale` times the area.
std::string DrawScaled(QPainter& painter, QSize size, int scale, Color background,
                       const Drawer& drawer) {
  // Scaling first lets the fill and the drawer work in the unscaled area: with scale 2, a 300×200
  // area covers a 600×400 device.
  painter.scale(scale, scale);
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(background));
  QtCanvas canvas(painter);
  return DrawGuarded(canvas, drawer);
}

bool SaveSvg(const std::string& path, QSize size, int scale, Color background, const Drawer& drawer,
             std::string* fault) {
  // The SVG's title is the file's name without folder or last suffix, "plot" for "/tmp/plot.svg".
  // Empty bytes mean the painter could not begin, and nothing is written then.
  const QByteArray svg =
      FigureSvg(size, scale, background, drawer, QFileInfo(ToQ(path)).completeBaseName(), fault);
  if (svg.isEmpty()) return false;
  QSaveFile file(ToQ(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write cancels the QSaveFile, and any old file stays as it was; only commit replaces
  // it.
  if (file.write(svg) != svg.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// The choices of the file dialog: a format, and for PNG how many times the
// window's size.
struct FileKind {
  const char* filter;
  const char* suffix;
  int scale;
};
// The order counts: the first entry is the dialog's default and the fallback, and the SVG entry
// must stay last for the selection below.
constexpr FileKind kFileKinds[] = {
    {QT_TRANSLATE_NOOP("resmat::FigureSaver", "Imagem PNG, tamanho da janela (*.png)"), "png", 1},
    {QT_TRANSLATE_NOOP("resmat::FigureSaver", "Imagem PNG, o dobro do tamanho (*.png)"), "png", 2},
    {QT_TRANSLATE_NOOP("resmat::FigureSaver", "Imagem PNG, o quádruplo do tamanho (*.png)"), "png",
     4},
    {QT_TRANSLATE_NOOP("resmat::FigureSaver", "Desenho SVG (*.svg)"), "svg", 1},
};

FigureChoice ChooseWithDialog(QWidget* parent, const std::string& suggested) {
  QStringList filters;
  for (const FileKind& kind : kFileKinds) filters << FigureSaver::tr(kind.filter);
  QString selected = filters.front();
  if (FigureFormatOf(suggested) == FigureFormat::Svg) selected = filters.back();
  QString path =
      QFileDialog::getSaveFileName(parent, FigureSaver::tr("Salvar figura"), ToQ(suggested),
                                   filters.join(QStringLiteral(";;")), &selected);
  if (path.isEmpty()) return {};
  // The kind is found by comparing translated filter texts; a text that matches none falls back to
  // PNG at the window's size.
  const auto kind =
      std::find_if(std::begin(kFileKinds), std::end(kFileKinds),
                   [&](const FileKind& k) { return FigureSaver::tr(k.filter) == selected; });
  const FileKind& chosen = kind == std::end(kFileKinds) ? kFileKinds[0] : *kind;
  const std::string named =
      FigureFileName(ToStd(path), std::string_view(chosen.suffix) == "svg" ? FigureFormat::Svg
                                                                           : FigureFormat::Png);
  // The scale only applies when the final name is PNG. A name typed as "x.svg" under a "quádruplo"
  // PNG filter keeps its ".svg" and is saved at scale 1.
  return {named, FigureFormatOf(named) == FigureFormat::Png ? chosen.scale : 1};
}

}  // namespace

QByteArray FigureSvg(QSize size, int scale, Color background, const Drawer& drawer,
                     const QString& title, std::string* fault) {
  // A scale below 1 becomes 1, so the document's size is never zero or negative.
  scale = std::max(1, scale);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // Size and view box are both in scaled pixels, so one drawing unit is `scale` SVG units.
  svg.setSize(size * scale);
  svg.setViewBox(QRect(QPoint(0, 0), size * scale));
  svg.setResolution(96);
  svg.setTitle(title);
  svg.setDescription(QStringLiteral("ResMat"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  const std::string message = DrawScaled(painter, size, scale, background, drawer);
  if (fault) *fault = message;
  // The generator writes the document's end here.
  painter.end();
  return buffer.data();
}

QByteArray FigurePdf(QSize size, Color background, const Drawer& drawer, const QString& title,
                     std::string* fault) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // Declared first, the guard outlives the writer, so the fixed seed covers every hash table the
    // writer makes. The block ends the writer before the buffer is read.
    const ReproduciblePdf reproducible;
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("ResMat"));
    pdf.setTitle(title);
    pdf.setResolution(96);
    // The page is the figure: 72 points to the inch, 96 pixels.
    pdf.setPageSize(QPageSize(QSizeF(size.width() * 0.75, size.height() * 0.75), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    // With zero margins the 96-dpi paint area is the whole page: a 400×300 figure fills a
    // 300×225-point page at scale 1.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    // Returning here still runs the writer's and the guard's destructors.
    if (!painter.begin(&pdf)) return {};
    const std::string message = DrawScaled(painter, size, 1, background, drawer);
    if (fault) *fault = message;
    painter.end();
  }
  QByteArray bytes = buffer.data();
  // The date is stamped only once the writer is gone and the bytes are complete.
  StampPdfDate(bytes);
  return bytes;
}

ReproduciblePdf::ReproduciblePdf() : fixed_(SourceDateEpoch().has_value()) {
  // fixed_ records whether the seed was fixed, so the destructor undoes only what the constructor
  // did.
  if (fixed_) QHashSeed::setDeterministicGlobalSeed();
}

ReproduciblePdf::~ReproduciblePdf() {
  if (fixed_) QHashSeed::resetRandomGlobalSeed();
}

void StampPdfDate(QByteArray& pdf) {
  const std::optional<long long> epoch = SourceDateEpoch();
  // Without the variable, the key or its closing parenthesis, the bytes stay as Qt wrote them.
  if (!epoch) return;
  const QByteArray key = "/CreationDate (D:";
  const qsizetype at = pdf.indexOf(key);
  if (at < 0) return;
  const qsizetype start = at + key.size();
  const qsizetype end = pdf.indexOf(')', start);
  if (end < 0) return;
  // "YYYYMMDDHHmmSS" then "Z", or an offset "+HH'mm'": in UTC either way.
  QByteArray stamp = QDateTime::fromSecsSinceEpoch(*epoch, QTimeZone::utc())
                         .toString(QStringLiteral("yyyyMMddHHmmss"))
                         .toLatin1();
  // The stamp has 14 digits. A field of 15 characters gets "Z", and any other length gets
  // "+00'00'", 21 characters in all.
  stamp += end - start == stamp.size() + 1 ? QByteArray("Z") : QByteArray("+00'00'");
  if (stamp.size() != end - start) return;  // a stamp of another form is left as Qt wrote it
  // The same length is replaced, so no byte after the stamp moves.
  pdf.replace(start, stamp.size(), stamp);
}

FigureFormat FigureFormatOf(const std::string& path) {
  // Only the text after the last dot counts: "a.tar.svg" and "a.SVG" are SVG, and "a" is PNG.
  return QFileInfo(ToQ(path)).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
             ? FigureFormat::Svg
             : FigureFormat::Png;
}

std::string FigureFileName(const std::string& typed, FigureFormat chosen) {
  const QString suffix = QFileInfo(ToQ(typed)).suffix();
  if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 ||
      suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
    return typed;
  // "v1.2" has the suffix "2", so it becomes "v1.2.png".
  return typed + (chosen == FigureFormat::Svg ? ".svg" : ".png");
}

bool SaveFigure(const std::string& path, QSize size, int scale, Color background,
                const Drawer& drawer, std::string* fault) {
  scale = std::max(1, scale);
  if (FigureFormatOf(path) == FigureFormat::Svg)
    return SaveSvg(path, size, scale, background, drawer, fault);
  // The image is null when its size is zero or too large to allocate; false is returned then and
  // nothing is written.
  QImage image(size * scale, QImage::Format_RGB32);
  if (image.isNull()) return false;
  std::string message;
  {
    // The painter must end, at the close of this block, before the image is saved.
    QPainter painter(&image);
    message = DrawScaled(painter, size, scale, background, drawer);
  }
  // The fault is passed on even when the save that follows fails.
  if (fault) *fault = message;
  return SavePng(image, path);
}

FigureSaver::FigureSaver(FigureBox* figure, QWidget* buttonParent, const Look& look, Drawer drawer)
    : QObject(buttonParent),
      figure_(figure),
      drawer_(std::move(drawer)),
      button_(MakeButton(buttonParent, "saveFigureButton", tr("Salvar figura…"), ButtonKind::Plain,
                         look)) {
  button_->setEnabled(false);
  // The lambda drops clicked's checked argument.
  connect(button_, &QPushButton::clicked, this, [this] { onSaveFigure(); });
}

void FigureSaver::SetAvailable(bool available) { button_->setEnabled(available); }

bool FigureSaver::onSaveFigure() {
  // A disabled button refuses even a direct call, so there is never a save without a figure.
  if (!Available()) return false;
  QWidget* window = figure_->window();
  const std::string suggested = last_.empty() ? ToStd(tr("figura.png")) : last_;
  const FigureChoice choice =
      choose_ ? choose_(window, suggested) : ChooseWithDialog(window, suggested);
  // An empty path means cancelled; last_ keeps the earlier name.
  if (choice.path.empty()) return false;
  // The name is kept before saving, so even a failed write is offered again next time.
  last_ = choice.path;
  // The saver's own drawer is used if it has one, else whatever the box draws now.
  if (SaveFigure(choice.path, figure_->size(), choice.scale, figure_->Background(),
                 drawer_ ? drawer_ : figure_->GetDrawer()))
    return true;
  ReportFault(window, ToQ(CannotWritePicture(choice.path)));
  return false;
}

}  // namespace resmat
