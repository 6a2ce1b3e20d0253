// thinwall in English: every text of the window, of its drawing and of the
// "Arquivo" message is English and shows whole in both languages, the
// messages of the calculation, of the data file and of the command line are
// English, and the command line's keys and numbers do not change with the
// language.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/core/recording_canvas.h"
#include "common/qt/app.h"
#include "tests/gui/gui_support.h"
#include "thinwall/ui/main_window.h"

namespace thinwall {
namespace {

using resmat::Language;
using resmat::testing::Click;
using resmat::testing::DifferentPixels;
using resmat::testing::ExpectTranslated;
using resmat::testing::FaultRecorder;
using resmat::testing::Find;
using resmat::testing::HasPortugueseLetters;
using resmat::testing::ProgramRun;
using resmat::testing::RunBuiltProgram;
using resmat::testing::Settle;
using resmat::testing::TextsThatDoNotFit;
using resmat::testing::Type;
using resmat::testing::UserLanguage;
using resmat::testing::VisibleTexts;
using Texts = resmat::testing::WidgetTexts;

std::string Data(const std::string& name) { return std::string(THINWALL_TEST_DATA) + "/" + name; }

// The texts the drawing area shows, under `prefix` and their order.
void AddPictureTexts(Texts& texts, const std::string& prefix, const MainWindow& window) {
  int i = 0;
  for (const resmat::DrawOp& op : window.Picture().OfKind(resmat::OpKind::Text))
    texts[prefix + " text " + std::to_string(++i)] = QString::fromStdString(op.text);
}

// Everything the window shows in the language in use: the window as it
// opens, after "Abrir" and "Calcular" on the example data file in each view
// and during the animation, and the "Arquivo" message.
Texts AllTexts() {
  MainWindow window;
  window.show();
  Settle();
  Texts all = VisibleTexts(&window);
  AddPictureTexts(all, "no section", window);
  Find<QLineEdit>(&window, "fileNameBox")->setText(QString::fromStdString(Data("example.txt")));
  EXPECT_TRUE(window.onOpenFile());
  EXPECT_TRUE(window.onCalculate());
  Settle();
  all.merge(VisibleTexts(&window));
  for (const auto& [view, name] : {std::pair{SectionView::Section, "section"},
                                   {SectionView::ShearFlow, "shear"},
                                   {SectionView::Sectorial, "omega"}}) {
    window.ShowView(view);
    Settle();
    AddPictureTexts(all, name, window);
  }
  EXPECT_TRUE(window.onAnimate());
  AddPictureTexts(all, "animation", window);
  window.onReturn();
  all.merge(VisibleTexts(window.FileNameMessage()));
  return all;
}

// Texts that read the same in both languages: numbers, the names of the
// results and of the table's columns, axes and the centroid.
bool IsSymbol(const QString& text) {
  static const QRegularExpression symbol(QStringLiteral(
      "^(-?[0-9]+([.][0-9]+)?|[XYyz12]|[XY][ifo]|e|pos\\.|Tf\\(V[yz]\\)|T\\(tor\\)|V[xyz]|"
      "Coord\\. +[XY]|YG|XG|I[yz]|Iyz|It|imin|Mt|I[12]|α|Cw|e[yz]|ω|τmax|C\\.G\\.|OK|…)$"));
  return symbol.match(text).hasMatch();
}

class ThinwallEnglish : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::UseLanguage(Language::English);
  }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

TEST_F(ThinwallEnglish, NoPortugueseTextIsLeft) {
  resmat::UseLanguage(Language::Portuguese);
  const Texts portuguese = AllTexts();
  resmat::UseLanguage(Language::English);
  const Texts english = AllTexts();

  // The check does look at the sentences: the words change.
  EXPECT_GT(ExpectTranslated(portuguese, english, IsSymbol), 30);
}

TEST_F(ThinwallEnglish, TitlesButtonsHeadingsAndViews) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), "Thin-walled sections");
  EXPECT_EQ(Find<QPushButton>(&window, "calculateButton")->text(), "C&alculate");
  EXPECT_EQ(Find<QPushButton>(&window, "animateButton")->text(), "Animation");
  EXPECT_EQ(Find<QPushButton>(&window, "returnButton")->text(), "&Return");
  EXPECT_EQ(Find<QPushButton>(&window, "closeButton")->text(), "&Close");
  EXPECT_EQ(Find<QPushButton>(&window, "openButton")->text(), "Open");
  EXPECT_EQ(Find<QPushButton>(&window, "saveButton")->text(), "Save");
  EXPECT_EQ(Find<QPushButton>(&window, "chooseFileButton")->toolTip(), "Choose the file");
  EXPECT_EQ(Find<QLabel>(&window, "segmentCountLabel")->text(), "Number of segments ");
  EXPECT_EQ(Find<QLabel>(&window, "areaLabel")->text(), "Area");
  EXPECT_EQ(Find<QLabel>(&window, "shearCentreLabel")->text(),
            "S.C. from the C.G.: ey along axis z, ez along axis y");
  auto* views = Find<QComboBox>(&window, "viewSelector");
  ASSERT_EQ(views->count(), 3);
  EXPECT_EQ(views->itemText(0), "Section");
  EXPECT_EQ(views->itemText(1), "Shear stresses");
  EXPECT_EQ(views->itemText(2), "Sectorial area ω");
  auto* segments = Find<QTableWidget>(&window, "segmentTable");
  QStringList headings;
  for (int c = 0; c < segments->columnCount(); ++c)
    headings << segments->horizontalHeaderItem(c)->text();
  EXPECT_EQ(headings, QStringList({"Segment", "start", "end", "Xi", "Yi", "Xf", "Yf", "pos.", "Xo",
                                   "Yo", "type", "e"}));
  // The drawing area before a calculation.
  std::vector<std::string> sentence;
  for (const resmat::DrawOp& op : window.Picture().OfKind(resmat::OpKind::Text))
    sentence.push_back(op.text);
  EXPECT_EQ(sentence, (std::vector<std::string>{"No section calculated.",
                                                "Fill in the table and press \"Calculate\"."}));

  ASSERT_TRUE(window.onCalculate());
  EXPECT_EQ(Find<QTableWidget>(&window, "stressTable")->horizontalHeaderItem(0)->text(), "Point");
  auto* maxima = Find<QTableWidget>(&window, "maximaTable");
  EXPECT_EQ(maxima->horizontalHeaderItem(0)->text(), "Segment");
  EXPECT_EQ(maxima->horizontalHeaderItem(2)->text(), "position");

  FileNameDialog* message = window.FileNameMessage();
  EXPECT_EQ(message->windowTitle(), "File");
  EXPECT_EQ(Find<QLabel>(message, "messageLabel")->text(), "Wrong Name");
}

TEST_F(ThinwallEnglish, ABadCellIsNamedByItsEnglishRowAndColumn) {
  MainWindow window;
  window.show();
  window.SetSegmentCell(3, 2, "abc");
  FaultRecorder recorder;
  Click(&window, "calculateButton");
  EXPECT_EQ(recorder.messages, std::vector<std::string>{
                                   "Row 2 of the table, column Xi: 'abc' is not a valid number."});
}

TEST_F(ThinwallEnglish, ARefusedSectionSaysWhyInEnglish) {
  MainWindow window;
  window.show();
  window.SetSegmentCell(11, 1, "0");
  FaultRecorder recorder;
  Click(&window, "calculateButton");
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{
                "Segment 1 has zero thickness: the thickness must be a positive number."});
}

TEST_F(ThinwallEnglish, ABadDataFileIsNamedByItsEnglishLine) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("bad.txt").toStdString();
  std::ofstream(path) << "two\n";
  MainWindow window;
  window.show();
  Type(&window, "fileNameBox", path);
  FaultRecorder recorder;
  Click(&window, "openButton");
  EXPECT_EQ(recorder.messages,
            std::vector<std::string>{"Line 1 of the file: 'two' is not a valid integer."});
  // The table stays as it was.
  EXPECT_EQ(window.SegmentCell(0, 2), "2");
}

// Every text shows whole in each language (and, as ".at2x", at twice the
// pixel ratio): the window as it opens, after "Calcular" on the example and
// on a section of 25 segments, during the animation, and the "Arquivo"
// message.
class ThinwallBothLanguagesWholeText : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    resmat::UseLanguage(GetParam());
  }
  void TearDown() override { resmat::UseLanguage(Language::Portuguese); }
};

// The results "Calcular" writes can widen the panel once the layout runs,
// with the window's size unchanged (in English the channel's did): the still
// drawing is made again to end where the panel now starts.
TEST_P(ThinwallBothLanguagesWholeText, TheStillDrawingEndsWhereTheResultsPanelStarts) {
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const char* file : {"channel.txt", "example.txt", "zigzag_25.txt"}) {
    Type(&window, "fileNameBox", Data(file));
    Click(&window, "openButton");
    Click(&window, "calculateButton");
    Settle();
    resmat::Point topLeft, bottomRight;
    ASSERT_TRUE(window.Picture().Bounds(topLeft, bottomRight)) << file;
    const int panel = Find<QWidget>(&window, "resultsPanel")->geometry().left() -
                      Find<QWidget>(&window, "drawingArea")->geometry().left();
    EXPECT_LE(bottomRight.x, panel) << file;
    window.onReturn();
  }
}

TEST_P(ThinwallBothLanguagesWholeText, EveryTextShowsWhole) {
  MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(TextsThatDoNotFit(&window), std::vector<std::string>{}) << "at start";
  for (const char* file : {"example.txt", "zigzag_25.txt"}) {
    Type(&window, "fileNameBox", Data(file));
    Click(&window, "openButton");
    // The box holds the whole path as typed; it scrolls as any box does.
    Type(&window, "fileNameBox", file);
    Click(&window, "calculateButton");
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(&window), std::vector<std::string>{}) << file;
    window.onReturn();
    Settle();
    EXPECT_EQ(TextsThatDoNotFit(&window), std::vector<std::string>{}) << file << ", panels back";
  }
  Click(&window, "animateButton");
  Settle();
  EXPECT_EQ(TextsThatDoNotFit(&window), std::vector<std::string>{}) << "animation";
  window.onReturn();

  FileNameDialog* message = window.FileNameMessage();
  message->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(message));
  EXPECT_EQ(TextsThatDoNotFit(message), std::vector<std::string>{});
  message->accept();
}

INSTANTIATE_TEST_SUITE_P(Languages, ThinwallBothLanguagesWholeText,
                         ::testing::Values(Language::Portuguese, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "english" : "portuguese";
                         });

ProgramRun Thinwall(const QStringList& args, const std::map<QString, QString>& environment = {},
                    const QByteArray& input = {}) {
  return RunBuiltProgram("thinwall", args, environment, input);
}

// The example with "dez" for the second segment's Xi, line 9 of the file.
class BadFile {
 public:
  BadFile() {
    std::ifstream in(Data("example.txt"));
    std::ofstream out(path_.toStdString());
    int line = 0;
    for (std::string text; std::getline(in, text);) out << (++line == 9 ? "dez" : text) << '\n';
  }
  QString Path() const { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_ = dir_.filePath("bad.txt");
};

TEST(ThinwallEnglishCommandLine, LangEnPrintsTheEnglishMessage) {
  const BadFile bad;
  const ProgramRun r = Thinwall({"--lang", "en", "--calc", bad.Path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Line 9 of the file (Xi of segment 2): 'dez' is not a valid number.\n");
  const ProgramRun portuguese = Thinwall({"--calc", bad.Path()});
  EXPECT_EQ(portuguese.err, "Linha 9 do arquivo (Xi do trecho 2): 'dez' não é um número válido.\n");
}

TEST(ThinwallEnglishCommandLine, EnglishUserEnvironmentPicksEnglish) {
  const ProgramRun r = Thinwall({"--calc", "absent.txt"}, UserLanguage("en_GB.UTF-8"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "File not found: absent.txt\n");
  const ProgramRun pt =
      Thinwall({"--lang", "pt", "--calc", "absent.txt"}, UserLanguage("en_GB.UTF-8"));
  EXPECT_EQ(pt.err, "Arquivo não encontrado: absent.txt\n");
}

TEST(ThinwallEnglishCommandLine, UsageIsEnglish) {
  const ProgramRun usage = Thinwall({"--lang", "en", "--calc"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_EQ(usage.err.rfind("--calc expects a file name.\nusage: thinwall --calc FILE [--steps] "
                            "[--memorial REPORT] [--png PICTURE",
                            0),
            0u)
      << usage.err;
  EXPECT_FALSE(HasPortugueseLetters(QString::fromStdString(usage.err))) << usage.err;
  const ProgramRun batch = Thinwall({"--lang", "en", "--batch", "extra"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(batch.err,
            "Unexpected argument: extra.\n" + usage.err.substr(usage.err.find('\n') + 1));
}

// The keys and the numbers of --calc and --batch, byte for byte, whatever the
// language; a calculation that stops prints the same finished groups.
TEST(ThinwallEnglishCommandLine, KeysAndNumbersAreTheSameInEnglish) {
  const BadFile bad;
  for (const QString& file :
       {QString::fromStdString(Data("example.txt")), QString::fromStdString(Data("channel.txt")),
        QString::fromStdString(Data("thickness_negative.txt")), bad.Path()}) {
    const ProgramRun portuguese = Thinwall({"--calc", file});
    const ProgramRun english = Thinwall({"--lang", "en", "--calc", file});
    EXPECT_EQ(english.status, portuguese.status) << file.toStdString();
    EXPECT_EQ(english.out, portuguese.out) << file.toStdString();
  }
  const ProgramRun example =
      Thinwall({"--lang", "en", "--calc", QString::fromStdString(Data("example.txt"))});
  EXPECT_EQ(example.status, 0);
  EXPECT_NE(example.out.find("Cw\t3737.730\n"), std::string::npos) << example.out;

  const QByteArray files =
      QByteArray::fromStdString(Data("example.txt") + "\n" + Data("channel.txt") + "\n");
  const ProgramRun portuguese = Thinwall({"--batch"}, {}, files);
  const ProgramRun english = Thinwall({"--lang", "en", "--batch"}, {}, files);
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(english.out.rfind("file,area,", 0), 0u) << english.out;
  EXPECT_EQ(english.out, portuguese.out);
}

QImage OpeningPicture(Language language) {
  resmat::UseLanguage(language);
  MainWindow window;
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QImage picture = window.grab().toImage();
  resmat::UseLanguage(Language::Portuguese);
  return picture;
}

TEST(ThinwallEnglishCommandLine, LangEnAloneOpensTheEnglishWindow) {
  QTemporaryDir dir;
  const QString png = dir.filePath("window.png");
  const ProgramRun r = Thinwall({"--lang", "en", "--window-png", png});
  EXPECT_EQ(r.status, 0) << r.err;
  const QImage shot(png);
  const QImage english = OpeningPicture(Language::English);
  const QImage portuguese = OpeningPicture(Language::Portuguese);
  ASSERT_EQ(shot.size(), english.size());
  // The words differ in thousands of pixels (and the window's width with
  // them); the same window, in none or nearly none.
  const QRect common = QRect(QPoint(0, 0), shot.size().boundedTo(portuguese.size()));
  const int fromPortuguese = DifferentPixels(shot.copy(common), portuguese.copy(common));
  EXPECT_GT(fromPortuguese, 1000);
  EXPECT_LT(DifferentPixels(shot, english), fromPortuguese / 20);
}

}  // namespace
}  // namespace thinwall
