// The programs' command line end to end: the printed lines, the exit status,
// the message on stderr, the figure written as PNG and the picture of a window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/numbers.h"
#include "common/qt/program.h"
#include "common/qt/qt_canvas.h"
#include "tests/gui/gui_support.h"
#include "triax/ui/calculator_layout.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/opening_window.h"
#include "triax/ui/program_parts.h"

namespace triax {
namespace {

struct ProgramRun {
  int status;
  std::string out, err;
};

const char* NameOf(Program program) {
  return program == Program::Stress ? "triaxstress" : "triaxstrain";
}

// Through the one program entry, in this process: only runs that ask for no
// picture, since a picture makes the entry create its own application.
ProgramRun RunInProcess(Program program, std::vector<std::string> args) {
  // The program name goes in as argv[0], so the entry reads options from argv[1] as it would after
  // a real launch, and its usage text names the right program.
  args.insert(args.begin(), NameOf(program));
  // The pointers point into the strings of args, so args must outlive the RunProgram call; the
  // trailing nullptr keeps the argv[argc] == nullptr layout that main receives.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  // Swapping the stream buffers captures whatever the entry writes to std::cout and std::cerr;
  // both are put back before any expectation prints.
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  const int status =
      resmat::RunProgram(static_cast<int>(args.size()), argv.data(), PartsOf(program));
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  resmat::SetDecimalSeparator('.');  // the run read the system's
  return {status, out.str(), err.str()};
}

// The built program itself, next to this test.
ProgramRun RunExecutable(Program program, const QStringList& args) {
  // The program is looked for in the directory of the running test binary, so it must be built
  // beside it.
  const QString path = QCoreApplication::applicationDirPath() + "/" + NameOf(program);
  if (!QFileInfo::exists(path)) {
    ADD_FAILURE() << path.toStdString() << " is not built";
    // Status -1 is never a real exit code here, so the caller's status checks fail as well.
    return {-1, "", ""};
  }
  QProcess process;
  // Only the program's own messages on the error stream.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "default.warning=false");
  environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
  process.setProcessEnvironment(environment);
  process.start(path, args);
  // Waits at most 60000 ms, one minute; past that, the run counts as a failure with empty output.
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << "no end of " << path.toStdString();
    return {-1, "", ""};
  }
  // Both streams are read whole only after the process has ended, from what QProcess buffered.
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// The twelve values in --calc order; the messages checked below show that index 7 is the box "beta
// (2)", and the sums in the expected output match the first three values.
const std::vector<std::string> kStressDefaults = {"120", "55", "-85",   "-55",  "33",   "-75",
                                                  "30",  "80", "62.04", "0.00", "0.00", "0.00"};
// Index 0 is the box "Epsilon X" and index 10 is "ty", as the bad-text tests below show.
const std::vector<std::string> kStrainDefaults = {
    "-2", "3", "4", "1", "2", "-1", "0.6666", "-0.6666", "0.3333", "0.7071", "0.7071", "0.0"};

// Later options such as --steps, --yield and --png are appended after the values.
std::vector<std::string> Calc(const std::vector<std::string>& values) {
  std::vector<std::string> args = {"--calc"};
  args.insert(args.end(), values.begin(), values.end());
  return args;
}

QStringList ToQ(const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << QString::fromStdString(a);
  return list;
}

// Each line is key, tab and value with three decimals, and tests compare it whole, so any change
// of order or format fails; for example I1 = 120 + 55 − 85 = 90, sigmaoct = 90/3 = 30, and devx =
// 120 − 30 = 90.
const char* const kStressDefaultOutput =
    "sigma1\t176.800\nsigma2\t24.064\nsigma3\t-110.864\n"
    "c1x\t-0.837\nc1y\t0.459\nc1z\t0.298\nc2x\t-0.465\nc2y\t-0.884\nc2z\t0.053\n"
    "c3x\t0.287\nc3y\t-0.094\nc3z\t0.953\nsigmaoct\t30.000\ntauoct\t117.513\n"
    "sigma\t108.957\ntau\t119.548\nI1\t90.000\nI2\t-18014.000\nI3\t-471680.000\n"
    "devx\t90.000\ndevy\t25.000\ndevz\t-115.000\nJ1\t0.000\nJ2\t-20714.000\n"
    "J3\t122740.000\n"
    "vonmises\t249.283\ntresca\t287.664\ntauabs\t143.832\n";
// The same checks hold here: J1 = −2 + 3 + 4 = 5, and epsoct = 5/3 = 1.667.
const char* const kStrainDefaultOutput =
    "eps1\t4.622\neps2\t2.487\neps3\t-2.109\nc1x\t-0.025\nc1y\t0.519\nc1z\t0.854\n"
    "c2x\t-0.151\nc2y\t-0.847\nc2z\t0.510\nc3x\t0.988\nc3y\t-0.116\nc3z\t0.100\n"
    "epsoct\t1.667\ngamaoct\t5.617\nepsilon\t-0.222\ngama\t-4.478\nJ1\t5.000\n"
    "J2\t-3.500\nJ3\t-24.250\n";

TEST(TriaxCommandLine, DefaultExamplesPrintEveryResultInWritingOrder) {
  const ProgramRun stress = RunInProcess(Program::Stress, Calc(kStressDefaults));
  EXPECT_EQ(stress.status, 0);
  EXPECT_EQ(stress.err, "");
  EXPECT_EQ(stress.out, kStressDefaultOutput);
  const ProgramRun strain = RunInProcess(Program::Strain, Calc(kStrainDefaults));
  EXPECT_EQ(strain.status, 0);
  EXPECT_EQ(strain.err, "");
  EXPECT_EQ(strain.out, kStrainDefaultOutput);
}

// A refused plane: every key but sigma and tau, the message, exit 1.
TEST(TriaxCommandLine, RefusedPlanePrintsEveryOtherResultThenTheMessage) {
  // With three 30° angles, cos² 30° = 0.75, and three of them sum to 2.25, not 1, so the plane is
  // refused; principal values, invariants and criteria are still printed, with status 1.
  const ProgramRun r = RunInProcess(
      Program::Stress, Calc({"100", "100", "100", "0", "0", "0", "30", "30", "30", "0", "0", "0"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Os ângulos alfa (1), beta (2) e gama (3) não são os de uma direção: cos²α + cos²β + "
            "cos²γ = 2.2500, e deveria ser 1.\n");
  EXPECT_EQ(r.out,
            "sigma1\t100.000\nsigma2\t100.000\nsigma3\t100.000\n"
            "c1x\t1.000\nc1y\t0.000\nc1z\t0.000\nc2x\t0.000\nc2y\t1.000\nc2z\t0.000\n"
            "c3x\t0.000\nc3y\t0.000\nc3z\t1.000\nsigmaoct\t100.000\ntauoct\t0.000\n"
            "I1\t300.000\nI2\t30000.000\nI3\t1000000.000\ndevx\t0.000\ndevy\t0.000\n"
            "devz\t0.000\nJ1\t0.000\nJ2\t0.000\nJ3\t0.000\n"
            "vonmises\t0.000\ntresca\t0.000\ntauabs\t0.000\n");
  // t = (1,0,0) and n = (1,1,0) lie 45° apart, so the plane is refused; with a diagonal strain of
  // 1, 2, 3, J3 = 1·2·3 = 6.
  const ProgramRun strain = RunInProcess(
      Program::Strain, Calc({"1", "2", "3", "0", "0", "0", "1", "0", "0", "1", "1", "0"}));
  EXPECT_EQ(strain.status, 1);
  EXPECT_EQ(strain.err,
            "O versor t (tx, ty, tz) não é perpendicular ao versor n (nx, ny, nz): o ângulo entre "
            "eles é de 45.000 graus.\n");
  EXPECT_EQ(strain.out.find("epsilon\t"), std::string::npos);
  // "gama\t" cannot match inside "gamaoct\t", because the tab must follow "gama" directly, so this
  // checks only the plane's shear.
  EXPECT_EQ(strain.out.find("gama\t"), std::string::npos);
  EXPECT_NE(strain.out.find("gamaoct\t"), std::string::npos);
  EXPECT_NE(strain.out.find("J3\t6.000\n"), std::string::npos);
}

// The yield stress adds the safety factors after every other key; triaxstrain
// has no stresses and takes none.
// --steps: the results as --calc prints them, a blank line,
// then the working; a refused plane's working ends with its message.
TEST(TriaxCommandLine, StepsFollowTheResults) {
  // The run without --steps gives the exact prefix that the worked run must start with.
  const ProgramRun plain = RunInProcess(Program::Stress, Calc(kStressDefaults));
  std::vector<std::string> args = Calc(kStressDefaults);
  args.push_back("--steps");
  const ProgramRun worked = RunInProcess(Program::Stress, args);
  EXPECT_EQ(worked.status, 0);
  // ASSERT stops here, since the searches below would mislead if the results part differed.
  ASSERT_TRUE(worked.out.starts_with(plain.out + "\n")) << worked.out;
  EXPECT_NE(worked.out.find("\nI1 = σ1 + σ2 + σ3 = 176.800 + 24.064 + (-110.864) = 90.000\n"),
            std::string::npos)
      << worked.out;
  std::vector<std::string> refused =
      Calc({"100", "100", "100", "0", "0", "0", "30", "30", "30", "0", "0", "0"});
  refused.push_back("--steps");
  const ProgramRun r = RunInProcess(Program::Stress, refused);
  EXPECT_EQ(r.status, 1);
  // The refused plane's message appears twice: at the end of the working on stdout and, word for
  // word, on stderr.
  EXPECT_TRUE(r.out.ends_with(r.err)) << r.out;
  std::vector<std::string> strain = Calc(kStrainDefaults);
  strain.push_back("--steps");
  const ProgramRun strainRun = RunInProcess(Program::Strain, strain);
  EXPECT_EQ(strainRun.status, 0);
  EXPECT_NE(strainRun.out.find("\nεxy = γxy/2 = 1/2 = 0.500\n"), std::string::npos)
      << strainRun.out;
  // --steps is taken once.
  args.push_back("--steps");
  // args already carries one --steps, so a second one is bad usage, with exit 2.
  EXPECT_EQ(RunInProcess(Program::Stress, args).status, 2);
}

TEST(TriaxCommandLine, YieldStressAddsTheSafetyFactors) {
  std::vector<std::string> args = Calc(kStressDefaults);
  args.insert(args.end(), {"--yield", "250"});
  const ProgramRun stress = RunInProcess(Program::Stress, args);
  EXPECT_EQ(stress.status, 0);
  // nvm = 250 / 249.283 ≈ 1.003 and ntresca = 250 / 287.664 ≈ 0.869, the yield stress over von
  // Mises and over Tresca.
  EXPECT_EQ(stress.out, std::string(kStressDefaultOutput) + "nvm\t1.003\nntresca\t0.869\n");
  args = Calc(kStrainDefaults);
  args.insert(args.end(), {"--yield", "250"});
  const ProgramRun strain = RunInProcess(Program::Strain, args);
  // For triaxstrain, --yield is bad usage: exit 2, and no results are printed.
  EXPECT_EQ(strain.status, 2);
  EXPECT_EQ(strain.out, "");
}

TEST(TriaxCommandLine, BadTextPrintsNothingAndNamesItsBox) {
  // The text is rejected before any result is worked out, so stdout stays empty; exit 1, not 2,
  // tells a bad value apart from bad usage.
  const ProgramRun bad = RunInProcess(Program::Strain, Calc({"1,5", "3", "4", "1", "2", "-1", "0.6",
                                                             "-0.6", "0.3", "0.7", "0.7", "0"}));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "Epsilon X: '1,5' não é um número válido.\n");

  std::vector<std::string> values = kStressDefaults;
  values[7] = "abc";
  const ProgramRun angle = RunInProcess(Program::Stress, Calc(values));
  EXPECT_EQ(angle.status, 1);
  EXPECT_EQ(angle.err, "beta (2): 'abc' não é um número válido.\n");
}

TEST(TriaxCommandLine, BadUsageExitsTwoWithTheUsage) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--calc", "1", "2"}, {"--frobnicate"}, {"--calc"}}) {
    const ProgramRun usage = RunInProcess(Program::Stress, args);
    EXPECT_EQ(usage.status, 2) << args[0];
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("uso: triaxstress"), std::string::npos) << usage.err;
  }
  const ProgramRun help = RunInProcess(Program::Strain, {"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 checks that stdout begins with the usage; --help exits 0.
  EXPECT_EQ(help.out.rfind("uso: triaxstrain", 0), 0u) << help.out;
}

// The outer circle is blue; scaled to fit, it reaches well above the axis.
int TopOfBlue(const QImage& image) {
  // Starts at the height, so when no strongly blue pixel is found the result is the height itself,
  // which callers read as "no circle".
  int top = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Strongly blue means blue above 200 with red and green below 100; every pixel is scanned,
      // and the smallest such row is kept.
      if (c.blue() > 200 && c.red() < 100 && c.green() < 100 && y < top) top = y;
    }
  return top;
}

TEST(TriaxCommandLine, PngIsTheMohrFigureOrItsSentenceAfterAFault) {
  QTemporaryDir dir;
  const std::string png = dir.filePath("strain.png").toStdString();
  std::vector<std::string> args = Calc(kStrainDefaults);
  args.insert(args.end(), {"--png", png});
  std::ostringstream out, err;
  // RunCommandLine writes to the given streams, so no redirection is needed; --png writes the
  // figure without showing a window.
  EXPECT_EQ(RunCommandLine(Program::Strain, args, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), kStrainDefaultOutput);
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(546, 403));
  EXPECT_LT(TopOfBlue(image), 200 - 100);

  const std::string faultPng = dir.filePath("fault.png").toStdString();
  std::ostringstream faultOut, faultErr;
  // With angles 90, 90, 90, cos² sums to 0, so the plane is refused; the PNG is still written,
  // with exit 1.
  EXPECT_EQ(RunCommandLine(Program::Stress,
                           {"--calc", "100", "100", "100", "0", "0", "0", "90", "90", "90", "0",
                            "0", "0", "--png", faultPng},
                           faultOut, faultErr),
            1);
  const QImage faultImage(QString::fromStdString(faultPng));
  ASSERT_FALSE(faultImage.isNull());
  EXPECT_EQ(TopOfBlue(faultImage), faultImage.height());  // no circle
  // No circle is drawn, and the point (240, 100) shows the BtnFace ground rather than any figure.
  EXPECT_EQ(faultImage.pixelColor(240, 100), resmat::ToQColor(resmat::colors::BtnFace));

  std::ostringstream badOut, badErr;
  const std::string nowhere = dir.filePath("no/such/dir/x.png").toStdString();
  args = Calc(kStressDefaults);
  args.insert(args.end(), {"--png", nowhere});
  // The directory does not exist, so writing fails: exit 1, and stderr holds exactly the
  // CannotWritePicture text plus a newline.
  EXPECT_EQ(RunCommandLine(Program::Stress, args, badOut, badErr), 1);
  EXPECT_EQ(badErr.str(), resmat::CannotWritePicture(nowhere) + "\n");
}

// The size the window has in this process after the same steps.
QSize CalculatorSizeAfter(Program program, const std::vector<std::string>& values) {
  // The same steps are rebuilt in this process: onStart opens the calculator, and each input row
  // gets values[row.text] in the box found by its object name, so the values must follow the rows'
  // order.
  OpeningWindow opening(program);
  opening.onStart();
  CalculatorWindow* calc = opening.calculator();
  for (const InputRow& row : InputRows(program))
    calc->findChild<QLineEdit*>(row.name)->setText(QString::fromStdString(values[row.text]));
  resmat::testing::FaultRecorder quiet;
  calc->onCalculate();
  // The size is read only after Settle, since the widening from long results is what the
  // executable's picture is compared to.
  resmat::testing::Settle();
  return calc->size();
}

TEST(TriaxCommandLine, WindowPngAloneIsTheOpeningWindow) {
  QTemporaryDir dir;
  for (Program program : {Program::Stress, Program::Strain}) {
    const QString png = dir.filePath(QString(NameOf(program)) + ".png");
    // --window-png alone writes the opening window, prints nothing and exits 0; only the picture's
    // size is compared, against the window shown and exposed here.
    const ProgramRun r = RunExecutable(program, {"--window-png", png});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    OpeningWindow opening(program);
    opening.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opening));
    EXPECT_EQ(QImage(png).size(), opening.size()) << NameOf(program);
  }
}

TEST(TriaxCommandLine, WindowPngBesideCalcIsTheCalculatorAfterCalcular) {
  QTemporaryDir dir;
  const QString png = dir.filePath("stress.png");
  std::vector<std::string> values = {"1000000", "500000", "-800000", "300000", "-200000", "400000",
                                     "30",      "80",     "62.04",   "0",      "0",       "0"};
  // These values are large enough that I3 prints in exponent form, as −4.960E+17.
  ProgramRun r = RunExecutable(Program::Stress, ToQ(Calc(values)) << "--window-png" << png);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("I3\t-4.960E+17\n"), std::string::npos) << r.out;
  // Long results widen the window; the picture has that width.
  const QSize wide = CalculatorSizeAfter(Program::Stress, values);
  EXPECT_EQ(QImage(png).size(), wide);
  // Longer result texts make the window wider than it is with the defaults, so equal sizes really
  // show the picture came after Calcular.
  EXPECT_GT(wide.width(), CalculatorSizeAfter(Program::Stress, kStressDefaults).width());

  // After a fault the picture shows the window as it stands, and the status is 1.
  const QString faultPng = dir.filePath("fault.png");
  values = kStrainDefaults;
  // Index 10 is the box "ty"; the picture is still written at the size the window has after the
  // same failed Calcular.
  values[10] = "abc";
  r = RunExecutable(Program::Strain, ToQ(Calc(values)) << "--window-png" << faultPng);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ty: 'abc' não é um número válido.\n");
  EXPECT_EQ(QImage(faultPng).size(), CalculatorSizeAfter(Program::Strain, values));

  // A picture that cannot be written.
  const QString nowhere = dir.filePath("no/such/dir/x.png");
  // The results are printed in full first; only the failed write turns the status to 1.
  r = RunExecutable(Program::Strain, ToQ(Calc(kStrainDefaults)) << "--window-png" << nowhere);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kStrainDefaultOutput);
  EXPECT_EQ(r.err, resmat::CannotWritePicture(nowhere.toStdString()) + "\n");
}

}  // namespace
}  // namespace triax
