/*
 * Sets a Report on A4 pages and writes it as PDF, PNG page, HTML, LaTeX or plain text. The
 * ReportPages constructor turns each part of ReportOutline into Blocks. Each Block has a fixed
 * height and a paint closure that draws at a given top. The constructor then paginates them into
 * pages_ as (block, top) pairs. blocks_ owns the blocks in reading order. repeats_ owns copies of
 * table captions and headings, which appear only when a table row starts a page. Paint scales one
 * page's blocks to the painter's device, and the export functions build pages, images or figure
 * files from it. SaveReport chooses between them by the file's format.
 */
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

// The unit of pagination: a block is never split across pages, so its height must cover everything
// its paint draws below top.
struct ReportPages::Block {
  int height = 0;
  // A heading stays on the page of what follows it.
  bool keepWithNext = false;
  // Gets the block's top in page units, where the page is kWidth wide; it draws relative to that.
  std::function<void(QPainter&, int top)> paint;
  // A table's row: what a page it starts draws above it first (the table's
  // caption, continued, and its headings).
  std::vector<const Block*> repeat;
};

namespace {

constexpr int kLeft = 64;  // 17 mm
constexpr int kTop = 60;
constexpr int kContentWidth = ReportPages::kWidth - 2 * kLeft;
constexpr int kFooter = ReportPages::kHeight - 44;  // the page number's baseline
// Blocks must end above this line, 28 units over the footer's baseline, which leaves room for the
// footer text.
constexpr int kBottom = kFooter - 28;               // where the content ends
constexpr int kFormulaPoints = 11;
constexpr int kIndent = 24;  // formulas under their sentence
constexpr int kCellPad = 6;
// The starting type size for report tables; LayOutGrid lowers it one pixel at a time down to
// kTablePixelsMin.
constexpr int kTablePixels = 12;
// The smallest type a wide table is set in before its cells are cut.
constexpr int kTablePixelsMin = 8;

// All page fonts go through PageFont, so all of them get its spacing against ligatures.
QFont Body() { return PageFont("DejaVu Serif", 14); }
QFont Table(int pixels = kTablePixels) { return PageFont("DejaVu Sans", pixels); }
QFont TableHead(int pixels = kTablePixels) { return PageFont("DejaVu Sans", pixels, true); }
QFont Key() { return PageFont("DejaVu Sans Mono", 11); }
QFont TableCaption() { return PageFont("DejaVu Serif", 13, true); }

// A painter's measure while laying out, before any page is painted.
class Measure {
 public:
  Measure() : image_(1, 1, QImage::Format_ARGB32), painter_(&image_), canvas_(painter_) {}
  Canvas& canvas() { return canvas_; }

 private:
  // The declaration order is needed: members are built in this order, so the image exists before
  // the painter begins on it, and the painter exists before the canvas keeps a reference to it.
  QImage image_;
  QPainter painter_;
  QtCanvas canvas_;
};

// A column of a table on the page: its heading, the font of its cells and
// whether they are numbers, set to the right.
struct GridColumn {
  QString title;
  QFont font;
  // Only cells follow this; headings are always centred.
  bool right = true;
};

struct Grid {
  std::vector<GridColumn> columns;
  QFont head;
  std::vector<int> widths;
  // The tallest of the heading and column fonts, plus 6.
  int rowHeight = 0;
};

// The columns as wide as their widest text. A table wider than the page is
// set in smaller type first; what still does not fit is cut from the column
// `cut` (a caption rather than its value) or, without one, from every
// column alike.
Grid LayOutGrid(std::vector<GridColumn> columns, const std::vector<std::vector<QString>>& rows,
                int cut) {
  Grid grid;
  grid.columns = std::move(columns);
  const std::size_t n = grid.columns.size();
  int pixels = kTablePixels;
  for (;;) {
    grid.head = TableHead(pixels);
    grid.widths.assign(n, 0);
    for (std::size_t c = 0; c < n; ++c)
      grid.widths[c] = QFontMetrics(grid.head).horizontalAdvance(grid.columns[c].title);
    for (const std::vector<QString>& row : rows)
      for (std::size_t c = 0; c < n && c < row.size(); ++c)
        grid.widths[c] =
            std::max(grid.widths[c], QFontMetrics(grid.columns[c].font).horizontalAdvance(row[c]));
    int total = 0;
    // Padding is added on both sides and summed in the same pass: a heading of 40 and a widest
    // cell of 60 give 72.
    for (int& width : grid.widths) total += width += 2 * kCellPad;
    // The loop stops as soon as the table fits. With a cut column it stops at once, at full size,
    // so only tables without one ever get smaller type. Otherwise it shrinks until the 8-pixel
    // floor.
    if (total <= kContentWidth || cut >= 0 || pixels <= kTablePixelsMin) break;
    --pixels;
    // The heading font is rebuilt at the top of the loop. Column fonts are only lowered, so the
    // 11-pixel key font keeps its size until the type drops below 11.
    for (GridColumn& column : grid.columns)
      if (column.font.pixelSize() > pixels) column.font.setPixelSize(pixels);
  }
  int total = 0;
  for (const int width : grid.widths) total += width;
  if (total > kContentWidth) {
    if (cut >= 0) {
      const std::size_t c = static_cast<std::size_t>(cut);
      // The cut column gives up the whole excess but keeps at least its padding: total 700, room
      // 600, cut width 150 becomes 50.
      grid.widths[c] = std::max(2 * kCellPad, grid.widths[c] - (total - kContentWidth));
    } else {
      // Every width is scaled by the same ratio, rounded down, so the sum never exceeds the room:
      // 400 and 400 in 600 become 300 and 300.
      for (int& width : grid.widths) width = width * kContentWidth / total;
    }
  }
  int height = QFontMetrics(grid.head).height();
  for (const GridColumn& column : grid.columns)
    height = std::max(height, QFontMetrics(column.font).height());
  grid.rowHeight = height + 6;
  return grid;
}

// One row of a laid-out grid: the headings' (shaded, bold) or a row of cells.
std::function<void(QPainter&, int)> GridRow(const Grid& grid, std::vector<QString> cells,
                                            bool head) {
  // The grid is copied into the closure because the layout's local Grid is gone by the time pages
  // are painted.
  return [grid, cells = std::move(cells), head](QPainter& painter, int top) {
    int x = kLeft;
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
      const QRect cell(x, top, grid.widths[c], grid.rowHeight);
      if (head) painter.fillRect(cell, QColor(232, 232, 232));
      painter.setPen(QPen(QColor(153, 153, 153), 1));
      painter.drawRect(cell);
      const GridColumn& column = grid.columns[c];
      // Cells in the monospaced key column are drawn dark grey and all other text black. The
      // family is compared, not the font, because sizes may differ after shrinking.
      painter.setPen(head || column.font.family() != Key().family() ? Qt::black
                                                                    : QColor(51, 51, 51));
      painter.setFont(head ? grid.head : column.font);
      const QRect inside = cell.adjusted(kCellPad, 0, -kCellPad, 0);
      // Measured as the layout measured, whatever the device's resolution.
      const QString text = QFontMetrics(painter.font())
                               .elidedText(c < cells.size() ? cells[c] : QString(), Qt::ElideRight,
                                           inside.width() + 2);
      const Qt::Alignment align = head           ? Qt::AlignHCenter
                                  : column.right ? Qt::AlignRight
                                                 : Qt::AlignLeft;
      painter.drawText(inside, Qt::AlignVCenter | align, text);
      x += grid.widths[c];
    }
  };
}

}  // namespace

// Defaulted here, where Block is a complete type, so the owning pointers can delete it.
ReportPages::~ReportPages() = default;

QFont PageFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  // A spacing too small to see keeps the shaper from joining letters into
  // ligatures ("fi" of "fim"), so the PDF's text is found as it is written.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
  return font;
}

// A box 2^20 tall never limits the height, so only the wrapping at `width` decides the result.
int WrappedHeight(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font)
      .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text)
      .height();
}

ReportPages::ReportPages(const Report& report) : report_(report) {
  const auto make = [](int height, std::function<void(QPainter&, int)> paint,
                       bool keepWithNext = false) {
    auto block = std::make_unique<Block>();
    block->height = height;
    block->keepWithNext = keepWithNext;
    block->paint = std::move(paint);
    return block;
  };
  const auto add = [this, &make](int height, std::function<void(QPainter&, int)> paint,
                                 bool keepWithNext = false) {
    // Adds the block to the reading order and returns it so the caller can set its repeat list.
    // The pointer stays valid as blocks_ grows, because only the owning pointers move.
    blocks_.push_back(make(height, std::move(paint), keepWithNext));
    return blocks_.back().get();
  };
  // The height is the text wrapped at content width plus `after` units of space below.
  const auto prose = [&add](const QString& text, const QFont& font, QColor color, int after) {
    add(WrappedHeight(font, text, kContentWidth) + after,
        [text, font, color](QPainter& painter, int top) {
          painter.setFont(font);
          painter.setPen(color);
          painter.drawText(QRect(kLeft, top, kContentWidth, 1 << 20), Qt::TextWordWrap, text);
        });
  };
  const auto heading = [&add](const std::string& text) {
    const QFont font = PageFont("DejaVu Serif", 17, true);
    const int height = QFontMetrics(font).height();
    // The heading's text starts 8 below top and its rule lies at 10 + height, so height + 18
    // leaves 8 below the rule. keepWithNext keeps it with what follows.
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
  // A table: its caption when it has one, the headings' row, then a row for
  // each line; a row that starts a page has the caption (continued) and the
  // headings drawn above it.
  const auto table = [&](const QString& caption, std::vector<GridColumn> columns,
                         const std::vector<std::vector<QString>>& rows, int cut) {
    const Grid grid = LayOutGrid(std::move(columns), rows, cut);
    std::vector<const Block*> repeat;
    if (!caption.isEmpty()) {
      // Caption blocks are made, not added, so the same builder serves both the caption in the
      // flow and its "continued" copy in repeats_.
      const auto captionBlock = [&](const QString& text) {
        const int height = WrappedHeight(TableCaption(), text, kContentWidth) + 6;
        return make(height, [text](QPainter& painter, int top) {
          painter.setFont(TableCaption());
          painter.setPen(Qt::black);
          painter.drawText(QRect(kLeft, top + 2, kContentWidth, 1 << 20), Qt::TextWordWrap, text);
        });
      };
      // The caption stays with the headings' row, which stays with the first row, so a caption
      // never ends a page alone.
      blocks_.push_back(captionBlock(caption));
      blocks_.back()->keepWithNext = true;
      repeats_.push_back(captionBlock(ToQ(ContinuedCaption(ToStd(caption)))));
      repeat.push_back(repeats_.back().get());
    }
    std::vector<QString> titles;
    for (const GridColumn& column : grid.columns) titles.push_back(column.title);
    // The headings go into the flow once; their copy in repeats_ is shared by every row's repeat
    // list.
    add(grid.rowHeight, GridRow(grid, titles, true), true);
    repeats_.push_back(make(grid.rowHeight, GridRow(grid, titles, true)));
    repeat.push_back(repeats_.back().get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Only the last row gets 10 units of space below it, to separate the table from what
      // follows.
      Block* row =
          add(grid.rowHeight + (i + 1 == rows.size() ? 10 : 0), GridRow(grid, rows[i], false));
      row->repeat = repeat;
    }
    // With no rows, the headings' row carries that trailing space instead.
    if (rows.empty()) blocks_.back()->height += 10;
  };
  // The inputs' and the results' rows: a caption and its value, the results'
  // with their keys, which tie each line to the command line's output.
  const auto valueTable = [&](const std::vector<ReportRow>& rows, const char* caption,
                              const char* value, bool keys) {
    // The columns are caption on the left, key in monospace when asked for, and value on the
    // right.
    std::vector<GridColumn> columns = {{ToQ(Translate(caption)), Table(), false}};
    if (keys) columns.push_back({ToQ(Translate("Chave")), Key(), false});
    columns.push_back({ToQ(Translate(value)), Table(), true});
    std::vector<std::vector<QString>> cells;
    for (const ReportRow& row : rows) {
      cells.push_back({ToQ(row.caption)});
      if (keys) cells.back().push_back(ToQ(row.key));
      cells.back().push_back(ToQ(row.text));
    }
    // A caption too long for the page is cut at its end rather than the value.
    table({}, std::move(columns), cells, 0);
  };

  // The title lines.
  {
    const QFont title = PageFont("DejaVu Serif", 24, true);
    prose(ToQ(report.calculator), title, Qt::black, 4);
    prose(ToQ(std::string(Translate("Memorial de cálculo")) + " · " + report.program + " · " +
              Translate("Data") + ": " + report.date),
          PageFont("DejaVu Serif", 13), QColor(51, 51, 51), 4);
  }
  // Lives for the whole constructor, so every TableLayout and FormulaLayout is measured with one
  // painter and canvas.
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
    // Shared by pointer, so every row closure draws from the one layout after the constructor
    // returns.
    auto table = std::make_shared<TableLayout>(
        TableLayout::Of(step.table, measure.canvas(), kFormulaPoints));
    const int room = kContentWidth - kIndent;
    // Only too-wide tables shrink: room 500 and width 800 give 0.625. Heights are scaled, rounded
    // up and given 1 more: a row of 20 becomes ceil(12.5) + 1 = 14.
    const double scale = table->Width() > room ? static_cast<double>(room) / table->Width() : 1;
    const auto scaled = [scale](int height) {
      return static_cast<int>(std::ceil(height * scale)) + 1;
    };
    // Each draw moves to the indent, scales, and makes a fresh black QtCanvas. save and restore
    // keep the scale from reaching the next block.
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
    // Row 0 is the table's heading. It is kept with the row after it and is the one block repeated
    // above any later row that starts a page. The last row gets 8 units of space.
    const Block* heading = add(scaled(table->RowHeight(0)), row(0), true);
    for (int r = 1; r < table->RowCount(); ++r)
      add(scaled(table->RowHeight(r)) + (r + 1 == table->RowCount() ? 8 : 0), row(r))->repeat = {
          heading};
  };

  // Blocks are added in the outline's order, which is the order pagination places them.
  for (const ReportBlock& part : ReportOutline(report)) {
    switch (part.kind) {
      case ReportBlock::Kind::Inputs:
        heading(Translate("Dados"));
        valueTable(report.inputs, "Dado", "Valor digitado", false);
        break;
      case ReportBlock::Kind::Results:
        heading(Translate("Resultados"));
        valueTable(report.results, "Resultado", "Valor", true);
        break;
      case ReportBlock::Kind::Table: {
        // Tables from the report have no cut column (-1), so they shrink their type before all
        // columns are narrowed alike.
        const ReportTable& grid = report.tables[part.index];
        std::vector<GridColumn> columns;
        for (const std::string& title : grid.headings) columns.push_back({ToQ(title), Table()});
        std::vector<std::vector<QString>> cells;
        cells.reserve(grid.rows.size());
        for (const std::vector<std::string>& row : grid.rows) {
          cells.emplace_back();
          for (const std::string& cell : row) cells.back().push_back(ToQ(cell));
        }
        table(ToQ(grid.caption), std::move(columns), cells, -1);
        break;
      }
      case ReportBlock::Kind::Figure: {
        const ReportFigure& figure = report.figures[part.index];
        // Figures are only made smaller, never larger: a figure 1000 wide with 600 of room gets
        // scale 0.6, so a height of 500 becomes 300.
        const double scale = std::min(1.0, static_cast<double>(kContentWidth) / figure.size.width);
        const int width = static_cast<int>(std::lround(figure.size.width * scale));
        const int height = static_cast<int>(std::lround(figure.size.height * scale));
        const QFont font = PageFont("DejaVu Serif", 13);
        const int captionHeight = WrappedHeight(font, ToQ(figure.caption), kContentWidth);
        add(12 + height + 6 + captionHeight + 8,
            [&figure, scale, width, height, font](QPainter& painter, int top) {
              // Centred in the content width.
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
        break;
      }
      case ReportBlock::Kind::Working:
        heading(Translate("Passo a passo"));
        for (const Step& step : report.working.Steps()) {
          if (step.IsTable()) {
            tableStep(step);
            continue;
          }
          const QString sentence = ToQ(step.sentence);
          // The 4 units of space under the sentence are counted only when there is a sentence.
          const int sentenceHeight =
              sentence.isEmpty() ? 0 : WrappedHeight(Body(), sentence, kContentWidth) + 4;
          auto formula =
              std::make_shared<FormulaLayout>(StepLayout(step, measure.canvas(), kFormulaPoints));
          // A line wider than the page is drawn smaller, whole.
          const int room = kContentWidth - kIndent;
          const double scale =
              formula->Width() > room ? static_cast<double>(room) / formula->Width() : 1;
          // Rounded up, so the block is never shorter than the scaled formula.
          const int formulaHeight =
              static_cast<int>(std::ceil((formula->Ascent() + formula->Descent()) * scale));
          add(6 + sentenceHeight + formulaHeight + 6,
              [sentence, sentenceHeight, formula, scale](QPainter& painter, int top) {
                if (!sentence.isEmpty()) {
                  painter.setFont(Body());
                  painter.setPen(Qt::black);
                  painter.drawText(QRect(kLeft, top + 6, kContentWidth, 1 << 20), Qt::TextWordWrap,
                                   sentence);
                }
                painter.save();
                painter.translate(kLeft + kIndent, top + 6 + sentenceHeight);
                painter.scale(scale, scale);
                QtCanvas canvas(painter);
                canvas.SetFontColor(colors::Black);
                canvas.SetPenColor(colors::Black);
                // The baseline is placed at the ascent, so the formula's top sits at the
                // translated origin.
                formula->Draw(canvas, 0, formula->Ascent(), {}, colors::Black);
                painter.restore();
              });
        }
        // A fault in the working is set in dark red after its last step.
        if (!report.working.Fault().empty())
          prose(ToQ(report.working.Fault()), Body(), QColor(136, 0, 0), 0);
        break;
    }
  }

  // Pages: a block that does not fit goes to the next page, with the
  // heading before it; a table's row that starts a page brings its table's
  // caption and headings.
  pages_.emplace_back();
  // need adds every block chained by keepWithNext: a heading, a table's headings and its first row
  // together need the sum of all three.
  int y = kTop;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    int need = blocks_[i]->height;
    for (std::size_t j = i; j + 1 < blocks_.size() && blocks_[j]->keepWithNext; ++j)
      need += blocks_[j + 1]->height;
    // y > kTop keeps a block that is taller than a page on the fresh page it starts, instead of
    // opening an empty page before it.
    if (y + need > kBottom && y > kTop) {
      pages_.emplace_back();
      y = kTop;
      // On a new page, a table row is preceded by its repeat list: the continued caption, then the
      // headings.
      for (const Block* again : blocks_[i]->repeat) {
        pages_.back().emplace_back(again, y);
        y += again->height;
      }
    }
    pages_.back().emplace_back(blocks_[i].get(), y);
    y += blocks_[i]->height;
  }
}

int ReportPages::Count() const { return static_cast<int>(pages_.size()); }

void ReportPages::Paint(QPainter& painter, int page) const {
  // A page out of range paints nothing.
  if (page < 0 || page >= Count()) return;
  painter.save();
  // The layout is kWidth units wide, and it is stretched to whatever width the device has. An
  // image made at scale 1.0 gets a factor of exactly 1.
  const double scale = static_cast<double>(painter.device()->width()) / kWidth;
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const auto& [block, top] : pages_[static_cast<std::size_t>(page)])
    block->paint(painter, top);
  // The footer shares one box: program and calculator on the left, page number on the right.
  painter.setFont(PageFont("DejaVu Serif", 11));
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
    // The inner scope ends the PDF writer and this guard before the buffer's bytes are read.
    const ReproduciblePdf reproducible;
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("ResMat"));
    pdf.setTitle(ToQ(report.program + " — " + report.calculator));
    // With zero margins, Paint's scale maps the page's whole width to the layout's kWidth.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    // An empty array is what SaveReport treats as failure.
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
  // The image is the page's size times scale, filled white, and the pages are laid out anew for
  // each call.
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
    // One figure that cannot become SVG empties the whole page, which SaveReport then reports as
    // failure.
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
        // The string_view is given its size because PDF bytes may contain zeros.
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
  // This is reached only if the format matches none of the cases above.
  return false;
}

int WriteMemorial(const Report& report, const std::string& path, std::ostream& err) {
  // Gives 0 on success; otherwise it prints the one message for an unwritable report and returns
  // kExitFault.
  if (SaveReport(report, path)) return 0;
  err << CannotWriteReport(path) << "\n";
  return kExitFault;
}

}  // namespace resmat
