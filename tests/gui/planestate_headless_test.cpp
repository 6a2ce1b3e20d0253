// The program without windows: the texts it prints, its exit status and the
// picture it writes.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "common/core/faults.h"
#include "planestate/core/rosette.h"
#include "planestate/ui/program.h"

namespace planestate {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Headless(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunHeadless(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(PlaneStateHeadless, UsualDefaultsPrintTheWindowsTexts) {
  const Outcome run = Headless({"--calc", "120", "-85", "-75", "45", "2100000", "0.3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "sigma1\t144.509\nsigma2\t-109.509\nteta1\t18.097\nteta2\t108.097\nsigma\t92.500\n"
            "tau\t102.500\ntaumax\t127.009\nepsx\t6.929E-05\nepsz\t-5.762E-05\ngamaxz\t-9.286E-05\n"
            "epsilon\t5.226E-05\ngama\t1.269E-04\neps1\t8.446E-05\neps2\t-7.279E-05\n");
  EXPECT_EQ(run.err, "");
}

struct EdgeCase {
  std::vector<std::string> args;
  std::vector<std::string> lines;  // lines the output must hold
};

class UsualEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

// Equal normal stresses, no shear, and the planes at 0 and 90 degrees.
TEST_P(UsualEdgeCases, PrintWhatTheWindowShows) {
  std::vector<std::string> args = {"--calc"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const Outcome run = Headless(args);
  EXPECT_EQ(run.status, 0) << run.err;
  for (const auto& line : GetParam().lines)
    EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << " in\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsualEdgeCases,
    ::testing::Values(
        EdgeCase{{"50", "50", "0", "30", "1000", "0.3"},
                 {"teta1\t45.000", "teta2\t135.000", "taumax\t0.000", "sigma1\t50.000"}},
        EdgeCase{{"50", "50", "20", "30", "1000", "0.3"}, {"teta1\t135.000", "teta2\t45.000"}},
        EdgeCase{{"80", "10", "0", "30", "1000", "0.3"}, {"teta1\t0.000", "teta2\t90.000"}},
        EdgeCase{{"10", "80", "0", "30", "1000", "0.3"}, {"teta1\t90.000", "teta2\t0.000"}},
        EdgeCase{{"120", "-85", "-75", "0", "2100000", "0.3"}, {"sigma\t120.000", "tau\t-75.000"}},
        EdgeCase{{"120", "-85", "-75", "90", "2100000", "0.3"},
                 {"sigma\t-85.000", "tau\t75.000"}}));

TEST(PlaneStateHeadless, RosetteFaultPrintsTheFinishedGroup) {
  const Outcome run = Headless({"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10",
                                "60", "60", "45", "0", "0.3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string(resmat::kDivisionByZero) + "\n");
  EXPECT_EQ(run.out.rfind("sigma1\t315.470\n", 0), 0u);
  EXPECT_NE(run.out.find("tauC\t-57.735\n"), std::string::npos);
  EXPECT_EQ(run.out.find("epsa"), std::string::npos);
}

TEST(PlaneStateHeadless, FaultsAndUsage) {
  const Outcome text = Headless({"--calc", "abc", "-85", "-75", "45", "2100000", "0.3"});
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "'abc' não é um número válido.\n");
  const Outcome undetermined = Headless({"--rosette", "1", "10E+10", "10E+10", "10E+10", "10E+10",
                                         "10E+10", "60", "60", "45", "2100", "0.3"});
  EXPECT_EQ(undetermined.status, 1);
  EXPECT_EQ(undetermined.err, std::string(kUndeterminedState) + "\n");
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--calc", "1", "2"},
        {"--plot"},
        {"--calc", "1", "2", "3", "4", "5", "6", "--principal"},
        {"--calc", "1", "2", "3", "4", "5", "6", "--png"}}) {
    const Outcome run = Headless(bad);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

TEST(PlaneStateHeadless, PngIsTheGraphicsWindowsFigure) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/figure.png").toStdString();
  const Outcome run = Headless({"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10",
                                "60", "60", "45", "2100", "0.3", "--png", path, "--principal"});
  EXPECT_EQ(run.status, 0) << run.err;
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(546, 403));
  // The pole of the default rosette at (440, 142) is drawn in red.
  bool red = false;
  for (int x = 436; x <= 444; ++x)
    for (int y = 138; y <= 146; ++y) {
      const QColor c = image.pixelColor(x, y);
      red = red || (c.red() > 200 && c.green() < 120 && c.blue() < 120);
    }
  EXPECT_TRUE(red);
}

TEST(PlaneStateHeadless, PngOfAFailingConstructionReportsIt) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/figure.png").toStdString();
  const Outcome run =
      Headless({"--calc", "120", "-85", "0", "45", "2100000", "0.3", "--png", path, "--principal"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string(resmat::kInvalidOperation) + "\n");
  EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
}  // namespace planestate
