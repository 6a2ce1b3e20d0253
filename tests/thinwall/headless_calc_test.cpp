// thinwall --calc FILE [--png FILE [--png-size WxH]]: the lines it prints,
// its exit status, and what reaches the picture writer.
#include "thinwall/core/headless_calc.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/faults.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"

namespace thinwall {
namespace {

// Joins a name onto the folder named by the THINWALL_TEST_DATA macro with a "/"; example.txt,
// channel.txt and the other fixed inputs are read from there.
std::string Data(const std::string& name) { return std::string(THINWALL_TEST_DATA) + "/" + name; }

// The outcome of one run: the status RunCalc returned and all the text it wrote to each stream.
struct CalcRun {
  int status;
  std::string out, err;
};

// Runs RunCalc on string streams so a test can compare whole outputs. With the default null
// writer, a run that asks for --png ends in kExitUsage with nothing printed, as
// PictureWithoutADrawingIsBadUsage checks.
CalcRun Calc(const std::vector<std::string>& args, const PictureWriter& writer = nullptr) {
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err, writer);
  return {status, out.str(), err.str()};
}

// Fixture for runs that need a point as the decimal separator or a data file written on the spot.
class HeadlessCalc : public ::testing::Test {
 protected:
  // The separator is global state. Resetting it before each test keeps a test that switches to
  // commas from changing how the next one prints.
  void SetUp() override { resmat::SetDecimalSeparator('.'); }
  // The name carries the process id, so each test in a process reuses one path. A second Write in
  // the same test overwrites the first file. Binary mode keeps each "\n" as a single byte, so the
  // line numbers in the expected messages match the file.
  std::string Write(const std::string& content) {
    path_ = (std::filesystem::temp_directory_path() /
             ("thinwall_headless_" + std::to_string(::getpid()) + ".txt"))
                .string();
    // The temporary stream is flushed and closed at the end of this statement, before RunCalc
    // opens the path.
    std::ofstream(path_, std::ios::binary) << content;
    return path_;
  }
  void TearDown() override {
    // Only a test that called Write has a file to remove.
    if (!path_.empty()) std::filesystem::remove(path_);
  }
  // Empty until Write runs; TearDown relies on that.
  std::string path_;
};

// Every group is printed as tab-separated name and value lines with three decimals. Row, omega and
// max lines also carry their index, and a failure shows the whole text at once.
TEST_F(HeadlessCalc, ExampleFilePrintsEveryGroup) {
  const CalcRun run = Calc({"--calc", Data("example.txt")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "area\t31.416\nYG\t10.000\nXG\t6.366\nIy\t1570.796\nIz\t297.557\nIyz\t0.000\n"
            "It\t10.472\nimin\t3.078\nMt\t2.732\nez\t-6.366\ney\t0.000\n"
            "row\t1\t0.000\t0.000\t0.261\nrow\t2\t0.000\t0.064\t0.261\n"
            "row\t2\t0.000\t0.064\t0.261\n"
            // the semicircle: Cw integrated about 4R/π, ω odd about the middle node
            "I1\t1570.796\nI2\t297.557\nalfa\t0.000\nCw\t3737.730\n"
            "omega\t1\t-29.756\nomega\t2\t0.000\nomega\t3\t29.756\n"
            "max\t1\t0.071\t6.901\t0.064\t15.708\t0.115\t8.630\n"
            "max\t2\t0.071\t8.807\t0.064\t0.000\t0.064\t0.000\n");
}

TEST_F(HeadlessCalc, CommaLocaleReadsAndWritesCommas) {
  resmat::SetDecimalSeparator(',');
  const CalcRun run = Calc({"--calc", Data("channel.txt")});
  EXPECT_EQ(run.status, 0);
  // Only the ez line is checked, which is enough to show that commas are written as well as read.
  EXPECT_NE(run.out.find("ez\t6,250\n"), std::string::npos) << run.out;
  resmat::SetDecimalSeparator('.');
}

TEST_F(HeadlessCalc, ShearPassFaultPrintsThePropertiesFirst) {
  // one horizontal wall: properties, then no shear centre
  const CalcRun run =
      Calc({"--calc", Write("1\n1\n1\n2\n0\n0\n10\n0\ns\n0\n0\nr\n1\n1\n0\n1\n0\n")});
  // The properties pass succeeds and its eight lines are printed. The shear pass then faults, so
  // the status is kExitFault, Mt and everything after it are missing, and the reason goes to
  // stderr.
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(run.out,
            "area\t10.000\nYG\t0.000\nXG\t5.000\nIy\t0.000\nIz\t83.333\nIyz\t0.000\n"
            "It\t3.333\nimin\t0.000\n");
  EXPECT_EQ(run.err,
            "Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão em uma "
            "direção e o centro de cisalhamento não é definido.\n");
}

// --steps: the results as without it, then the working; after a fault the
// steps reached end with the fault, which stderr gets too.
TEST_F(HeadlessCalc, StepsFollowTheResults) {
  // The plain run is the reference that the --steps output must begin with.
  const CalcRun plain = Calc({"--calc", Data("example.txt")});
  const CalcRun steps = Calc({"--calc", Data("example.txt"), "--steps"});
  EXPECT_EQ(steps.status, 0);
  EXPECT_EQ(steps.err, "");
  // An rfind starting at position 0 is a prefix test: the results, then one blank line, then the
  // working.
  ASSERT_EQ(steps.out.rfind(plain.out + "\n", 0), 0u) << steps.out;
  // The working starts after the plain output and the "\n" that separates them.
  const std::string working = steps.out.substr(plain.out.size() + 1);
  for (const char* line : {"XG = ΣA·x̄/A = ", "imín = √(Imín/A) = ", "Mt = |(xV - xS)·Vx"})
    EXPECT_NE(working.find(line), std::string::npos) << line;
  EXPECT_NE(working.find("ez = -(Iz·Iωy - Iyz·Iωx)/Δ = "), std::string::npos);

  // The same one-wall file as ShearPassFaultPrintsThePropertiesFirst, where the shear pass faults.
  const CalcRun fault =
      Calc({"--calc", Write("1\n1\n1\n2\n0\n0\n10\n0\ns\n0\n0\nr\n1\n1\n0\n1\n0\n"), "--steps"});
  EXPECT_EQ(fault.status, resmat::kExitFault);
  ASSERT_FALSE(fault.err.empty());
  // Steps reached before the fault, such as the Iy of the properties pass, are still printed.
  EXPECT_NE(fault.out.find("Iy = 0.000"), std::string::npos) << fault.out;
  // The last characters of stdout are exactly the fault message that also went to stderr.
  EXPECT_EQ(fault.out.substr(fault.out.size() - fault.err.size()), fault.err);
  // No shear-centre step appears, because the calculation stopped before it.
  EXPECT_EQ(fault.out.find("ez ="), std::string::npos);
}

// An angle with legs 1 and 100 loaded through its corner: the product of area
// −a²b²t/(4(a + b)) is kept, the shear centre is the corner, nothing twists.
TEST_F(HeadlessCalc, UnequalAngleKeepsItsProductOfArea) {
  // Values below 0.01, such as XG = 4.950E-03, are printed in exponent form so they keep three
  // significant digits.
  const CalcRun run = Calc({"--calc", Data("angle_1x100.txt")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            // values below 0.01 in the exponent form, not rounded away
            "area\t101.000\nYG\t49.505\nXG\t4.950E-03\nIy\t85808.581\nIz\t0.331\n"
            "Iyz\t-24.752\nIt\t33.667\nimin\t0.057\nMt\t0.000\nez\t4.950E-03\ney\t49.505\n"
            "row\t1\t0.000\t0.000\t0.000\nrow\t2\t1.485\t1.485E-04\t0.000\n"
            "row\t2\t1.485\t1.485E-04\t0.000\n"
            // legs through one point: no warping
            "I1\t85808.588\nI2\t0.324\nalfa\t0.017\nCw\t0.000\n"
            "omega\t1\t0.000\nomega\t2\t0.000\nomega\t3\t0.000\n"
            "max\t1\t1.486\t0.981\t1.485E-04\t1.000\t1.486\t0.981\n"
            "max\t2\t1.485\t0.000\t0.015\t49.875\t1.485\t0.000\n");
}

// The same section and loads 1e8 away from the origin print the same lines,
// but for the centroid.
TEST_F(HeadlessCalc, FarSectionPrintsWhatItPrintsAtTheOrigin) {
  // The two data files describe one section placed at the origin and 1e8 away from it.
  const CalcRun near = Calc({"--calc", Data("lipped_semicircle.txt")});
  const CalcRun far = Calc({"--calc", Data("lipped_semicircle_far.txt")});
  ASSERT_EQ(near.status, 0);
  ASSERT_EQ(far.status, 0);
  // Builds the expected far output from the near one by shifting only the centroid lines by 1e8.
  std::string moved = near.out;
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"YG\t12.783", "YG\t100000012.783"},
        {"XG\t3.086", "XG\t100000003.086"}}) {
    // Asserting first keeps replace from being called with npos if the near output ever changes.
    ASSERT_NE(moved.find(from), std::string::npos) << near.out;
    moved.replace(moved.find(from), from.size(), to);
  }
  // Every other line, including the shear centre and the warping values, must come out identical
  // in both runs.
  EXPECT_EQ(far.out, moved);
}

// A data file that must be refused. The name labels the case, and the message is what stderr must
// hold, without its newline.
struct Failing {
  const char* name;
  std::string content, message;
};

// The case by its name in the test log.
void PrintTo(const Failing& c, std::ostream* os) { *os << c.name; }

// Takes Write and TearDown from HeadlessCalc and one Failing case per instance.
class FailingFile : public HeadlessCalc, public ::testing::WithParamInterface<Failing> {};

// Each refusal happens before any group is printed, so stdout stays empty.
TEST_P(FailingFile, PrintsNothingAndTheMessage) {
  const CalcRun run = Calc({"--calc", Write(GetParam().content)});
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().message + "\n");
}

// A short file names what it lacks first.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingFile,
    ::testing::Values(
        Failing{"ShortFile", "2\n1\n2\n1\n",
                "O arquivo termina na linha 4; falta o início do trecho 2."},
        Failing{"BadLoad", "1\n1\n1\n2\n0\n0\n10\n0\ns\n0\n0\nr\n1\nx\n0\n1\n0\n",
                "Linha 14 do arquivo (Vy): 'x' não é um número válido."},
        // Xi of the second segment: the count, two lines each of Trecho,
        // início and fim, then Xi of rows 1 and 2.
        Failing{"BadCell",
                "2\n1\n2\n1\n2\n2\n3\n0\n1O\n0\n10\n10\n0\n10\n20\ns\nn\n0\n0\n10\n10\nc\nc\n"
                "1\n1\n1\n10\n1\n10\n",
                "Linha 9 do arquivo (Xi do trecho 2): '1O' não é um número válido."},
        Failing{"BadCount", "dois\n", "Linha 1 do arquivo: 'dois' não é um número inteiro válido."},
        Failing{"EmptySection", "0\n1\n0\n1\n0\n",
                "Não há trechos para calcular: o número de trechos é 0."},
        Failing{"Disconnected",
                "2\n1\n2\n1\n3\n2\n4\n0\n0\n0\n5\n10\n10\n0\n5\ns\nn\n0\n0\n0\n0\nr\nr\n1\n1\n"
                "1\n0\n1\n0\n",
                "Os trechos não formam uma peça única: a seção tem 2 partes sem ponto em comum "
                "(os trechos se ligam pelos números dos pontos)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Walls of negative thickness are refused before anything is printed.
TEST_F(HeadlessCalc, NegativeThicknessIsRefused) {
  // The thickness is checked before the properties pass, so nothing reaches stdout.
  const CalcRun run = Calc({"--calc", Data("thickness_negative.txt")});
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "O trecho 1 tem espessura negativa: a espessura deve ser um número positivo.\n");
}

// The message repeats the path exactly as it was given on the command line.
TEST_F(HeadlessCalc, MissingFileIsAFault) {
  const CalcRun run = Calc({"--calc", Data("absent.txt")});
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Arquivo não encontrado: " + Data("absent.txt") + "\n");
}

// Not derived from HeadlessCalc: these cases write no file and print no numbers, so they need no
// separator.
class BadUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

// Each argument list is refused twice: by RunCalc with status kExitUsage and the usage text on
// stderr, and by ParseCalcArgs with an empty optional.
TEST_P(BadUsage, PrintsUsageAndExitsTwo) {
  const CalcRun run = Calc(GetParam());
  EXPECT_EQ(run.status, resmat::kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(kCalcUsage), std::string::npos);
  EXPECT_FALSE(ParseCalcArgs(GetParam()).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadUsage,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"--calc"},
        std::vector<std::string>{"--calc", ""}, std::vector<std::string>{"file.txt"},
        std::vector<std::string>{"--png", "a.png"},
        std::vector<std::string>{"--calc", "a", "--calc", "b"},
        std::vector<std::string>{"--calc", "a", "--png"},
        std::vector<std::string>{"--calc", "a", "--verbose"},
        // a size needs a picture, and a size it can draw
        std::vector<std::string>{"--calc", "a", "--png-size", "800x600"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "800"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "x600"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "-800x600"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "800x6e2"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "10x600"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "800x99999"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--png-size", "8x6", "--png-size",
                                 "800x600"},
        // a view needs a picture, and one of the three
        std::vector<std::string>{"--calc", "a", "--view", "shear"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--view", "Shear"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--view", "stress"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--view"},
        std::vector<std::string>{"--calc", "a", "--png", "p", "--view", "omega", "--view",
                                 "section"}),
    [](const auto& info) {
      // The arguments themselves: "calc_a_png" for --calc a --png.
      std::string name = info.param.empty() ? "none" : "";
      // Joins the arguments with "_"; an empty argument becomes "empty", and an empty list has
      // already become "none".
      for (const std::string& arg : info.param) {
        if (!name.empty()) name += '_';
        name += arg.empty() ? "empty" : arg;
      }
      // Keeps only letters, digits and "_", so "--calc a --png" becomes "--calc_a_--png" and then
      // "calc_a_png", and "-800x600" becomes "800x600".
      std::string safe;
      for (const char ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') safe += ch;
      return safe;
    });

// Options may come in any order; here --png comes before --calc.
TEST_F(HeadlessCalc, ParsesTheFileAndThePicture) {
  const auto both = ParseCalcArgs({"--png", "p.png", "--calc", "s.txt"});
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ(both->dataFile, "s.txt");
  EXPECT_EQ(both->pngFile, "p.png");
  // Without --png the picture file name is left empty.
  EXPECT_EQ(ParseCalcArgs({"--calc", "s.txt"})->pngFile, "");
}

TEST_F(HeadlessCalc, ParsesThePicturesSize) {
  // Without --png-size the picture is 621 by 360.
  EXPECT_EQ(ParseCalcArgs({"--calc", "s.txt", "--png", "p.png"})->pngSize,
            (resmat::Size{621, 360}));
  // The separator may also be an upper-case X.
  const auto sized = ParseCalcArgs({"--png-size", "1242X720", "--calc", "s.txt", "--png", "p.png"});
  ASSERT_TRUE(sized.has_value());
  EXPECT_EQ(sized->pngSize, (resmat::Size{1242, 720}));
  // 64 by 8192 is accepted, while BadUsage refuses 10 wide and 99999 high.
  EXPECT_EQ(ParseCalcArgs({"--calc", "s", "--png", "p", "--png-size", "64x8192"})->pngSize,
            (resmat::Size{64, 8192}));
}

// The writer only records the size it is given; no file is written.
TEST_F(HeadlessCalc, SizedPictureGetsItsSize) {
  std::ostringstream out, err;
  resmat::Size got;
  const int status =
      RunCalc({"--calc", Data("example.txt"), "--png", "p.png", "--png-size", "900x500"}, out, err,
              PictureWriter([&](const SectionModel&, const SectionResults&, const std::string&,
                                resmat::Size size, SectionView) { got = size; }));
  // The stderr text is shown if the run fails.
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(got, (resmat::Size{900, 500}));
}

TEST_F(HeadlessCalc, ParsesTheView) {
  // Without --view the picture shows the section.
  EXPECT_EQ(ParseCalcArgs({"--calc", "s", "--png", "p"})->view, SectionView::Section);
  for (const auto& [text, view] : {std::pair{"section", SectionView::Section},
                                   {"shear", SectionView::ShearFlow},
                                   {"omega", SectionView::Sectorial}}) {
    // --view is accepted before --calc as well.
    const auto parsed = ParseCalcArgs({"--view", text, "--calc", "s", "--png", "p"});
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->view, view) << text;
  }
}

// The writer records the view and size it receives and checks how far the calculation got.
TEST_F(HeadlessCalc, ViewedPictureGetsItsViewAndSize) {
  std::ostringstream out, err;
  SectionView got = SectionView::Section;
  resmat::Size size;
  const int status = RunCalc(
      {"--calc", Data("example.txt"), "--png", "p.png", "--view", "omega", "--png-size", "700x400"},
      out, err,
      PictureWriter([&](const SectionModel&, const SectionResults& r, const std::string&,
                        resmat::Size s, SectionView view) {
        got = view;
        size = s;
        // The picture is drawn only after every group up to the warping group is done.
        EXPECT_EQ(r.groupsDone, kGroupWarping);
      }));
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(got, SectionView::Sectorial);
  EXPECT_EQ(size, (resmat::Size{700, 400}));
}

// --png with no writer to draw it is refused as usage, before anything is calculated or printed.
TEST_F(HeadlessCalc, PictureWithoutADrawingIsBadUsage) {
  const CalcRun run = Calc({"--calc", Data("example.txt"), "--png", "p.png"});
  EXPECT_EQ(run.status, resmat::kExitUsage);
  EXPECT_EQ(run.out, "");
}

// The writer is given the model read from the file, the finished results and the picture path
// unchanged.
TEST_F(HeadlessCalc, PictureGetsTheCalculatedSection) {
  int calls = 0;
  const CalcRun run = Calc({"--calc", Data("example.txt"), "--png", "p.png"},
                           [&](const SectionModel& m, const SectionResults& r,
                               const std::string& png, resmat::Size, SectionView) {
                             ++calls;
                             EXPECT_EQ(m.segmentCount, 2);
                             EXPECT_EQ(r.groupsDone, kGroupWarping);
                             EXPECT_EQ(png, "p.png");
                           });
  EXPECT_EQ(run.status, 0);
  // Exactly one picture per run.
  EXPECT_EQ(calls, 1);
}

// The file cannot be read, so the writer must never be called.
TEST_F(HeadlessCalc, NoPictureOfAFailedCalculation) {
  int calls = 0;
  const CalcRun run = Calc({"--calc", Data("absent.txt"), "--png", "p.png"},
                           [&](const SectionModel&, const SectionResults&, const std::string&,
                               resmat::Size, SectionView) { ++calls; });
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(calls, 0);
}

// The writer fails with a FileFault; its message alone reaches stderr, followed by a newline.
TEST_F(HeadlessCalc, PictureFaultExitsOne) {
  const CalcRun run =
      Calc({"--calc", Data("example.txt"), "--png", "/no/such/dir/p.png"},
           [](const SectionModel&, const SectionResults&, const std::string&, resmat::Size,
              SectionView) { throw resmat::FileFault("cannot write"); });
  // A failed picture counts as a fault, the same status as a refused data file.
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_EQ(run.err, "cannot write\n");
  // The results are printed before the picture is drawn, so they survive its failure.
  EXPECT_NE(run.out.find("row\t2"), std::string::npos);  // the results are printed first
}

}  // namespace
}  // namespace thinwall
