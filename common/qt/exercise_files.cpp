/*
 * Turns a made exercise set into the six files a set is written as, and writes them. SheetPages
 * lays the students' sheet out as fixed-height blocks on A4 pages. Pdf paints any such page list
 * into an in-memory PDF, and KeyPdfBytes chains the key reports' pages into one. ExerciseFiles
 * runs the key PDF on a second thread while it makes the pictures, the HTML pages and the sheet,
 * under one ReproduciblePdf held for both. WriteExerciseFolder puts every file in place, and
 * WriteExercises is the command line's path through all of it.
 */
#include "common/qt/exercise_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>

#include "common/core/arguments.h"
#include "common/core/catalogue.h"
#include "common/core/figure.h"
#include "common/core/headless.h"
#include "common/core/moodle_xml.h"
#include "common/qt/app.h"
#include "common/qt/figure_saver.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/report_files.h"

namespace resmat::exercises {

namespace {

// Page geometry in the report pages' layout units. The footer text ends 44 above the page's
// bottom, and blocks must end 28 above that, so kBottom is kHeight − 72.
constexpr int kWidth = ReportPages::kWidth;
constexpr int kHeight = ReportPages::kHeight;
constexpr int kLeft = 64;
constexpr int kTop = 60;
constexpr int kContentWidth = kWidth - 2 * kLeft;
constexpr int kFooter = kHeight - 44;
constexpr int kBottom = kFooter - 28;
constexpr int kGap = 16;         // between the statement and the picture
constexpr int kAnswerLine = 34;  // room to write an answer by hand
constexpr double kPictureScale = 0.9;

// A piece of the sheet whose height is known before painting, so pages can be cut without painting
// anything; `paint` draws it with its top at the given y.
struct Block {
  int height = 0;
  std::function<void(QPainter&, int top)> paint;
};

// The sheet laid out on A4 pages: blocks that do not fit go whole to the next.
class SheetPages {
 public:
  // All blocks are added first (the title block, then one per variant) and only then cut into
  // pages. The title block is the wrapped title plus subtitle, with 4 between them and 10 after.
  explicit SheetPages(const ExerciseSet& set) : set_(set) {
    const QFont title = PageFont("DejaVu Serif", 24, true);
    const QFont subtitle = PageFont("DejaVu Serif", 13);
    const QString titleText = ToQ(set.title);
    const QString subtitleText = ToQ(set.calculator + " · " + set.date);
    const int titleHeight = WrappedHeight(title, titleText, kContentWidth);
    const int subtitleHeight = WrappedHeight(subtitle, subtitleText, kContentWidth);
    Add(titleHeight + subtitleHeight + 14, [=](QPainter& painter, int top) {
      painter.setFont(title);
      painter.setPen(Qt::black);
      painter.drawText(QRect(kLeft, top, kContentWidth, titleHeight), Qt::TextWordWrap, titleText);
      painter.setFont(subtitle);
      painter.setPen(QColor(51, 51, 51));
      painter.drawText(QRect(kLeft, top + titleHeight + 4, kContentWidth, subtitleHeight),
                       Qt::TextWordWrap, subtitleText);
    });
    for (const Variant& variant : set.variants) AddVariant(variant);
    pages_.emplace_back();
    int y = kTop;
    for (const Block& block : blocks_) {
      // The `y > kTop` test keeps a block taller than a page from opening an empty page before it:
      // such a block goes alone on its page and runs past kBottom.
      if (y + block.height > kBottom && y > kTop) {
        pages_.emplace_back();
        y = kTop;
      }
      // Pointers into blocks_ stay valid only because no block is added after this loop.
      pages_.back().emplace_back(&block, y);
      y += block.height;
    }
  }

  int Count() const { return static_cast<int>(pages_.size()); }

  void Paint(QPainter& painter, int page) const {
    painter.save();
    // Layout is in page units and scaled to the device. A device twice kWidth wide paints at scale
    // 2, so the same layout fits any resolution.
    const double scale = static_cast<double>(painter.device()->width()) / kWidth;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& [block, top] : pages_[static_cast<std::size_t>(page)])
      block->paint(painter, top);
    painter.setFont(PageFont("DejaVu Serif", 11));
    painter.setPen(QColor(85, 85, 85));
    const QRect foot(kLeft, kFooter - 16, kContentWidth, 20);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, ToQ(set_.title));
    painter.drawText(
        foot, Qt::AlignRight | Qt::AlignBottom,
        ToQ(Translate("Página %1 de %2", {std::to_string(page + 1), std::to_string(Count())})));
    painter.restore();
  }

 private:
  void Add(int height, std::function<void(QPainter&, int)> paint) {
    blocks_.push_back({height, std::move(paint)});
  }

  // The statement takes the width left of the picture, and the upper part is as tall as the taller
  // of the two. Block height example: heading 30, upper 200, three answers gives
  // 10+30+200+8+3·34+12 = 362.
  void AddVariant(const Variant& variant) {
    const QFont heading = PageFont("DejaVu Serif", 17, true);
    const QFont body = PageFont("DejaVu Serif", 14);
    const ReportFigure& picture = PictureOf(set_, variant);
    const int pictureWidth = static_cast<int>(std::lround(picture.size.width * kPictureScale));
    const int pictureHeight = static_cast<int>(std::lround(picture.size.height * kPictureScale));
    const int textWidth = kContentWidth - pictureWidth - kGap;
    const QString statement = ToQ(variant.statement);
    const int headingHeight = QFontMetrics(heading).height() + 14;
    const int statementHeight = WrappedHeight(body, statement, textWidth);
    const int upper = std::max(statementHeight, pictureHeight);
    std::vector<QString> lines;
    char letter = 'a';
    for (const Answer& answer : variant.answers)
      lines.push_back(
          ToQ(std::string(1, letter++) + ") " + answer.caption + ":  " + AnswerLine(answer)));
    const int height =
        10 + headingHeight + upper + 8 + kAnswerLine * static_cast<int>(lines.size()) + 12;
    const QString name = ToQ(VariantName(variant.number));
    // The picture is captured by reference, so the set it comes from must outlive the painting.
    Add(height, [=, &picture](QPainter& painter, int top) {
      painter.setPen(QPen(QColor(136, 136, 136), 1));
      painter.drawLine(kLeft, top + 4, kLeft + kContentWidth, top + 4);
      painter.setFont(heading);
      painter.setPen(Qt::black);
      painter.drawText(QRect(kLeft, top + 10, kContentWidth, headingHeight), Qt::AlignLeft, name);
      const int row = top + 10 + headingHeight;
      painter.setFont(body);
      painter.drawText(QRect(kLeft, row, textWidth, statementHeight), Qt::TextWordWrap, statement);
      // The picture at the right of the statement, framed.
      const int left = kLeft + kContentWidth - pictureWidth;
      // The picture draws in its own units, scaled by 0.9 and clipped to its own size so it cannot
      // spill onto the statement. The restore undoes all three before the frame is drawn in page
      // units.
      painter.save();
      painter.translate(left, row);
      painter.scale(kPictureScale, kPictureScale);
      const QRect area(0, 0, picture.size.width, picture.size.height);
      painter.setClipRect(area);
      QtCanvas canvas(painter);
      DrawGuarded(canvas, picture.draw);
      painter.restore();
      painter.setPen(QPen(QColor(153, 153, 153), 1));
      painter.drawRect(QRect(left, row, pictureWidth, pictureHeight));
      painter.setPen(Qt::black);
      painter.setFont(body);
      // Answer lines start 8 below whichever of the statement and the picture ends lower.
      int y = row + upper + 8;
      for (const QString& line : lines) {
        painter.drawText(QRect(kLeft + 12, y, kContentWidth - 12, kAnswerLine),
                         Qt::AlignLeft | Qt::AlignBottom, line);
        y += kAnswerLine;
      }
    });
  }

  // Held by reference: SheetPages must not outlive the set it was built from.
  const ExerciseSet& set_;
  std::vector<Block> blocks_;
  // Per page, each block placed on it and the y of its top.
  std::vector<std::vector<std::pair<const Block*, int>>> pages_;
};

// A PDF of pages painted by `paint(painter, page)`, A4, text as text.
template <typename Paint>
QByteArray Pdf(const std::string& title, int count, const Paint& paint) {
  // Everything is written to memory. The inner scope ends the painter and the writer before the
  // buffer's bytes are taken. A painter that cannot begin yields an empty array.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // Reproducible under the caller's ReproduciblePdf, held for all the
    // PDFs of a set: one made and dropped here would give the hash tables of
    // a PDF made beside it on another thread a random seed again.
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("ResMat"));
    pdf.setTitle(ToQ(title));
    // With the margins at zero, the device width this gives is what Paint divides by kWidth.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    for (int page = 0; page < count; ++page) {
      if (page > 0) pdf.newPage();
      paint(painter, page);
    }
    painter.end();
  }
  QByteArray bytes = buffer.data();
  StampPdfDate(bytes);
  return bytes;
}

// Copies exactly size() bytes, zero bytes included, as PDF and PNG data may hold them.
std::string Bytes(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

// Declared ahead so the public SheetPdf and KeyPdf can call them. These variants take no
// ReproduciblePdf of their own, so ExerciseFiles can hold one for both threads.
QByteArray SheetPdfBytes(const ExerciseSet& set);
QByteArray KeyPdfBytes(const ExerciseSet& set);

}  // namespace

QByteArray SheetPdf(const ExerciseSet& set) {
  const ReproduciblePdf reproducible;
  return SheetPdfBytes(set);
}

QByteArray KeyPdf(const ExerciseSet& set) {
  const ReproduciblePdf reproducible;
  return KeyPdfBytes(set);
}

namespace {

QByteArray SheetPdfBytes(const ExerciseSet& set) {
  const SheetPages pages(set);
  return Pdf(set.title, pages.Count(),
             [&pages](QPainter& painter, int page) { pages.Paint(painter, page); });
}

// Each variant's key report is laid out on its own pages, then all pages are chained. For example,
// reports of 2 and 3 pages give five entries: (r1,0), (r1,1), (r2,0), (r2,1), (r2,2).
QByteArray KeyPdfBytes(const ExerciseSet& set) {
  std::vector<Report> reports;
  reports.reserve(set.variants.size());
  for (const Variant& variant : set.variants) reports.push_back(KeyReport(set, variant));
  std::vector<std::unique_ptr<ReportPages>> laid;
  std::vector<std::pair<const ReportPages*, int>> pages;
  for (const Report& report : reports) {
    // Kept behind unique_ptr so the raw pointers in `pages` stay valid as `laid` grows and
    // reallocates.
    laid.push_back(std::make_unique<ReportPages>(report));
    for (int page = 0; page < laid.back()->Count(); ++page)
      pages.emplace_back(laid.back().get(), page);
  }
  return Pdf(Translate("Gabarito: %1", {set.title}), static_cast<int>(pages.size()),
             [&pages](QPainter& painter, int page) {
               const auto& [report, index] = pages[static_cast<std::size_t>(page)];
               report->Paint(painter, index);
             });
}

}  // namespace

// The image is `scale` times the figure, and the painter is scaled to match: a 300×200 figure at
// scale 2 is 600×400 pixels. RGB32 has no alpha, hence the white fill. The painter's scope ends
// before saving, and an empty array means the save failed.
QByteArray PicturePng(const ReportFigure& picture, int scale) {
  QImage image(picture.size.width * scale, picture.size.height * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    QtCanvas canvas(painter);
    DrawGuarded(canvas, picture.draw);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return buffer.data();
}

std::vector<std::pair<std::string, std::string>> ExerciseFiles(const ExerciseSet& set) {
  const ReproduciblePdf reproducible;
  // The key's PDF, the longest part by far, is painted on a thread of its
  // own while this one makes the rest: each PDF has its own writer and
  // painter, and fonts are shared safely between threads.
  std::future<QByteArray> keyPdf = std::async(std::launch::async, KeyPdfBytes, std::cref(set));
  // One picture for all, or one a variant when they show their own.
  std::vector<const ReportFigure*> pictures;
  // Once any variant has its own picture, every variant gets an entry (PictureOf's choice for it);
  // otherwise the set's single picture is the only entry.
  const bool own = std::any_of(set.variants.begin(), set.variants.end(),
                               [](const Variant& v) { return v.picture.has_value(); });
  if (own)
    for (const Variant& variant : set.variants) pictures.push_back(&PictureOf(set, variant));
  else
    pictures.push_back(&set.picture);
  std::vector<std::string> svgs;
  std::vector<QuizPicture> pngs;
  bool picturesMade = true;
  for (const ReportFigure* picture : pictures) {
    const QByteArray svg = FigureSvg(QSize(picture->size.width, picture->size.height), 1,
                                     colors::White, picture->draw, ToQ(picture->caption));
    const QByteArray png = PicturePng(*picture, 2);
    // Any empty SVG or PNG marks the whole result as failed.
    picturesMade = picturesMade && !svg.isEmpty() && !png.isEmpty();
    svgs.push_back(Bytes(svg));
    // The recorded size is the figure's, half the PNG's pixels.
    pngs.push_back({Bytes(png), picture->size.width, picture->size.height});
  }
  std::vector<std::string> keyPages;
  bool pagesMade = true;
  for (const Variant& variant : set.variants) {
    keyPages.push_back(ReportHtmlPage(KeyReport(set, variant)));
    pagesMade = pagesMade && !keyPages.back().empty();
  }
  const QByteArray sheetPdf = SheetPdfBytes(set);
  // Waits for the key's thread before any return, so it never runs past `set` or the
  // ReproduciblePdf guard.
  const QByteArray key = keyPdf.get();
  // An empty list stands for failure; WriteExercises reports it as the folder not written.
  if (!pagesMade || !picturesMade || sheetPdf.isEmpty() || key.isEmpty()) return {};
  return {
      {"sheet.pdf", Bytes(sheetPdf)},
      {"sheet.html", SheetHtml(set, svgs)},
      {"key.pdf", Bytes(key)},
      {"key.html", KeyHtml(set, keyPages)},
      {"moodle.xml", MoodleXml(set, pngs)},
      {"variants.csv", VariantsCsv(set)},
  };
}

bool WriteExerciseFolder(const std::string& folder,
                         const std::vector<std::pair<std::string, std::string>>& files,
                         std::ostream& err) {
  namespace fs = std::filesystem;
  const auto cannot = [&](const std::string& path) {
    err << Translate("Não foi possível gravar '%1'.", {path}) << "\n";
    return false;
  };
  std::error_code error;
  // An existing folder is no error. A path that exists but is not a directory fails the
  // is_directory test.
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) return cannot(folder);
  // Every file whole beside its old one first; only then the renames, so a
  // file that cannot be written leaves the folder as it was.
  std::vector<std::pair<std::string, std::string>> written;  // temporary, target
  const auto discard = [&] {
    for (const auto& [temporary, target] : written) std::remove(temporary.c_str());
  };
  for (const auto& [name, bytes] : files) {
    const std::string target = (fs::path(folder) / name).string();
    // For "sheet.pdf", this is ".sheet.pdf.XXXXXX", a dotted name in the same folder. mkstemp
    // replaces the X's in place, hence the writable data().
    std::string temporary = (fs::path(folder) / ("." + name + ".XXXXXX")).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
      discard();
      return cannot(target);
    }
    std::FILE* file = fdopen(descriptor, "wb");
    const bool whole = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // If fdopen fails, the descriptor is closed directly; otherwise fclose closes it. A failed
    // fclose counts as a failed write, since buffered bytes are flushed there.
    const bool closed = file ? std::fclose(file) == 0 : close(descriptor) == 0;
    // Recorded before the check, so discard also removes the file that just failed.
    written.emplace_back(temporary, target);
    if (!whole || !closed) {
      discard();
      return cannot(target);
    }
    // mkstemp makes the file for its owner alone; these are ordinary files.
    const mode_t mask = umask(0);
    umask(mask);
    fs::permissions(temporary, static_cast<fs::perms>(0666 & ~mask), error);
  }
  // Each rename replaces any file of the target's name that is already there.
  for (const auto& [temporary, target] : written)
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
      discard();
      return cannot(target);
    }
  return true;
}

// Returns the process's exit code. A refused choice prints the usage, a set that could not be made
// prints the maker's problem, and success prints how many variants went where.
int WriteExercises(const std::optional<ExerciseSet>& set, const std::string& problem,
                   bool badChoice, const std::string& folder, const std::string& usage,
                   std::ostream& out, std::ostream& err) {
  if (badChoice) return arguments::Refuse(err, problem, usage);
  if (!set) {
    err << problem << "\n";
    return kExitFault;
  }
  // Needed before any Qt painting of PDFs or images below.
  NeedApplication();
  const auto files = ExerciseFiles(*set);
  if (files.empty()) {
    err << Translate("Não foi possível gravar '%1'.", {folder}) << "\n";
    return kExitFault;
  }
  if (!WriteExerciseFolder(folder, files, err)) return kExitFault;
  // For example, 10 variants in "out" prints "10 variantes gravadas em out.".
  out << Translate("%1 variantes gravadas em %2.", {std::to_string(set->variants.size()), folder})
      << "\n";
  return 0;
}

}  // namespace resmat::exercises
