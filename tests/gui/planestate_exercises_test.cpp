// "Exercícios…" of planestate's calculators filled in as a teacher would:
// the six files written, the variants on the chosen grids with the
// calculator's own answers; every bad choice named by the field the dialog
// shows, with nothing written and nothing typed lost; the documents in
// another language than the window's, the window's left as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "common/qt/app.h"
#include "common/qt/exercise_dialog.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/ui/calculator_window.h"
#include "planestate/ui/gauge_window.h"
#include "planestate/ui/opening_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"
#include "tests/gui/gui_support.h"

namespace planestate {
namespace {

namespace fs = std::filesystem;
using resmat::ExerciseDialog;
using resmat::testing::Click;
using resmat::testing::Find;
using resmat::testing::Settle;
using resmat::testing::Type;

const std::vector<std::string> kSixFiles = {"key.html",   "key.pdf",   "moodle.xml",
                                            "sheet.html", "sheet.pdf", "variants.csv"};

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    rows.push_back(resmat::exercises::SplitList(line));
  return rows;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class ExerciseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    opening.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
  }
  void TearDown() override {
    resmat::SetDecimalSeparator('.');
    resmat::SetLanguage(resmat::Language::Portuguese);
  }

  CalculatorWindow* OpenUsual() {
    Click(&opening, "startPlaneStateButton");
    Settle();
    return opening.PlaneState();
  }
  ExerciseDialog* OpenDialog(CalculatorWindow* window) {
    Click(window, "exercisesButton");
    Settle();
    ExerciseDialog* dialog = window->Exercises();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    return dialog;
  }
  static void Vary(ExerciseDialog* dialog, const std::string& key, const QString& grid) {
    dialog->VaryCheck(key)->setChecked(true);
    dialog->GridEdit(key)->setText(grid);
  }
  fs::path Folder(const std::string& name) const {
    return fs::path(dir.path().toStdString()) / name;
  }

  QTemporaryDir dir;
  OpeningWindow opening;
};

// The usual calculator with the user's decimal comma in its boxes: the
// inputs kept are the boxes' values, the varied ones lie on their grids,
// no two variants alike, and each answer is the calculator's for its row.
TEST_F(ExerciseDialogTest, WritesTheSixFilesWithTheChosenGridsAndTheCalculatorsAnswers) {
  resmat::SetDecimalSeparator(',');
  CalculatorWindow* window = OpenUsual();
  window->TypeInputs({"80", "-40,5", "30", "22,5", "200000", "0,3"});
  ExerciseDialog* dialog = OpenDialog(window);
  Vary(dialog, "sigmax", "-100:100:50");
  Vary(dialog, "tauxz", "10,20,30");
  for (const char* key : {"sigma1", "sigma2", "taumax", "epsx"}) ASSERT_TRUE(dialog->Ask(key));
  dialog->CountBox()->setValue(12);
  dialog->SeedEdit()->setText("3");
  const fs::path folder = Folder("set");
  dialog->FolderEdit()->setText(QString::fromStdString(folder.string()));

  ASSERT_TRUE(dialog->Generate()) << dialog->Message().toStdString();
  EXPECT_EQ(FilesIn(folder), std::set<std::string>(kSixFiles.begin(), kSixFiles.end()));
  for (const std::string& name : kSixFiles) {
    EXPECT_GT(fs::file_size(folder / name), 100u) << name;
    EXPECT_TRUE(dialog->Message().contains(QString::fromStdString(name))) << name;
  }
  EXPECT_TRUE(dialog->Message().contains(QStringLiteral("12 variantes")));
  EXPECT_TRUE(dialog->Message().contains(QString::fromStdString(folder.string())));
  // The user's separator is back once the set is made.
  EXPECT_EQ(resmat::DecimalSeparator(), ',');

  const auto rows = CsvRows(ReadWhole(folder / "variants.csv"));
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"variant", "sigmax", "sigmaz", "tauxz", "teta", "E",
                                               "nu", "sigma1", "sigma2", "taumax", "epsx"}));
  const std::set<double> sigmaGrid = {-100, -50, 0, 50, 100}, tauGrid = {10, 20, 30};
  std::set<std::pair<double, double>> drawn;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& row = rows[r];
    ASSERT_EQ(row.size(), 11u);
    std::vector<double> values;
    for (std::size_t c = 1; c < row.size(); ++c)
      values.push_back(resmat::csv::ParseNumber(row[c]).value());
    EXPECT_TRUE(sigmaGrid.count(values[0])) << row[1];
    EXPECT_TRUE(tauGrid.count(values[2])) << row[3];
    EXPECT_EQ(values[1], -40.5);
    EXPECT_EQ(values[3], 22.5);
    EXPECT_EQ(values[4], 200000);
    EXPECT_EQ(values[5], 0.3);
    drawn.insert({values[0], values[2]});
    // The calculator's own answers for the row's inputs.
    const resmat::PointNumbers point;
    std::vector<std::string> texts(row.begin() + 1, row.begin() + 7);
    const Calculation expected = Calculate(Calculator::PlaneState, texts, {});
    for (const auto& [column, key] : {std::pair{6, "sigma1"}, std::pair{7, "sigma2"},
                                      std::pair{8, "taumax"}, std::pair{9, "epsx"}}) {
      const double want = expected.Value(key);
      EXPECT_NEAR(values[static_cast<std::size_t>(column)], want,
                  1e-9 * std::max(1.0, std::fabs(want)))
          << key << " of variant " << row[0];
    }
  }
  EXPECT_EQ(drawn.size(), 12u) << "a variant drawn twice";
}

// A bad choice: the message names the field as the dialog shows it (never
// the command line's option), the focus goes to that field, nothing is
// written and everything typed stays.
struct BadChoice {
  const char* name;
  std::function<void(ExerciseDialog*, CalculatorWindow*)> spoil;
  const char* field;    // what the message starts with
  const char* focused;  // the control that takes the focus
};

class BadChoices : public ExerciseDialogTest, public ::testing::WithParamInterface<BadChoice> {};

TEST_P(BadChoices, NameTheFieldWriteNothingAndKeepTheChoices) {
  CalculatorWindow* window = OpenUsual();
  ExerciseDialog* dialog = OpenDialog(window);
  Vary(dialog, "sigmax", "-100:100:10");
  Vary(dialog, "tauxz", "0:80:5");
  dialog->Ask("sigma1");
  dialog->Ask("teta1");
  dialog->CountBox()->setValue(8);
  dialog->ToleranceEdit()->setText("2%");
  dialog->TitleEdit()->setText("Lista 3");
  const fs::path folder = Folder("bad");
  dialog->FolderEdit()->setText(QString::fromStdString(folder.string()));
  GetParam().spoil(dialog, window);

  // What the teacher sees before "Gerar", to find it again after.
  const auto state = [&] {
    std::vector<QString> texts = {dialog->GridEdit("sigmax")->text(),
                                  dialog->GridEdit("tauxz")->text(),
                                  dialog->ToleranceEdit()->text(),
                                  dialog->SeedEdit()->text(),
                                  dialog->TitleEdit()->text(),
                                  dialog->FolderEdit()->text(),
                                  QString::number(dialog->CountBox()->value())};
    for (const std::string& key : dialog->InputKeys())
      texts.push_back(dialog->VaryCheck(key)->isChecked() ? "on" : "off");
    for (int i = 0; i < dialog->AskedList()->count(); ++i)
      texts.push_back(QString::number(dialog->AskedList()->item(i)->checkState()));
    return texts;
  };
  const auto before = state();

  EXPECT_FALSE(dialog->Generate());
  const QString message = dialog->Message();
  EXPECT_TRUE(message.startsWith(QString::fromUtf8(GetParam().field))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("--"))) << message.toStdString();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), GetParam().focused)
      << message.toStdString();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(state(), before);
  EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, BadChoices,
    ::testing::Values(
        BadChoice{"EmptyRange",
                  [](ExerciseDialog* d, CalculatorWindow*) {
                    d->GridEdit("sigmax")->setText("100:-100:10");
                  },
                  "Valores de SigmaX (sigmax): o intervalo", "grid_sigmax"},
        BadChoice{
            "GridThatIsNoGrid",
            [](ExerciseDialog* d, CalculatorWindow*) { d->GridEdit("tauxz")->setText("abc"); },
            "Valores de TauXZ (tauxz):", "grid_tauxz"},
        BadChoice{
            "GridWithADecimalComma",
            [](ExerciseDialog* d, CalculatorWindow*) { d->GridEdit("tauxz")->setText("0:8,5:1"); },
            "Valores de TauXZ (tauxz):", "grid_tauxz"},
        BadChoice{"GridLeftEmpty",
                  [](ExerciseDialog* d, CalculatorWindow*) { d->GridEdit("tauxz")->clear(); },
                  "Valores de TauXZ (tauxz):", "grid_tauxz"},
        BadChoice{"NothingAsked",
                  [](ExerciseDialog* d, CalculatorWindow*) {
                    d->Ask("sigma1", false);
                    d->Ask("teta1", false);
                  },
                  "Resultados pedidos:", "askedList"},
        BadChoice{"ZeroTolerance",
                  [](ExerciseDialog* d, CalculatorWindow*) { d->ToleranceEdit()->setText("0%"); },
                  "Tolerância:", "toleranceEdit"},
        BadChoice{"NegativeTolerance",
                  [](ExerciseDialog* d, CalculatorWindow*) { d->ToleranceEdit()->setText("-0.5"); },
                  "Tolerância:", "toleranceEdit"},
        BadChoice{"SeedThatIsNoNumber",
                  [](ExerciseDialog* d, CalculatorWindow*) { d->SeedEdit()->setText("sete"); },
                  "Semente:", "seedEdit"},
        BadChoice{"MoreVariantsThanTheGridsHold",
                  [](ExerciseDialog* d, CalculatorWindow*) {
                    d->GridEdit("sigmax")->setText("0,10");
                    d->GridEdit("tauxz")->setText("5,15");
                    d->CountBox()->setValue(5);
                  },
                  "Variantes: os dados que variam formam só 4 variantes", "countBox"},
        BadChoice{"NoFolder",
                  [](ExerciseDialog* d, CalculatorWindow*) { d->FolderEdit()->setText("  "); },
                  "Pasta:", "folderEdit"},
        BadChoice{"UnitWordWithAComma",
                  [](ExerciseDialog* d, CalculatorWindow*) {
                    d->findChild<QLineEdit*>("stressUnitEdit")->setText("N,mm");
                  },
                  "Unidade de tensão:", "stressUnitEdit"},
        // A kept input whose box the window would refuse: the dialog was
        // opened over it, so the typed text is the one it shows.
        BadChoice{"KeptInputThatIsNoNumber",
                  [](ExerciseDialog* d, CalculatorWindow* w) {
                    Type(w, "sigmaZBox", "4O");
                    d->SetCalculator(w->ExerciseSide());
                  },
                  "SigmaZ (sigmaz): o valor na janela, '4O'", "vary_sigmaz"},
        // No set has teta1 when the principal stresses are equal: the
        // maker's sentence, with the focus on the grid it names.
        BadChoice{"ImpossibleSet",
                  [](ExerciseDialog* d, CalculatorWindow* w) {
                    w->TypeInputs({"50", "50", "0", "0", "200000", "0.3"});
                    d->SetCalculator(w->ExerciseSide());
                    d->VaryCheck("sigmax")->setChecked(false);
                    d->GridEdit("tauxz")->setText("0");
                    d->CountBox()->setValue(1);
                  },
                  "Não há 1 variantes possíveis: teta1", "grid_tauxz"}),
    [](const ::testing::TestParamInfo<BadChoice>& info) { return std::string(info.param.name); });

// English documents from a Portuguese window: the sheet's default title in
// English, and the catalogue, the window and the dialog Portuguese after.
TEST_F(ExerciseDialogTest, EnglishDocumentsLeaveThePortugueseWindowAsItWas) {
  CalculatorWindow* window = OpenUsual();
  ExerciseDialog* dialog = OpenDialog(window);
  EXPECT_EQ(dialog->LanguageBox()->currentText(), QStringLiteral("Português"));
  Vary(dialog, "sigmax", "-100:100:20");
  dialog->Ask("sigma1");
  dialog->CountBox()->setValue(3);
  dialog->SetDocumentLanguage(resmat::Language::English);
  const fs::path folder = Folder("english");
  dialog->FolderEdit()->setText(QString::fromStdString(folder.string()));
  ASSERT_TRUE(dialog->Generate()) << dialog->Message().toStdString();

  const std::string sheet = ReadWhole(folder / "sheet.html");
  EXPECT_NE(sheet.find("Exercises"), std::string::npos);
  EXPECT_NE(sheet.find("Find:"), std::string::npos);
  EXPECT_EQ(sheet.find("Exercícios"), std::string::npos);
  EXPECT_EQ(sheet.find("Determine:"), std::string::npos);
  EXPECT_EQ(ReadWhole(folder / "key.html").find("Gabarito"), std::string::npos);

  EXPECT_EQ(resmat::CurrentLanguage(), resmat::Language::Portuguese);
  EXPECT_EQ(std::string(resmat::Translate("Determine:")), "Determine:");
  EXPECT_EQ(Find<QPushButton>(window, "exercisesButton")->text(), QStringLiteral("Exercícios…"));
  EXPECT_TRUE(dialog->Message().startsWith(QStringLiteral("3 variantes gravadas")))
      << dialog->Message().toStdString();
  // A problem after English documents is still told in the window's words.
  dialog->ToleranceEdit()->setText("0");
  EXPECT_FALSE(dialog->Generate());
  EXPECT_TRUE(dialog->Message().startsWith(QStringLiteral("Tolerância: espera")))
      << dialog->Message().toStdString();
}

// A folder that cannot be made (its parent is a file): the writer's
// message, the focus on the folder, and every choice still there.
TEST_F(ExerciseDialogTest, AFolderThatCannotBeWrittenSaysSoAndKeepsTheChoices) {
  CalculatorWindow* window = OpenUsual();
  ExerciseDialog* dialog = OpenDialog(window);
  Vary(dialog, "tauxz", "0:80:5");
  dialog->Ask("taumax");
  dialog->CountBox()->setValue(4);
  std::ofstream(Folder("file.txt")) << "not a folder";
  const QString folder = QString::fromStdString((Folder("file.txt") / "set").string());
  dialog->FolderEdit()->setText(folder);
  EXPECT_FALSE(dialog->Generate());
  EXPECT_TRUE(dialog->Message().contains(QStringLiteral("Não foi possível gravar")))
      << dialog->Message().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), dialog->FolderEdit());
  EXPECT_EQ(dialog->FolderEdit()->text(), folder);
  EXPECT_EQ(dialog->GridEdit("tauxz")->text(), QStringLiteral("0:80:5"));
  EXPECT_EQ(ReadWhole(Folder("file.txt")), "not a folder");
}

// Every calculator of the program opens it with its own inputs and
// results; the gauges in microstrain write the strains' answers in µε, and
// choices typed stay from one opening to the next.
TEST_F(ExerciseDialogTest, EachCalculatorGivesItsInputsAndResults) {
  Click(&opening, "startGaugesButton");
  Settle();
  CalculatorWindow* gauges = opening.Gauges();
  ExerciseDialog* dialog = OpenDialog(gauges);
  EXPECT_EQ(dialog->InputKeys(), InputKeys(Calculator::Gauges));
  EXPECT_EQ(dialog->findChild<QLineEdit*>("strainUnitEdit")->text(), QStringLiteral("µε"));
  const std::vector<std::string> askable = dialog->AskableKeys();
  EXPECT_NE(std::find(askable.begin(), askable.end(), "tetap"), askable.end());
  EXPECT_EQ(std::find(askable.begin(), askable.end(), "nvm"), askable.end());
  Vary(dialog, "ea", "100:900:100");
  dialog->close();
  // A yield stress makes the safety factors askable; the grid typed stays.
  Type(gauges, "yieldStressBox", "250");
  dialog = OpenDialog(gauges);
  const std::vector<std::string> withYield = dialog->AskableKeys();
  EXPECT_NE(std::find(withYield.begin(), withYield.end(), "nvm"), withYield.end());
  EXPECT_EQ(dialog->GridEdit("ea")->text(), QStringLiteral("100:900:100"));
  EXPECT_TRUE(dialog->VaryCheck("ea")->isChecked());
  dialog->close();

  Click(&opening, "startRosetteButton");
  Settle();
  ExerciseDialog* rosette = OpenDialog(opening.Rosette());
  EXPECT_EQ(rosette->InputKeys(), InputKeys(Calculator::Rosette));
}

// The README's picture of the dialog, as `./resmat screenshots` takes it.
TEST_F(ExerciseDialogTest, WindowPngPicturesTheDialogWithItsChoices) {
  const QString png = dir.path() + "/dialog.png";
  const auto run =
      resmat::testing::RunBuiltProgram(QStringLiteral("planestate"),
                                       {"--calc", "80", "-40", "30", "25", "200000", "0.3",
                                        "--window-png", png, "--exercises-dialog"});
  EXPECT_EQ(run.status, 0) << run.err;
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  // The dialog, not the calculator: as wide as its two columns, no wider
  // than a screen.
  ExerciseDialog* dialog = OpenDialog(OpenUsual());
  EXPECT_EQ(image.size(), dialog->size());
}

}  // namespace
}  // namespace planestate
