// The programs' command line end to end: the printed lines, the exit status,
// the message on stderr and the figure written as PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "triax/ui/program_main.h"

namespace triax {
namespace {

struct ProgramRun {
  int status;
  std::string out, err;
};

ProgramRun RunProgram(Program program, std::vector<std::string> args) {
  args.insert(args.begin(), program == Program::Stress ? "triaxstress" : "triaxstrain");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status = ProgramMain(program, static_cast<int>(args.size()), argv.data());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  resmat::SetDecimalSeparator('.');  // the run read the system's
  return {status, out.str(), err.str()};
}

TEST(TriaxCommandLine, StressDefaultsPrintEveryResultInWritingOrder) {
  const ProgramRun r = RunProgram(Program::Stress, {"--calc", "120", "55", "-85", "-55", "33", "-75",
                                             "30", "80", "62.04", "0.00", "0.00", "0.00"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "sigma1\t176.800\nsigma2\t24.064\nsigma3\t-110.864\n"
            "c1x\t-0.837\nc1y\t0.459\nc1z\t0.298\nc2x\t-0.465\nc2y\t-0.884\nc2z\t0.053\n"
            "c3x\t0.287\nc3y\t-0.094\nc3z\t0.953\nsigmaoct\t30.000\ntauoct\t117.513\n"
            "sigma\t108.955\ntau\t119.548\nI1\t90.000\nI2\t-18014.000\nI3\t-471680.000\n"
            "devx\t90.000\ndevy\t25.000\ndevz\t-115.000\nJ1\t0.000\nJ2\t-20714.000\n"
            "J3\t122740.000\n");
}

TEST(TriaxCommandLine, StrainDefaultsWithTheFigure) {
  QTemporaryDir dir;
  const std::string png = dir.filePath("strain.png").toStdString();
  const ProgramRun r = RunProgram(Program::Strain, {"--calc", "-2", "3", "4", "1", "2", "-1", "0.6666",
                                             "-0.6666", "0.3333", "0.7071", "0.7071", "0.0",
                                             "--png", png});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "eps1\t4.622\neps2\t2.487\neps3\t-2.109\nc1x\t-0.025\nc1y\t0.519\nc1z\t0.854\n"
            "c2x\t-0.151\nc2y\t-0.847\nc2z\t0.510\nc3x\t0.988\nc3y\t-0.116\nc3z\t0.100\n"
            "epsoct\t1.667\ngamaoct\t5.617\nepsilon\t-0.222\ngama\t-4.478\nJ1\t5.000\n"
            "J2\t-3.500\nJ3\t-24.250\n");
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(546, 403));
  // The outer circle is blue and, scaled to fit, reaches well above the axis
  // (at one pixel per unit it would stay within 4 pixels of it).
  int top = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 100 && c.green() < 100 && y < top) top = y;
    }
  EXPECT_LT(top, 200 - 100);
}

TEST(TriaxCommandLine, FaultPrintsTheFinishedGroupsThenTheMessage) {
  const ProgramRun r = RunProgram(Program::Stress, {"--calc", "100", "100", "100", "0", "0", "0", "1e-9",
                                             "0", "0", "0", "0", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Operação de ponto flutuante inválida.\n");
  EXPECT_NE(r.out.find("tauoct\t0.000\n"), std::string::npos);
  EXPECT_EQ(r.out.find("sigma\t"), std::string::npos);
}

TEST(TriaxCommandLine, BadTextPrintsNothingAndBadUsageExitsTwo) {
  const ProgramRun bad = RunProgram(Program::Strain, {"--calc", "1,5", "3", "4", "1", "2", "-1", "0.6",
                                               "-0.6", "0.3", "0.7", "0.7", "0"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "Epsilon X: '1,5' não é um número válido.\n");

  const ProgramRun usage = RunProgram(Program::Stress, {"--calc", "1", "2"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("uso: triaxstress"), std::string::npos);
}

}  // namespace
}  // namespace triax
