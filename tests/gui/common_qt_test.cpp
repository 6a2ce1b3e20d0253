/*
 * Tests the shared Qt layer of the programs: Qt's own texts following the language, the canvas
 * drawn into images, the guard that turns thrown faults into reported messages, text fitting in
 * labels and boxes, result boxes, and figures saved as PNG or SVG. Reported messages are read from
 * testing::FaultRecorder, and files are written under a QTemporaryDir. The fixtures
 * FigureSaverButton and CopierWindow build and show small windows, then drive them with clicks and
 * Ctrl+C through the gui_support helpers. UseLanguage changes state for the whole process; the
 * first test leaves it Portuguese, the language of the texts the later tests expect.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "common/core/faults.h"
#include "common/core/language.h"
#include "common/qt/app.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "common/qt/form.h"
#include "common/qt/program.h"
#include "common/qt/qt_canvas.h"
#include "common/qt/result_copier.h"
#include "tests/gui/gui_support.h"

namespace resmat {
namespace {

// Qt's own texts follow the language too: the file dialog of "Salvar figura…"
// and of thinwall's "…" is Portuguese in a Portuguese window.
TEST(UseLanguage, QtsOwnTextsFollowTheLanguage) {
  // lookIn is a lambda so each call translates again after a switch. Returning to Portuguese at
  // the end checks that the Portuguese catalogue is installed again, not only the first time.
  const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  UseLanguage(Language::Portuguese);
  EXPECT_EQ(lookIn(), QStringLiteral("Procurar em:"));
  // A second context, QPlatformTheme, is checked so that more than one of Qt's catalogues is known
  // to switch.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  UseLanguage(Language::English);
  EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
  UseLanguage(Language::Portuguese);
  EXPECT_EQ(lookIn(), QStringLiteral("Procurar em:"));
}

TEST(QtCanvas, DrawsWithThePenColour) {
  // The drawer paints onto a 40 by 40 white image. The 3-pixel red pen along y = 20, from x = 5 to
  // x = 35, covers (20, 20), while (20, 5) stays background.
  const QImage image = RenderFigure(40, 40, colors::White, [](Canvas& c) {
    c.SetPenColor(colors::Red);
    c.SetPenWidth(3);
    c.MoveTo(5, 20);
    c.LineTo(35, 20);
  });
  EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(20, 5), QColor(255, 255, 255));
}

TEST(QtCanvas, FillsEllipsesUnlessTheBrushIsClear) {
  const QImage image = RenderFigure(60, 30, colors::White, [](Canvas& c) {
    // The blue brush fills the first ellipse, so its centre (15, 15) is blue. After
    // BrushStyle::Clear the second ellipse is only outlined, and its centre (45, 15) stays white.
    c.SetBrushColor(colors::Blue);
    c.Ellipse(2, 2, 28, 28);
    c.SetBrushStyle(BrushStyle::Clear);
    c.Ellipse(32, 2, 58, 28);
  });
  EXPECT_EQ(image.pixelColor(15, 15), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(45, 15), QColor(255, 255, 255));
}

TEST(QtCanvas, GreekFontShowsSigmaAndTau) {
  // For the font "greekc", MapText turns "s" into σ (U+03C3) and "t" into τ (U+03C4). Under
  // "arial" the same letter is unchanged.
  EXPECT_EQ(MapText("greekc", "s"), QString(QChar(0x03C3)));
  EXPECT_EQ(MapText("greekc", "t"), QString(QChar(0x03C4)));
  EXPECT_EQ(MapText("arial", "s"), QStringLiteral("s"));
}

TEST(FaultBoundary, ReportsTheMessageAndStopsTheHandler) {
  testing::FaultRecorder recorder;
  bool after = false;
  // When the handler throws, Guarded returns false, the statement after the throw never runs, and
  // the recorder gets exactly the fault's message. A handler that returns normally gives true and
  // adds nothing.
  EXPECT_FALSE(Guarded(nullptr, [&] {
    throw MathFault(kInvalidOperation);
    after = true;
  }));
  EXPECT_FALSE(after);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{kInvalidOperation});
  EXPECT_TRUE(Guarded(nullptr, [] {}));
  EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST(FigureBox, AFailingPaintKeepsItsMessageWithoutABox) {
  testing::FaultRecorder recorder;
  FigureBox box(nullptr, "figureBox", colors::BtnFace);
  box.resize(100, 100);
  // The drawer throws during painting. The box keeps the message in LastFault, and none of it
  // reaches the recorder, unlike a throw under Guarded.
  box.SetDrawer([](Canvas&) { throw ConversionFault("'' não é um número válido."); });
  box.show();
  // The window must be exposed before repaint so the paint really happens; PaintCount then
  // confirms it ran at least once.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.repaint();
  EXPECT_GE(box.PaintCount(), 1);
  EXPECT_EQ(box.LastFault(), "'' não é um número válido.");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(FitCheck, FindsTheLabelAndTheBoxThatCutTheirText) {
  QWidget window;
  QLabel* label = MakeLabel(&window, "captionLabel", QStringLiteral("Tensões Principais"));
  // 30 pixels is too narrow for the caption, and 40 pixels too narrow for the eleven characters.
  // The 200-pixel box shows the same text whole and stays out of the list. Entries read
  // "objectName: 'text'".
  label->setGeometry(0, 0, 30, 20);
  QLineEdit* box = MakeEdit(&window, "valueBox", 4);
  box->setGeometry(0, 30, 40, 22);
  box->setText(QStringLiteral("-471680.000"));
  QLineEdit* roomy = MakeEdit(&window, "roomyBox", 4);
  roomy->setGeometry(0, 60, 200, 22);
  roomy->setText(QStringLiteral("-471680.000"));
  window.show();
  const std::vector<std::string> cut = testing::TextsThatDoNotFit(&window);
  EXPECT_EQ(cut, (std::vector<std::string>{"captionLabel: 'Tensões Principais'",
                                           "valueBox: '-471680.000'"}));
  // After adjustSize, and a minimum width from EditWidthFor, both widgets fit and the list is
  // empty.
  label->adjustSize();
  box->setMinimumWidth(EditWidthFor(box, box->text()));
  box->adjustSize();
  EXPECT_TRUE(testing::TextsThatDoNotFit(&window).empty());
}

TEST(ResultBox, ALayoutGrowsItWithItsText) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  // With SetFixedSize the layout sizes the window to its children's size hints, so each sample
  // fits only if the box's hint grows with its text. Settle lets each resize take effect before
  // checking.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* box = new ResultBox(&window, "resultBox", 6);
  layout->addWidget(box);
  window.show();
  testing::Settle();
  const int narrow = box->width();
  for (const char* text : {"1.000E+20", "-999999999999999999.999", "0.000"}) {
    box->setText(QString::fromLatin1(text));
    testing::Settle();
    EXPECT_TRUE(testing::TextsThatDoNotFit(&window).empty()) << text;
  }
  // The starting width is narrower than the longest sample needs, so it was growth, not a wide
  // start, that made every text fit.
  EXPECT_LT(narrow, EditWidthFor(box, QStringLiteral("-999999999999999999.999")));
}

TEST(WriteResults, EmptiesTheBoxesOfKeysNotReached) {
  QWidget window;
  QLineEdit* first = MakeEdit(&window, "firstBox");
  QLineEdit* second = MakeEdit(&window, "secondBox");
  second->setText(QStringLiteral("old"));
  // Each key's box gets its value. A box whose key is absent from the results is emptied, so "old"
  // does not survive.
  WriteResults({{"a", "1.000"}}, {{"a", first}, {"b", second}});
  EXPECT_EQ(first->text(), QStringLiteral("1.000"));
  EXPECT_EQ(second->text(), QString());
}

TEST(SavePng, AFailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("figure.png"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(SavePng(image, path.toStdString()));
  EXPECT_EQ(QImage(path).pixelColor(1, 1), QColor(Qt::red));
  // Writing an empty QImage fails and leaves the red file in place. A path inside a missing folder
  // also returns false.
  EXPECT_FALSE(SavePng(QImage(), path.toStdString()));  // nothing to write
  EXPECT_EQ(QImage(path).pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(SavePng(image, dir.filePath(QStringLiteral("no/such/folder.png")).toStdString()));
  // The failure message quotes the file name, and is in Portuguese here.
  EXPECT_EQ(CannotWritePicture("a.png"), "Não foi possível gravar a figura em 'a.png'.");
}

}  // namespace
}  // namespace resmat

namespace resmat {
namespace {

using testing::PngProblem;
using testing::SvgProblem;

// Two lines through (10, 10), (50, 10) and (50, 30), and a word under them.
void DrawLineAndWord(Canvas& c) {
  // Red pen for the two lines, then blue font colour for the word below them at y = 40.
  c.SetPenColor(colors::Red);
  c.MoveTo(10, 10);
  c.LineTo(50, 10);
  c.LineTo(50, 30);
  c.SetFontColor(colors::Blue);
  c.TextOut(10, 40, "Sigma");
}

// The smallest rectangle holding every pixel that is not white.
QRect Drawn(const QImage& image) {
  // The rectangle starts null, and each non-white pixel is united in as a 1 by 1 square. An
  // all-white image gives an empty rectangle, which is why the test asserts it is not empty before
  // comparing.
  QRect drawn;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

std::string Slurp(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as "(unreadable)", so a failed search prints that marker.
  if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
  return file.readAll().toStdString();
}

// The scale multiplies the 80 by 60 figure: scale 1 gives 80 by 60, scale 2 gives 160 by 120,
// scale 4 gives 320 by 240. The upper-case ".PNG" and the bare name are both written as PNG.
TEST(SaveFigure, APngIsTheFigureAtTheChosenScale) {
  QTemporaryDir dir;
  const QString one = dir.filePath(QStringLiteral("one.png"));
  const QString two = dir.filePath(QStringLiteral("two.PNG"));
  const QString none = dir.filePath(QStringLiteral("none"));  // no suffix: PNG
  ASSERT_TRUE(SaveFigure(one.toStdString(), {80, 60}, 1, colors::White, DrawLineAndWord));
  ASSERT_TRUE(SaveFigure(two.toStdString(), {80, 60}, 2, colors::White, DrawLineAndWord));
  ASSERT_TRUE(SaveFigure(none.toStdString(), {80, 60}, 4, colors::White, DrawLineAndWord));
  EXPECT_EQ(PngProblem(one.toStdString(), {80, 60}), "");
  EXPECT_EQ(PngProblem(two.toStdString(), {160, 120}), "");
  EXPECT_EQ(PngProblem(none.toStdString(), {320, 240}), "");
  // The same drawing, twice as large: not the small one in a corner.
  const QRect small = Drawn(QImage(one)), large = Drawn(QImage(two));
  ASSERT_FALSE(small.isEmpty());
  // Doubled edges may be off by 2 pixels at left and top and by 3 at right and bottom, room for
  // the pen and text scaling with the figure.
  EXPECT_NEAR(large.left(), 2 * small.left(), 2);
  EXPECT_NEAR(large.top(), 2 * small.top(), 2);
  EXPECT_NEAR(large.right(), 2 * small.right(), 3);
  EXPECT_NEAR(large.bottom(), 2 * small.bottom(), 3);
  // (30, 10) lies on the horizontal red line at scale 1, and the same point is (60, 20) at scale
  // 2.
  EXPECT_EQ(QImage(one).pixelColor(30, 10), QColor(Qt::red));
  EXPECT_EQ(QImage(two).pixelColor(60, 20), QColor(Qt::red));
}

TEST(SaveFigure, AnSvgIsTheSameDrawingInLinesAndTexts) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("figure.Svg"));
  // A mixed-case ".Svg" still selects SVG.
  EXPECT_EQ(FigureFormatOf(path.toStdString()), FigureFormat::Svg);
  ASSERT_TRUE(SaveFigure(path.toStdString(), {80, 60}, 2, colors::White, DrawLineAndWord));
  EXPECT_EQ(SvgProblem(path.toStdString()), "");
  const std::string svg = Slurp(path);
  EXPECT_NE(svg.find(">Sigma<"), std::string::npos) << svg;
  // The viewBox is the 80 by 60 figure times scale 2, the title is the file's base name, and the
  // word is kept as text.
  EXPECT_NE(svg.find("viewBox=\"0 0 160 120\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>figure</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("#ff0000"), std::string::npos) << svg;  // the red line
}

// A name the dialog returns keeps ".png" or ".svg" in any case; any other
// gets the chosen format's suffix, and the file then holds what it says.
TEST(SaveFigure, TheFileNameSaysWhatItHolds) {
  using enum FigureFormat;
  struct Case {
    const char* typed;
    FigureFormat chosen;
    const char* written;
    FigureFormat holds;
  };
  // "fig.jpg" with PNG chosen gives "fig.jpg.png", because only a trailing .png or .svg counts.
  // The dot in "exercise v1.2" and the one in the folder "a.b" are not suffixes either. A typed
  // ".png" is kept even when SVG was chosen, and the file holds PNG.
  for (const Case& c : {Case{"fig.png", Svg, "fig.png", Png}, Case{"fig.SVG", Png, "fig.SVG", Svg},
                        Case{"fig", Png, "fig.png", Png}, Case{"fig", Svg, "fig.svg", Svg},
                        Case{"fig.jpg", Png, "fig.jpg.png", Png},
                        Case{"exercise v1.2", Svg, "exercise v1.2.svg", Svg},
                        Case{"/tmp/a.b/fig", Png, "/tmp/a.b/fig.png", Png}}) {
    const std::string written = FigureFileName(c.typed, c.chosen);
    EXPECT_EQ(written, c.written) << c.typed;
    EXPECT_EQ(FigureFormatOf(written), c.holds) << c.typed;
  }
}

// A fault inside the figure is written into it, as on screen, and the file
// is still written.
TEST(SaveFigure, AFaultOfTheFigureIsKept) {
  QTemporaryDir dir;
  std::string fault;
  const QString path = dir.filePath(QStringLiteral("fault.svg"));
  // The last argument receives the fault's message. SaveFigure still returns true, and the SVG
  // contains a text element.
  EXPECT_TRUE(SaveFigure(
      path.toStdString(), {200, 60}, 1, colors::White,
      [](Canvas&) { throw MathFault(kDivisionByZero); }, &fault));
  EXPECT_EQ(fault, kDivisionByZero);
  EXPECT_NE(Slurp(path).find("<text"), std::string::npos);
}

class FigureSaverButton : public ::testing::Test {
 protected:
  // The figure is fixed at 90 by 70. SetAvailable(true) enables the button, and the window is
  // shown before any test runs.
  FigureSaverButton() {
    figure = new FigureBox(&window, "figure", colors::White);
    figure->SetDrawer(DrawLineAndWord);
    figure->setFixedSize(90, 70);
    saver = new FigureSaver(figure, &window);
    saver->SetAvailable(true);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(figure);
    layout->addWidget(saver->Button());
    window.show();
  }
  QWidget window;
  FigureBox* figure;
  FigureSaver* saver;
  QTemporaryDir dir;
};

// The chooser starts from a sensible name, then from the last one chosen;
// the file has the figure's size times the chosen scale.
TEST_F(FigureSaverButton, SavesWhatTheChooserChose) {
  EXPECT_EQ(saver->Button()->objectName(), "saveFigureButton");
  EXPECT_EQ(saver->Button()->text(), QString::fromUtf8("Salvar figura…"));
  const std::string path = dir.filePath(QStringLiteral("chosen.png")).toStdString();
  std::vector<std::string> suggested;
  // The chooser stands in for the dialog: it gets the parent window and a starting name, and
  // returns the path and scale 2. The saved PNG must be 90 by 70 times 2, which is 180 by 140.
  saver->SetChooser([&](QWidget* parent, const std::string& start) {
    EXPECT_EQ(parent, &window);
    suggested.push_back(start);
    return FigureChoice{path, 2};
  });
  testing::FaultRecorder faults;
  testing::Click(&window, "saveFigureButton");
  EXPECT_EQ(PngProblem(path, {180, 140}), "");
  // A direct call asks the chooser again. The starting names recorded are "figura.png" first, then
  // the path chosen the time before.
  EXPECT_TRUE(saver->onSaveFigure());
  EXPECT_EQ(suggested, (std::vector<std::string>{"figura.png", path}));
  EXPECT_TRUE(faults.messages.empty());

  // Cancelled: nothing written, nothing said.
  saver->SetChooser([](QWidget*, const std::string&) { return FigureChoice{}; });
  EXPECT_FALSE(saver->onSaveFigure());
  EXPECT_TRUE(faults.messages.empty());
}

// Until its box shows a figure the button is disabled, and saving asks for
// no file and writes none.
TEST_F(FigureSaverButton, NothingToSaveUntilThereIsAFigure) {
  // A new saver on the same figure starts unavailable. Its button is disabled, and onSaveFigure
  // returns false without calling the chooser. Setting it available enables the button and lets
  // one save ask once.
  FigureSaver fresh(figure, &window);
  EXPECT_FALSE(fresh.Button()->isEnabled());
  int asked = 0;
  const std::string path = dir.filePath(QStringLiteral("none.png")).toStdString();
  fresh.SetChooser([&](QWidget*, const std::string&) {
    ++asked;
    return FigureChoice{path, 1};
  });
  EXPECT_FALSE(fresh.onSaveFigure());
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  fresh.SetAvailable(true);
  EXPECT_TRUE(fresh.Button()->isEnabled());
  EXPECT_TRUE(fresh.onSaveFigure());
  EXPECT_EQ(asked, 1);
  fresh.SetAvailable(false);
  EXPECT_FALSE(fresh.Button()->isEnabled());
}

// A place where nothing can be written gets the message naming the file, and
// a file that was there stays byte for byte.
TEST_F(FigureSaverButton, AFailedSaveKeepsTheOldFileAndSaysSo) {
  // old.png is an ordinary file, so the first two paths below name a file as their folder.
  const QString old = dir.filePath(QStringLiteral("old.png"));
  {
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the old picture");
  }
  // A name whose folder is a file; then the old file itself under a name so
  // long that no temporary file can stand beside it (root or not).
  const QString longName = dir.filePath(QString(250, QLatin1Char('f')) + QStringLiteral(".svg"));
  {
    QFile file(longName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the old drawing");
  }
  // Each of the four paths must fail with exactly one message naming that path.
  for (const QString& path :
       {old + QStringLiteral("/figure.png"), old + QStringLiteral("/figure.svg"), longName,
        dir.filePath(QStringLiteral("no/such/folder.svg"))}) {
    testing::FaultRecorder faults;
    EXPECT_FALSE(testing::SaveFigureAs(saver, path.toStdString())) << path.toStdString();
    EXPECT_EQ(faults.messages, std::vector<std::string>{CannotWritePicture(path.toStdString())});
  }
  EXPECT_EQ(Slurp(old), "the old picture");
  EXPECT_EQ(Slurp(longName), "the old drawing");
  // Exactly the two files made here remain, so no failed attempt left a file behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

TEST(CopiedText, EachLineIsThreeFieldsWithoutTabsInside) {
  // Tabs, newlines and carriage returns inside a field become spaces: "a\tb" becomes "a b", and
  // "x\ty\r" becomes "x y ". Each row ends in a newline, and no rows give an empty string.
  EXPECT_EQ(CopiedText({{"sigma1", "Sigma 1", "176.800"},
                        {"a\tb", "two\nlines", "x\ty\r"},
                        {"empty", "Vazio", ""}}),
            QString::fromUtf8("sigma1\tSigma 1\t176.800\na b\ttwo lines\tx y \nempty\tVazio\t\n"));
  EXPECT_EQ(CopiedText({}), QString());
}

class CopierWindow : public ::testing::Test {
 protected:
  CopierWindow() {
    // The caption is written with spaces and an ampersand, but the expected row shows "Resultado",
    // so neither is copied. The "in" row has no label and copies an empty middle field.
    caption = MakeLabel(&window, "resultLabel", QStringLiteral(" &Resultado "));
    input = MakeEdit(&window, "inputBox");
    result = new ResultBox(&window, "resultBox");
    result->setReadOnly(true);
    // The lambda is called at each copy, so the rows carry the boxes' text at that moment.
    copier = new ResultCopier(&window, [this] {
      return BoxLines({{"in", nullptr, input}, {"out", caption, result}});
    });
    auto* layout = new QHBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{caption, input, result, copier->Button()})
      layout->addWidget(w);
    input->setText(QStringLiteral("12.5"));
    result->setText(QStringLiteral("1.250E+01"));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  QLabel* caption;
  QLineEdit* input;
  ResultBox* result;
  ResultCopier* copier;
};

// These are the rows as ClipboardRows parses them: key, caption, value.
const std::vector<testing::CopiedRow> kCopierRows = {{"in", "", "12.5"},
                                                     {"out", "Resultado", "1.250E+01"}};

TEST_F(CopierWindow, TheButtonAndCtrlCCopyEveryLine) {
  EXPECT_EQ(copier->Button()->text(), QStringLiteral("Copiar resultados"));
  // The clipboard is reset before each copy so that a copy from an earlier step cannot pass. The
  // button, and Ctrl+C in the input box, the read-only result box and the button, must each copy
  // both rows.
  testing::ResetClipboard();
  testing::Click(&window, "copyResultsButton");
  EXPECT_EQ(testing::ClipboardRows(), kCopierRows);
  for (QWidget* w : std::initializer_list<QWidget*>{input, result, copier->Button()}) {
    testing::ResetClipboard();
    testing::PressCopy(w);
    EXPECT_EQ(testing::ClipboardRows(), kCopierRows) << w->objectName().toStdString();
  }
}

// Text selected in a box is what Ctrl+C copies there; in another window the
// copier stays out of the way.
TEST_F(CopierWindow, ASelectionIsCopiedAsItIs) {
  // With a selection, Ctrl+C copies only that text: characters 0 to 2 of "12.5" give "12", and
  // three characters from position 2 of "1.250E+01" give "250".
  input->setSelection(0, 2);
  testing::PressCopy(input);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
  result->setSelection(2, 3);
  testing::PressCopy(result);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("250"));

  QWidget other;
  QLineEdit* box = MakeEdit(&other, "otherBox");
  box->setText(QStringLiteral("outro"));
  other.show();
  testing::ResetClipboard();
  testing::PressCopy(box);
  // The expected text is neither the box's "outro" nor the copier's rows, so Ctrl+C in a window
  // without a copier copied neither.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("(nothing copied)"));
}

}  // namespace
}  // namespace resmat
