// `planestate --calc … --exercises N` as a whole process: the six files of
// the folder, made again byte for byte from the same choices and seed under
// SOURCE_DATE_EPOCH and differently from another seed; the sheet's PDF text
// holding every statement and the key's every answer; the quiz well-formed
// with its answers equal to the calculator's on each variant's inputs; bad
// choices and impossible sets writing nothing and leaving an old folder whole.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/csv.h"
#include "common/core/exercise_choices.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "planestate/core/calculation.h"
#include "planestate/core/exercises.h"
#include "process_run.h"

namespace {

using resmat::testing::ProcessRun;
using resmat::testing::ReadFile;
namespace ex = resmat::exercises;
namespace fs = std::filesystem;

// The six files a finished set holds. Tests compare each one between two runs of the same choices,
// and the directory counts below expect exactly this many entries in a set's folder.
const std::vector<std::string> kFiles = {"sheet.pdf", "sheet.html", "key.pdf",
                                         "key.html",  "moodle.xml", "variants.csv"};
// The calculator's six inputs, in the order of variants.csv's columns 1 to 6: sigmax 80, sigmaz
// -40, tauxz 30, teta 25, E 200000 and nu 0.3.
const std::vector<std::string> kCalc = {"--calc", "80", "-40", "30", "25", "200000", "0.3"};

// count defaults to 8. The grids give 41 sigmax values (-200 to 200 in steps of 10) and 17 tauxz
// values (0 to 80 in steps of 5), so 697 pairs, well above the 20 variants any test here asks for.
std::vector<std::string> Choices(const std::string& folder, const std::string& seed,
                                 const std::string& count = "8") {
  return {"--exercises", count,
          "--seed",      seed,
          "--vary",      "sigmax=-200:200:10",
          "--vary",      "tauxz=0:80:5",
          "--ask",       "sigma1,sigma2,teta1,taumax",
          "--tolerance", "1%",
          "--yield",     "250",
          "--out",       folder};
}

// Fixture for every set-making test. Each test's folders live inside one temporary dir, and a
// fixed SOURCE_DATE_EPOCH holds for the whole test.
class ExercisesProcess : public ::testing::Test {
 protected:
  // SOURCE_DATE_EPOCH is the standard variable for reproducible timestamps. It is overwritten
  // (third argument 1) and removed in TearDown, so later tests see it unset.
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1000000000", 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  ProcessRun Run(const std::string& language, std::vector<std::string> more,
                 const std::vector<std::string>& calc = kCalc) {
    // The argument order is the language, then the calculator's inputs, then the set's options.
    // The child gets empty standard input.
    std::vector<std::string> args = {"--lang", language};
    args.insert(args.end(), calc.begin(), calc.end());
    args.insert(args.end(), more.begin(), more.end());
    return resmat::testing::RunProgramInput("planestate", args, "", "C", "offscreen");
  }
  // The folders sit under the fixture's temporary dir, so each test starts with them absent and
  // QTemporaryDir removes them afterwards.
  std::string Path(const std::string& name) const {
    return (dir_.path() + "/").toStdString() + name;
  }

  QTemporaryDir dir_;
};

// Whitespace as one blank: the PDF's text breaks lines where the page does.
std::string Flattened(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (blank) {
      // A run of blanks becomes one space and leading blanks are dropped. For example, "a \n\tb\n"
      // becomes "a b ". Statements go through the same function, so both sides of a comparison
      // break alike.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string PdfText(const std::string& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  // Returns empty when pdftotext is absent. The test that checks the PDFs skips before calling
  // this.
  if (pdftotext.isEmpty()) return {};
  QProcess reader;
  // The "-" output argument makes pdftotext write the text to standard output, which is read
  // below.
  reader.start(pdftotext, {QString::fromStdString(pdf), QStringLiteral("-")});
  reader.waitForFinished(60000);
  return Flattened(reader.readAllStandardOutput().toStdString());
}

// The rows of variants.csv, each its fields.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    rows.emplace_back();
    std::istringstream fields(line);
    // Splits at every comma without regard to quotes, so it relies on no field holding a comma.
    for (std::string field; std::getline(fields, field, ',');) rows.back().push_back(field);
  }
  return rows;
}

TEST_F(ExercisesProcess, SameChoicesSameBytesAnotherSeedOtherVariants) {
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const std::string first = Path(language + "-a"), second = Path(language + "-b"),
                      other = Path(language + "-c");
    // Seeds 7, 7 and 8. The first two folders must match byte for byte and the third must draw
    // other variants.
    const ProcessRun a = Run(language, Choices(first, "7"));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(Run(language, Choices(second, "7")).status, 0);
    ASSERT_EQ(Run(language, Choices(other, "8")).status, 0);
    for (const std::string& name : kFiles) {
      const std::string bytes = ReadFile(first + "/" + name);
      EXPECT_GT(bytes.size(), 100u) << name;
      // Compared with EXPECT_TRUE rather than EXPECT_EQ, so a failure prints only the file's name
      // and not the contents of two binary files.
      EXPECT_TRUE(bytes == ReadFile(second + "/" + name)) << name << " differs between runs";
    }
    // Nothing else in the folder: no temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(first), fs::directory_iterator()), 6);
    const auto rowsA = CsvRows(ReadFile(first + "/variants.csv"));
    const auto rowsC = CsvRows(ReadFile(other + "/variants.csv"));
    // The header plus 8 variants.
    ASSERT_EQ(rowsA.size(), 9u);
    ASSERT_EQ(rowsC.size(), 9u);
    EXPECT_EQ(rowsA[0], rowsC[0]);  // the same header
    std::set<std::vector<std::string>> drawnA, drawnC;
    for (std::size_t r = 1; r < rowsA.size(); ++r) {
      // Columns 1 and 3 are sigmax and tauxz, the only two varied inputs. So each pair identifies
      // one variant's draw.
      drawnA.insert({rowsA[r][1], rowsA[r][3]});
      drawnC.insert({rowsC[r][1], rowsC[r][3]});
    }
    // The set removes duplicates, so 8 entries means all eight drawn pairs differ.
    EXPECT_EQ(drawnA.size(), 8u);  // no two variants alike
    // Compares the whole sets: seed 8 must not draw exactly the same eight pairs as seed 7.
    EXPECT_NE(drawnA, drawnC);
  }
}

TEST_F(ExercisesProcess, VariantsCsvHoldsTheInputsAndAnswersAsBatchWrites) {
  const std::string folder = Path("set");
  // Seed 3 and 20 variants, so 21 rows with the header.
  ASSERT_EQ(Run("pt", Choices(folder, "3", "20")).status, 0);
  const auto rows = CsvRows(ReadFile(folder + "/variants.csv"));
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"variant", "sigmax", "sigmaz", "tauxz", "teta", "E",
                                               "nu", "sigma1", "sigma2", "teta1", "taumax"}));
  // Each row's answers are what --batch calc writes for its inputs.
  std::string cases;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r][0], std::to_string(r));
    const double sigmax = *resmat::csv::ParseNumber(rows[r][1]);
    const double tauxz = *resmat::csv::ParseNumber(rows[r][3]);
    // A zero remainder means sigmax lies on the grid's step of 10, for example -130. tauxz is
    // checked the same way against its step of 5 below.
    EXPECT_EQ(std::fmod(sigmax, 10), 0);  // on the grid
    EXPECT_GE(sigmax, -200);
    EXPECT_LE(sigmax, 200);
    EXPECT_EQ(std::fmod(tauxz, 5), 0);
    EXPECT_GE(tauxz, 0);
    EXPECT_LE(tauxz, 80);
    // sigmaz is not varied, so the CSV keeps the text given to --calc, not a reformatted number.
    EXPECT_EQ(rows[r][2], "-40");  // kept as typed
    // Columns 1 to 6 are joined with commas, one line per variant. This is the input --batch calc
    // reads from standard input.
    for (std::size_t c = 1; c <= 6; ++c) cases += (c > 1 ? "," : "") + rows[r][c];
    cases += "\n";
  }
  const ProcessRun batch =
      resmat::testing::RunProgramInput("planestate", {"--batch", "calc", "--yield", "250"}, cases);
  ASSERT_EQ(batch.status, 0) << batch.err;
  const auto batchRows = CsvRows(batch.out);
  ASSERT_EQ(batchRows.size(), rows.size());
  // Finds batch columns by header name, so the check does not depend on the batch output's column
  // order.
  const auto column = [&](const std::string& key) {
    return std::find(batchRows[0].begin(), batchRows[0].end(), key) - batchRows[0].begin();
  };
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (std::size_t c = 7; c < rows[0].size(); ++c)
      EXPECT_EQ(rows[r][c], batchRows[r][column(rows[0][c])]) << rows[0][c];
}

// What a quiz file holds, as an XML reader sees it: its Cloze questions, its
// pictures (decoded) and every text element; `error` when it is not well-formed.
struct Quiz {
  // Counts only question elements whose type attribute is cloze.
  int questions = 0;
  std::vector<QByteArray> pictures;
  std::vector<std::string> texts;
  std::string error;
};

Quiz ReadQuiz(const std::string& xml) {
  Quiz quiz;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("question") &&
        reader.attributes().value("type") == QLatin1String("cloze"))
      ++quiz.questions;
    if (reader.name() == QLatin1String("file"))
      quiz.pictures.push_back(QByteArray::fromBase64(reader.readElementText().toLatin1()));
    if (reader.name() == QLatin1String("text"))
      quiz.texts.push_back(reader.readElementText().toStdString());
  }
  // atEnd also becomes true on a parse error, so the loop ends and the error is recorded here.
  if (reader.hasError()) quiz.error = reader.errorString().toStdString();
  return quiz;
}

TEST_F(ExercisesProcess, TheQuizIsWellFormedAndItsAnswersAreTheCalculators) {
  const std::string folder = Path("quiz");
  // Seed 11 and ten variants, in English.
  ASSERT_EQ(Run("en", Choices(folder, "11", "10")).status, 0);
  const Quiz quiz = ReadQuiz(ReadFile(folder + "/moodle.xml"));
  ASSERT_TRUE(quiz.error.empty()) << quiz.error;
  EXPECT_EQ(quiz.questions, 10);
  EXPECT_EQ(quiz.pictures.size(), 10u);
  // Each decoded picture must begin with the PNG file signature.
  for (const QByteArray& png : quiz.pictures) EXPECT_TRUE(png.startsWith("\x89PNG"));
  const std::vector<std::string>& texts = quiz.texts;
  // Each question's answers against the calculator on its CSV row.
  const auto rows = CsvRows(ReadFile(folder + "/variants.csv"));
  // Matches a Cloze NUMERICAL answer. Group 1 is the value and group 2 the tolerance, in plain
  // decimals with no exponent. For example, "{1:NUMERICAL:=87.08:0.87}" gives 87.08 and 0.87.
  const std::regex cloze(R"(\{1:NUMERICAL:=(-?[0-9]+(?:\.[0-9]+)?):([0-9]+(?:\.[0-9]+)?)\})");
  // Sets the decimal separator in this process to the dot, the separator the CSV numbers given to
  // Calculate are written with.
  resmat::SetDecimalSeparator('.');
  std::size_t variant = 0;
  for (const std::string& text : texts) {
    std::vector<std::pair<double, double>> answers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cloze);
         it != std::sregex_iterator(); ++it)
      answers.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    // Only texts with answers advance the variant counter, so the nth such text is paired with CSV
    // row n. This relies on questions appearing in variant order.
    if (answers.empty()) continue;  // a name, a category or a feedback
    ++variant;
    ASSERT_LT(variant, rows.size());
    ASSERT_EQ(answers.size(), 4u);
    // Columns 1 to 6, the inputs as the program drew them.
    const std::vector<std::string> inputs(rows[variant].begin() + 1, rows[variant].begin() + 7);
    planestate::CalculationOptions options;
    options.yield = "250";
    const planestate::Calculation calc =
        planestate::Calculate(planestate::Calculator::PlaneState, inputs, options);
    // A relative tolerance's floor: 1 % of the largest answer of the same kind,
    // the three stresses together, the angle alone (a degree at least).
    const char* keys[] = {"sigma1", "sigma2", "teta1", "taumax"};
    const bool stress[] = {true, true, false, true};
    // Index 1 collects stresses and index 0 the angle; the angle's starts at 1. For example, with
    // sigma1 120, sigma2 -20 and taumax 70, largest[1] is 120 and the floor is 1.2. sigma2's
    // tolerance is then 0.01·20 = 0.2, and a sigma2 of 0.5 would get 0.01·1.2 = 0.012.
    double largest[2] = {1, 0};
    for (int k = 0; k < 4; ++k)
      largest[stress[k]] = std::max(largest[stress[k]], std::fabs(answers[k].first));
    for (int k = 0; k < 4; ++k) {
      // Exact double equality: the value parsed from the quiz must equal the calculator's value
      // bit for bit.
      EXPECT_EQ(answers[k].first, calc.Value(keys[k])) << keys[k];
      const double floor = 0.01 * largest[stress[k]];
      // The allowed difference of 1e-12 times the largest answer absorbs only rounding in the
      // decimal text.
      EXPECT_NEAR(answers[k].second, 0.01 * std::max(std::fabs(answers[k].first), floor),
                  1e-12 * largest[stress[k]])
          << keys[k];
    }
  }
  EXPECT_EQ(variant, 10u);
}

TEST_F(ExercisesProcess, ThePdfsHoldEveryStatementAndEveryAnswer) {
  // The whole test is skipped without pdftotext, since both PDFs are read through it.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext is not installed (Debian's poppler-utils; `./resmat test` "
                    "installs it): the PDFs' text was not read";
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const std::string folder = Path("pdf-" + language);
    // Seed 5 and six variants, in the language under test.
    ASSERT_EQ(Run(language, Choices(folder, "5", "6")).status, 0);
    // The set the program made, made again here from the same choices.
    resmat::SetLanguage(language == "en" ? resmat::Language::English
                                         : resmat::Language::Portuguese);
    resmat::SetDecimalSeparator('.');
    planestate::ExerciseRequest request;
    request.inputs = {"80", "-40", "30", "25", "200000", "0.3"};
    request.options.yield = "250";
    // Must mirror the run above: count "6", seed "5", the same folder, tolerance, asked results
    // and the two varied ranges. Otherwise the variants drawn here differ from the files.
    request.texts = {"6",
                     "5",
                     folder,
                     "1%",
                     "",
                     "",
                     "sigma1,sigma2,teta1,taumax",
                     {"sigmax=-200:200:10", "tauxz=0:80:5"}};
    const resmat::exercises::SetOutcome made = planestate::MakeExerciseSet(request);
    ASSERT_TRUE(made.set) << made.problem;
    const std::string sheet = PdfText(folder + "/sheet.pdf");
    const std::string key = PdfText(folder + "/key.pdf");
    for (const ex::Variant& v : made.set->variants) {
      // Flattened because the PDF's text breaks the statement where the page does.
      EXPECT_NE(sheet.find(Flattened(v.statement)), std::string::npos) << v.statement;
      EXPECT_NE(sheet.find(ex::VariantName(v.number)), std::string::npos);
      for (const ex::Answer& answer : v.answers) {
        EXPECT_NE(sheet.find(Flattened(ex::AnswerLine(answer))), std::string::npos);
        // The answer is on the key, never on the sheet.
        const std::string shown = answer.Symbol() + " = " + answer.shown;
        EXPECT_NE(key.find(shown), std::string::npos) << shown;
        EXPECT_EQ(sheet.find(shown), std::string::npos) << shown;
      }
    }
    resmat::SetLanguage(resmat::Language::Portuguese);
  }
}

// Every other calculator makes its set the same way: the six files, again the
// same bytes, a quiz question per variant with an answer per asked result
// equal to what --calc prints for that variant's inputs (to the digits shown).
TEST_F(ExercisesProcess, EveryCalculatorMakesItsSet) {
  struct Case {
    std::string program;
    std::vector<std::string> calc;
    std::vector<std::string> choices;
    // How many input columns follow the variant column in variants.csv for this calculator; the
    // asked results come after them.
    std::size_t inputs;
  };
  for (const Case& c : std::vector<Case>{
           {"planestate",
            {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60", "45",
             "2100", "0.3"},
            {"--vary", "sa=50:150:10", "--ask", "sigma1,teta1,tauA"},
            11},
           {"planestate",
            {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3", "--micro"},
            {"--vary", "ea=400:800:50", "--ask", "eps1,tetap,sigma1"},
            8},
           {"triaxstress",
            {"--calc", "100", "50", "-30", "20", "10", "5", "30", "60", "90", "0", "0", "0"},
            {"--vary", "sx=-100:200:25", "--ask", "sigma1,sigma3,c1x,tauoct"},
            12},
           {"triaxstrain",
            {"--calc", "0.001", "0.0005", "-0.0003", "0.0002", "0.0001", "0.00005", "1", "2", "3",
             "3", "0", "-1"},
            {"--vary", "ex=0.0005:0.0015:0.0001", "--ask", "eps1,gamaoct,epsilon", "--units",
             "strain=µε"},
            12},
       }) {
    SCOPED_TRACE(c.program + " " + c.calc[0]);
    const auto run = [&](const std::string& folder) {
      std::vector<std::string> args = {"--lang", "en"};
      args.insert(args.end(), c.calc.begin(), c.calc.end());
      args.insert(args.end(), c.choices.begin(), c.choices.end());
      // Four variants from seed 2, appended after the case's own choices.
      args.insert(args.end(), {"--exercises", "4", "--seed", "2", "--out", folder});
      return resmat::testing::RunProgramInput(c.program, args, "", "C", "offscreen");
    };
    const std::string first = Path(c.program + c.calc[0] + "-a");
    const std::string second = Path(c.program + c.calc[0] + "-b");
    const ProcessRun made = run(first);
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(run(second).status, 0);
    for (const std::string& name : kFiles)
      EXPECT_TRUE(ReadFile(first + "/" + name) == ReadFile(second + "/" + name)) << name;
    const auto rows = CsvRows(ReadFile(first + "/variants.csv"));
    ASSERT_EQ(rows.size(), 5u);
    const std::string xml = ReadFile(first + "/moodle.xml");
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::vector<std::string> texts;
    // readNext returns the token's type; each start element named text is collected whole.
    while (!reader.atEnd())
      if (reader.readNext() == QXmlStreamReader::StartElement &&
          reader.name() == QLatin1String("text"))
        texts.push_back(reader.readElementText().toStdString());
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    const std::regex cloze(R"(\{1:NUMERICAL:=(-?[0-9]+(?:\.[0-9]+)?):([0-9]+(?:\.[0-9]+)?)\})");
    std::size_t variant = 0;
    for (const std::string& text : texts) {
      std::vector<double> answers;
      for (auto it = std::sregex_iterator(text.begin(), text.end(), cloze);
           it != std::sregex_iterator(); ++it)
        answers.push_back(std::stod((*it)[1]));
      if (answers.empty()) continue;
      ++variant;
      ASSERT_LT(variant, rows.size());
      const std::vector<std::string>& header = rows[0];
      // One answer per result column. For triaxstress, the header has 1 + 12 + 4 = 17 columns, so
      // 4 answers.
      ASSERT_EQ(answers.size(), header.size() - 1 - c.inputs);
      // --calc on the variant's inputs, as a process of its own.
      std::vector<std::string> args = {c.calc[0]};
      for (std::size_t i = 1; i <= c.inputs; ++i) args.push_back(rows[variant][i]);
      if (c.calc.back() == "--micro") args.push_back("--micro");
      const ProcessRun calc = resmat::testing::RunProgramInput(c.program, args, "");
      ASSERT_EQ(calc.status, 0) << calc.err;
      for (std::size_t k = 0; k < answers.size(); ++k) {
        const std::string& key = header[1 + c.inputs + k];
        const std::size_t at = calc.out.find(key + "\t");
        ASSERT_NE(at, std::string::npos) << key;
        // Takes the text after "key\t" up to the end of that line. For example, "sigma1\t87.082\n"
        // gives "87.082".
        const std::string shown =
            calc.out.substr(at + key.size() + 1, calc.out.find('\n', at) - at - key.size() - 1);
        const double printed = std::stod(shown);
        // Half a unit of the last digit shown: "87.082", or "1.412E-03".
        const std::size_t e = shown.find('E');
        const double half =
            0.0005 * (e == std::string::npos ? 1 : std::pow(10.0, std::stoi(shown.substr(e + 1))));
        // The CSV keeps the calculator's own number; the quiz may give it in
        // the statement's unit (µε for a strain of triaxstrain here).
        const double own = *resmat::csv::ParseNumber(rows[variant][1 + c.inputs + k]);
        // The factor 1.0001 leaves room for binary rounding when the difference sits exactly at
        // half a unit.
        EXPECT_NEAR(own, printed, half * 1.0001) << key << " " << shown;
        // Because of "--units strain=µε", triaxstrain's quiz gives strains times 1e6. Keys
        // starting with "c" are left unscaled.
        const bool micro = c.program == "triaxstrain" && !key.starts_with("c");
        EXPECT_EQ(answers[k], own * (micro ? 1e6 : 1)) << key;
      }
    }
    EXPECT_EQ(variant, 4u);
  }
}

TEST_F(ExercisesProcess, BadChoicesAndImpossibleSetsWriteNothing) {
  // An old set stays whole whatever fails.
  const std::string folder = Path("old");
  fs::create_directories(folder);
  // Each old file holds "old <name>" so any overwrite is detectable.
  for (const std::string& name : kFiles) std::ofstream(folder + "/" + name) << "old " << name;
  const std::string fresh = Path("fresh");
  struct Case {
    std::vector<std::string> calc;
    std::vector<std::string> more;
    int status;
    std::string named;
  };
  // Equal normal stresses of 50 and no shear. With only E varied, every variant keeps them, and
  // asking teta1 is refused with status 1 and a message naming tauxz=0.
  const std::vector<std::string> hydrostatic = {"--calc", "50", "50", "0", "25", "200000", "0.3"};
  // Each case runs against a folder holding an old set and against a path that does not exist yet.
  for (const std::string& target : {folder, fresh})
    for (const Case& c : std::vector<Case>{
             {kCalc,
              {"--exercises", "3", "--out", target, "--ask", "sigma1", "--vary", "sigmax=10:0:5"},
              2,
              "10:0:5"},
             {kCalc,
              {"--exercises", "3", "--out", target, "--ask", "sigma1", "--vary", "sigmax=0:10:20"},
              2,
              "20"},
             {kCalc,
              {"--exercises", "3", "--out", target, "--ask", "sigma9", "--vary", "sigmax=1,2,3"},
              2,
              "sigma9"},
             {kCalc,
              {"--exercises", "3", "--out", target, "--ask", "sigma1", "--vary", "sigmay=1,2,3"},
              2,
              "sigmay"},
             {kCalc,
              {"--exercises", "3", "--out", target, "--ask", "sigma1", "--vary", "sigmax=1,2,3",
               "--tolerance", "0"},
              2,
              "--tolerance"},
             {kCalc,
              {"--exercises", "4", "--out", target, "--ask", "sigma1", "--vary", "sigmax=1,2,3"},
              2,
              "só 3 variantes"},
             {hydrostatic,
              {"--exercises", "3", "--out", target, "--ask", "teta1", "--vary", "E=1000:9000:1000"},
              1,
              "tauxz=0"},
         }) {
      SCOPED_TRACE(target + " " + c.named);
      const ProcessRun run = Run("pt", c.more, c.calc);
      EXPECT_EQ(run.status, c.status) << run.err;
      // The problem first: a refused set starts no window system to warn before it.
      EXPECT_LT(run.err.find(c.named), run.err.find('\n')) << run.err;
      if (c.status == 2) {
        // Status 2 also prints the Portuguese usage text.
        EXPECT_NE(run.err.find("uso:"), std::string::npos);
      }
      EXPECT_TRUE(run.out.empty());
    }
  // No failure creates the fresh folder.
  EXPECT_FALSE(fs::exists(fresh));
  for (const std::string& name : kFiles) EXPECT_EQ(ReadFile(folder + "/" + name), "old " + name);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
  // A good set replaces the old files whole.
  ASSERT_EQ(Run("pt", Choices(folder, "1", "3")).status, 0);
  EXPECT_TRUE(ReadFile(folder + "/sheet.pdf").starts_with("%PDF-"));
  EXPECT_TRUE(ReadFile(folder + "/variants.csv").starts_with("variant,"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
}

}  // namespace

namespace {

// thinwall's sets as a whole process: a template's dimensions varying, each
// question with its own section's picture; the same bytes again from the same
// seed; the key's PDF holding each variant's answers.
class ThinwallExercisesProcess : public ExercisesProcess {
 protected:
  // The lipped-channel template with h, b, c, t and r. h and b vary over 11 values each, and Iy,
  // ez and Cw are asked.
  ProcessRun RunThinwall(const std::string& language, const std::string& folder,
                         const std::string& seed) {
    return resmat::testing::RunProgramInput(
        "thinwall", {"--lang",   language, "--template",   "lipped-channel", "h=200",      "b=75",
                     "c=20",     "t=2",    "r=3",          "--exercises",    "4",          "--seed",
                     seed,       "--vary", "h=150:250:10", "--vary",         "b=50:100:5", "--ask",
                     "Iy,ez,Cw", "--out",  folder},
        "", "C", "offscreen");
  }
};

TEST_F(ThinwallExercisesProcess, EachQuestionShowsItsOwnSectionAndTheBytesRepeat) {
  for (const std::string language : {"pt", "en"}) {
    SCOPED_TRACE(language);
    const std::string first = Path("tw-" + language + "-a"), second = Path("tw-" + language + "-b");
    const ProcessRun a = RunThinwall(language, first, "3");
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(RunThinwall(language, second, "3").status, 0);
    for (const std::string& name : kFiles)
      EXPECT_TRUE(ReadFile(first + "/" + name) == ReadFile(second + "/" + name)) << name;

    const Quiz quiz = ReadQuiz(ReadFile(first + "/moodle.xml"));
    ASSERT_TRUE(quiz.error.empty()) << quiz.error;
    EXPECT_EQ(quiz.questions, 4);
    for (const QByteArray& png : quiz.pictures) EXPECT_TRUE(png.startsWith("\x89PNG"));
    const std::set<QByteArray> pictures(quiz.pictures.begin(), quiz.pictures.end());
    EXPECT_EQ(quiz.pictures.size(), 4u);
    // As a set, the pictures remove duplicates, so four entries means each question's picture
    // differs from the others.
    EXPECT_EQ(pictures.size(), 4u);  // four sections, four pictures

    // Each variant's dimensions in the sheet, its answers in the key.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) continue;
    const std::string sheet = PdfText(first + "/sheet.pdf"), key = PdfText(first + "/key.pdf");
    const auto rows = CsvRows(ReadFile(first + "/variants.csv"));
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(rows[0],
              (std::vector<std::string>{"variant", "h", "b", "c", "t", "r", "Iy", "ez", "Cw"}));
    resmat::SetDecimalSeparator('.');
    for (std::size_t r = 1; r < rows.size(); ++r) {
      // The sheet must give each varied dimension as the CSV's text followed by " mm".
      EXPECT_NE(sheet.find("h = " + rows[r][1] + " mm"), std::string::npos) << rows[r][1];
      EXPECT_NE(sheet.find("b = " + rows[r][2] + " mm"), std::string::npos) << rows[r][2];
      const std::string iy =
          resmat::FormatResult(*resmat::csv::ParseNumber(rows[r][6]), 1);  // as the key shows it
      EXPECT_NE(key.find(iy), std::string::npos) << iy;
    }
  }
}

}  // namespace
