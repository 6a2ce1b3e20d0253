#include "common/qt/report_files.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/catalogue.h"
#include "common/core/figure.h"
#include "common/core/formula_layout.h"
#include "common/core/headless.h"
#include "common/qt/figure_saver.h"
#include "common/qt/qt_canvas.h"

namespace resmat {

struct ReportPages::Block {
  int height = 0;
  // A heading stays on the page of what follows it.
  bool keepWithNext = false;
  // A row of a long table: a page it starts is headed by its table's heading.
  const Block* tableHeading = nullptr;
  std::function<void(QPainter&, int top)> paint;
};

namespace {

constexpr int kLeft = 64;  // 17 mm
constexpr int kTop = 60;
constexpr int kContentWidth = ReportPages::kWidth - 2 * kLeft;
constexpr int kFooter = ReportPages::kHeight - 44;  // the page number's baseline
constexpr int kBottom = kFooter - 28;               // where the content ends
constexpr int kFormulaPoints = 11;
constexpr int kIndent = 24;  // formulas under their sentence
constexpr int kCellPad = 6;

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
QFont Body() { return Font("DejaVu Serif", 14); }
QFont Table() { return Font("DejaVu Sans", 12); }
QFont TableHead() { return Font("DejaVu Sans", 12, true); }
QFont Key() { return Font("DejaVu Sans Mono", 11); }

// A painter's measure while laying out, before any page is painted.
class Measure {
 public:
  Measure() : image_(1, 1, QImage::Format_ARGB32), painter_(&image_), canvas_(painter_) {}
  Canvas& canvas() { return canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  QtCanvas canvas_;
};

int WrappedHeight(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font)
      .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text)
      .height();
}

}  // namespace

ReportPages::~ReportPages() = default;

ReportPages::ReportPages(const Report& report) : report_(report) {
  const auto add = [this](int height, std::function<void(QPainter&, int)> paint,
                          bool keepWithNext = false) {
    auto block = std::make_unique<Block>();
    block->height = height;
    block->keepWithNext = keepWithNext;
    block->paint = std::move(paint);
    blocks_.push_back(std::move(block));
  };
  const auto prose = [&add](const QString& text, const QFont& font, QColor color, int after) {
    add(WrappedHeight(font, text, kContentWidth) + after,
        [text, font, color](QPainter& painter, int top) {
          painter.setFont(font);
          painter.setPen(color);
          painter.drawText(QRect(kLeft, top, kContentWidth, 1 << 20), Qt::TextWordWrap, text);
        });
  };
  const auto heading = [&add](const std::string& text) {
    const QFont font = Font("DejaVu Serif", 17, true);
    const int height = QFontMetrics(font).height();
    add(
        height + 18,
        [text = ToQ(text), font, height](QPainter& painter, int top) {
          painter.setFont(font);
          painter.setPen(Qt::black);
          painter.drawText(QRect(kLeft, top + 8, kContentWidth, height), Qt::AlignLeft, text);
          painter.setPen(QPen(QColor(136, 136, 136), 1));
          painter.drawLine(kLeft, top + 10 + height, kLeft + kContentWidth, top + 10 + height);
        },
        true);
  };
  // A table: a heading row, then a row for each line; the results' with a
  // column of keys.
  const auto table = [&add](const std::vector<ReportRow>& rows, const char* caption,
                            const char* value, bool keys) {
    const std::array<QString, 3> titles = {ToQ(Translate(caption)), ToQ(Translate("Chave")),
                                           ToQ(Translate(value))};
    int widths[3] = {QFontMetrics(TableHead()).horizontalAdvance(titles[0]),
                     keys ? QFontMetrics(TableHead()).horizontalAdvance(titles[1]) : 0,
                     QFontMetrics(TableHead()).horizontalAdvance(titles[2])};
    for (const ReportRow& row : rows) {
      widths[0] = std::max(widths[0], QFontMetrics(Table()).horizontalAdvance(ToQ(row.caption)));
      if (keys)
        widths[1] = std::max(widths[1], QFontMetrics(Key()).horizontalAdvance(ToQ(row.key)));
      widths[2] = std::max(widths[2], QFontMetrics(Table()).horizontalAdvance(ToQ(row.text)));
    }
    for (int& width : widths) width += 2 * kCellPad;
    if (!keys) widths[1] = 0;
    // A caption too long for the page is cut at its end rather than the value.
    widths[0] = std::min(widths[0], kContentWidth - widths[1] - widths[2]);
    const int rowHeight = QFontMetrics(Table()).height() + 6;
    const auto line = [=](const std::array<QString, 3>& cells, bool head) {
      return [=, cells = cells](QPainter& painter, int top) {
        int x = kLeft;
        for (int c = 0; c < 3; ++c) {
          if (widths[c] == 0) continue;
          const QRect cell(x, top, widths[c], rowHeight);
          if (head) painter.fillRect(cell, QColor(232, 232, 232));
          painter.setPen(QPen(QColor(153, 153, 153), 1));
          painter.drawRect(cell);
          painter.setPen(head || c != 1 ? Qt::black : QColor(51, 51, 51));
          painter.setFont(head ? TableHead() : c == 1 ? Key() : Table());
          const QRect inside = cell.adjusted(kCellPad, 0, -kCellPad, 0);
          // Measured as the layout measured, whatever the device's resolution.
          const QString text =
              QFontMetrics(painter.font()).elidedText(cells[c], Qt::ElideRight, inside.width() + 2);
          painter.drawText(inside, Qt::AlignVCenter | (c == 2 && !head ? Qt::AlignRight : 0), text);
          x += widths[c];
        }
      };
    };
    add(rowHeight, line(titles, true), true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::array<QString, 3> cells = {ToQ(rows[i].caption), ToQ(rows[i].key),
                                            ToQ(rows[i].text)};
      add(rowHeight + (i + 1 == rows.size() ? 6 : 0), line(cells, false));
    }
  };

  // The title lines.
  {
    const QFont title = Font("DejaVu Serif", 24, true);
    prose(ToQ(report.calculator), title, Qt::black, 4);
    prose(ToQ(std::string(Translate("Memorial de cálculo")) + " · " + report.program + " · " +
              Translate("Data") + ": " + report.date),
          Font("DejaVu Serif", 13), QColor(51, 51, 51), 4);
  }
  heading(Translate("Dados"));
  table(report.inputs, "Dado", "Valor digitado", false);
  heading(Translate("Resultados"));
  table(report.results, "Resultado", "Valor", true);

  for (const ReportFigure& figure : report.figures) {
    const double scale = std::min(1.0, static_cast<double>(kContentWidth) / figure.size.width);
    const int width = static_cast<int>(std::lround(figure.size.width * scale));
    const int height = static_cast<int>(std::lround(figure.size.height * scale));
    const QFont font = Font("DejaVu Serif", 13);
    const int captionHeight = WrappedHeight(font, ToQ(figure.caption), kContentWidth);
    add(12 + height + 6 + captionHeight + 8,
        [&figure, scale, width, height, font](QPainter& painter, int top) {
          const int left = kLeft + (kContentWidth - width) / 2;
          painter.save();
          painter.translate(left, top + 12);
          painter.scale(scale, scale);
          const QRect area(0, 0, figure.size.width, figure.size.height);
          painter.setClipRect(area);
          painter.fillRect(area, Qt::white);
          QtCanvas canvas(painter);
          DrawGuarded(canvas, figure.draw);
          painter.restore();
          painter.setPen(QPen(QColor(153, 153, 153), 1));
          painter.drawRect(QRect(left, top + 12, width, height));
          painter.setFont(font);
          painter.setPen(QColor(51, 51, 51));
          painter.drawText(QRect(kLeft, top + 12 + height + 6, kContentWidth, 1 << 20),
                           Qt::AlignHCenter | Qt::TextWordWrap, ToQ(figure.caption));
        });
  }

  heading(Translate("Passo a passo"));
  Measure measure;
  // A table step: its sentence and legend, then a block a row (drawn at one
  // scale, narrowed to the page when wider), the heading repeated on each
  // page the table runs onto.
  const auto tableStep = [&](const Step& step) {
    const QString sentence = ToQ(step.sentence);
    if (!sentence.isEmpty())
      add(
          6 + WrappedHeight(Body(), sentence, kContentWidth) + 4,
          [sentence](QPainter& painter, int top) {
            painter.setFont(Body());
            painter.setPen(Qt::black);
            painter.drawText(QRect(kLeft, top + 6, kContentWidth, 1 << 20), Qt::TextWordWrap,
                             sentence);
          },
          true);
    auto table = std::make_shared<TableLayout>(
        TableLayout::Of(step.table, measure.canvas(), kFormulaPoints));
    const int room = kContentWidth - kIndent;
    const double scale = table->Width() > room ? static_cast<double>(room) / table->Width() : 1;
    const auto scaled = [scale](int height) {
      return static_cast<int>(std::ceil(height * scale)) + 1;
    };
    const auto draw = [table, scale](QPainter& painter, int top, auto&& what) {
      painter.save();
      painter.translate(kLeft + kIndent, top);
      painter.scale(scale, scale);
      QtCanvas canvas(painter);
      canvas.SetFontColor(colors::Black);
      canvas.SetPenColor(colors::Black);
      what(canvas);
      painter.restore();
    };
    if (table->LegendHeight() > 0)
      add(
          scaled(table->LegendHeight()),
          [draw, table](QPainter& painter, int top) {
            draw(painter, top, [&](Canvas& canvas) { table->DrawLegend(canvas, 0, 0); });
          },
          true);
    const auto row = [draw, table](int r) {
      return [draw, table, r](QPainter& painter, int top) {
        draw(painter, top, [&](Canvas& canvas) { table->DrawRow(canvas, r, 0, 0); });
      };
    };
    add(scaled(table->RowHeight(0)), row(0), true);
    const Block* heading = blocks_.back().get();
    for (int r = 1; r < table->RowCount(); ++r) {
      add(scaled(table->RowHeight(r)) + (r + 1 == table->RowCount() ? 8 : 0), row(r));
      blocks_.back()->tableHeading = heading;
    }
  };

  for (const Step& step : report.working.Steps()) {
    if (step.IsTable()) {
      tableStep(step);
      continue;
    }
    const QString sentence = ToQ(step.sentence);
    const int sentenceHeight =
        sentence.isEmpty() ? 0 : WrappedHeight(Body(), sentence, kContentWidth) + 4;
    auto formula =
        std::make_shared<FormulaLayout>(StepLayout(step, measure.canvas(), kFormulaPoints));
    // A line wider than the page is drawn smaller, whole.
    const int room = kContentWidth - kIndent;
    const double scale = formula->Width() > room ? static_cast<double>(room) / formula->Width() : 1;
    const int formulaHeight =
        static_cast<int>(std::ceil((formula->Ascent() + formula->Descent()) * scale));
    add(6 + sentenceHeight + formulaHeight + 6, [sentence, sentenceHeight, formula, scale](
                                                    QPainter& painter, int top) {
      if (!sentence.isEmpty()) {
        painter.setFont(Body());
        painter.setPen(Qt::black);
        painter.drawText(QRect(kLeft, top + 6, kContentWidth, 1 << 20), Qt::TextWordWrap, sentence);
      }
      painter.save();
      painter.translate(kLeft + kIndent, top + 6 + sentenceHeight);
      painter.scale(scale, scale);
      QtCanvas canvas(painter);
      canvas.SetFontColor(colors::Black);
      canvas.SetPenColor(colors::Black);
      formula->Draw(canvas, 0, formula->Ascent(), {}, colors::Black);
      painter.restore();
    });
  }
  if (!report.working.Fault().empty())
    prose(ToQ(report.working.Fault()), Body(), QColor(136, 0, 0), 0);

  // Pages: a block that does not fit goes to the next page, with the
  // heading before it.
  pages_.emplace_back();
  int y = kTop;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    int need = blocks_[i]->height;
    for (std::size_t j = i; j + 1 < blocks_.size() && blocks_[j]->keepWithNext; ++j)
      need += blocks_[j + 1]->height;
    if (y + need > kBottom && y > kTop) {
      pages_.emplace_back();
      y = kTop;
      if (const Block* heading = blocks_[i]->tableHeading) {
        pages_.back().emplace_back(heading, y);
        y += heading->height;
      }
    }
    pages_.back().emplace_back(blocks_[i].get(), y);
    y += blocks_[i]->height;
  }
}

int ReportPages::Count() const { return static_cast<int>(pages_.size()); }

void ReportPages::Paint(QPainter& painter, int page) const {
  if (page < 0 || page >= Count()) return;
  painter.save();
  const double scale = static_cast<double>(painter.device()->width()) / kWidth;
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const auto& [block, top] : pages_[static_cast<std::size_t>(page)])
    block->paint(painter, top);
  painter.setFont(Font("DejaVu Serif", 11));
  painter.setPen(QColor(85, 85, 85));
  const QString number =
      ToQ(Translate("Página %1 de %2", {std::to_string(page + 1), std::to_string(Count())}));
  painter.drawText(QRect(kLeft, kFooter - 16, kContentWidth, 20), Qt::AlignLeft | Qt::AlignBottom,
                   ToQ(report_.program + " — " + report_.calculator));
  painter.drawText(QRect(kLeft, kFooter - 16, kContentWidth, 20), Qt::AlignRight | Qt::AlignBottom,
                   number);
  painter.restore();
}

QByteArray ReportPdf(const Report& report) {
  const ReportPages pages(report);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    const ReproduciblePdf reproducible;
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("ResMat"));
    pdf.setTitle(ToQ(report.program + " — " + report.calculator));
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    for (int page = 0; page < pages.Count(); ++page) {
      if (page > 0) pdf.newPage();
      pages.Paint(painter, page);
    }
    painter.end();
  }
  QByteArray bytes = buffer.data();
  StampPdfDate(bytes);
  return bytes;
}

QImage ReportPageImage(const Report& report, int page, double scale) {
  QImage image(static_cast<int>(std::lround(ReportPages::kWidth * scale)),
               static_cast<int>(std::lround(ReportPages::kHeight * scale)), QImage::Format_RGB32);
  image.fill(Qt::white);
  const ReportPages pages(report);
  QPainter painter(&image);
  pages.Paint(painter, page);
  return image;
}

std::string ReportHtmlPage(const Report& report) {
  std::vector<std::string> svg;
  for (const ReportFigure& figure : report.figures) {
    const QByteArray document = FigureSvg(QSize(figure.size.width, figure.size.height), 1,
                                          colors::White, figure.draw, ToQ(figure.caption));
    if (document.isEmpty()) return {};
    svg.push_back(document.toStdString());
  }
  return ReportHtml(report, svg);
}

bool SaveReport(const Report& report, const std::string& path) {
  const std::optional<ReportFormat> format = ReportFormatOf(path);
  if (!format) return false;
  const auto size = [](const ReportFigure& figure) {
    return QSize(figure.size.width, figure.size.height);
  };
  switch (*format) {
    case ReportFormat::Text:
      return ReplaceFile(path, ReportText(report));
    case ReportFormat::Html: {
      const std::string page = ReportHtmlPage(report);
      return !page.empty() && ReplaceFile(path, page);
    }
    case ReportFormat::Latex: {
      // The figures first: a .tex is never left naming figures not written.
      const std::vector<std::string> files = LatexFigureFiles(path, report.figures.size());
      for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFigure& figure = report.figures[i];
        const QByteArray pdf =
            FigurePdf(size(figure), colors::White, figure.draw, ToQ(figure.caption));
        if (pdf.isEmpty() || !ReplaceFile(files[i], std::string_view(pdf.constData(), pdf.size())))
          return false;
      }
      return ReplaceFile(path, ReportLatex(report, files));
    }
    case ReportFormat::Pdf: {
      const QByteArray pdf = ReportPdf(report);
      return !pdf.isEmpty() && ReplaceFile(path, std::string_view(pdf.constData(), pdf.size()));
    }
  }
  return false;
}

int WriteMemorial(const Report& report, const std::string& path, std::ostream& err) {
  if (SaveReport(report, path)) return 0;
  err << CannotWriteReport(path) << "\n";
  return kExitFault;
}

}  // namespace resmat
