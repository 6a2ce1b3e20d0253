// The program without windows: the texts it prints, its exit status and the
// picture it writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sstream>

#include "common/core/faults.h"
#include "planestate/core/gauge_rosette.h"
#include "planestate/core/rosette.h"
#include "planestate/ui/program.h"

namespace planestate {
namespace {

// What one in-process run leaves: the exit status and everything written to each stream.
struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command line inside the test process, with string streams in place of the real standard
// streams, so no process is started.
Outcome Headless(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

// The worked examples, and a few more states, through the command line: the
// whole output, byte for byte, as the windows write the same texts.
struct WholeOutput {
  const char* name;
  std::vector<std::string> args;
  int status;
  // A plain C string, so the rosette cases can point into kRosetteDefaults and
  // kRosetteZeroModulus, which live for the whole program.
  const char* out;
  std::string err;
};
// Makes gtest name a failing case by its name instead of dumping the struct.
void PrintTo(const WholeOutput& c, std::ostream* os) { *os << c.name; }

class WorkedExamples : public ::testing::TestWithParam<WholeOutput> {};

// The output and the error text are compared whole, so any added, missing or reformatted line
// fails.
TEST_P(WorkedExamples, PrintTheWholeOutput) {
  const Outcome run = Headless(GetParam().args);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, GetParam().err);
}

// These are the default rosette's stress lines, shared by two expected outputs. With σa, σb and σc
// at 100, 200 and 300, the centre is 200 and the radius 115.470, so σ1 = 315.470 and σ2 = 84.530;
// teta2 is teta1 + 90.
const char* const kRosetteStresses =
    "sigma1\t315.470\nsigma2\t84.530\nteta1\t15.000\nteta2\t105.000\nsigma\t257.735\n"
    "tau\t100.000\ntaumax\t115.470\nsigmaA\t100.000\nsigmaB\t200.000\nsigmaC\t300.000\n"
    "tauA\t-57.735\ntauB\t115.470\ntauC\t-57.735\n";
// σ1 and σ2 of the same sign: Tresca is σ1 (σ3 = 0), the absolute maximum
// shear σ1/2, larger than the in-plane 115.470.
const char* const kRosetteEquivalent = "vonmises\t282.843\ntresca\t315.470\ntauabs\t157.735\n";
// The stress lines come first, then the strains computed with E = 2100 and ν = 0.3, then the
// equivalent group last.
const std::string kRosetteDefaults =
    std::string(kRosetteStresses) +
    "epsa\t4.762E-03\nepsb\t6.667E-02\nepsc\t1.286E-01\ngamaa\t-7.148E-02\ngamab\t1.430E-01\n"
    "gamac\t-7.148E-02\neps1\t1.381E-01\neps2\t-4.815E-03\nepsilon\t1.024E-01\n"
    "gama\t1.238E-01\n" +
    kRosetteEquivalent;
// E = 0 stops at the strains; the equivalent group needs no E.
const std::string kRosetteZeroModulus = std::string(kRosetteStresses) + kRosetteEquivalent;

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedExamples,
    ::testing::Values(
        WholeOutput{"UsualDefaults",
                    {"--calc", "120", "-85", "-75", "45", "2100000", "0.3"},
                    0,
                    "sigma1\t144.509\nsigma2\t-109.509\nteta1\t18.097\nteta2\t108.097\n"
                    "sigma\t92.500\ntau\t102.500\ntaumax\t127.009\nepsx\t6.929E-05\n"
                    "epsz\t-5.762E-05\ngamaxz\t-9.286E-05\nepsilon\t5.226E-05\n"
                    "gama\t1.269E-04\neps1\t8.446E-05\neps2\t-7.279E-05\n"
                    "vonmises\t220.681\ntresca\t254.018\ntauabs\t127.009\n",
                    ""},
        WholeOutput{"UsualEqualNormalsNoShear",
                    {"--calc", "50", "50", "0", "30", "1000", "0.3"},
                    0,
                    "sigma1\t50.000\nsigma2\t50.000\nteta1\t0.000\nteta2\t90.000\n"
                    "sigma\t50.000\ntau\t0.000\ntaumax\t0.000\nepsx\t3.500E-02\n"
                    "epsz\t3.500E-02\ngamaxz\t0.000E+00\nepsilon\t3.500E-02\n"
                    "gama\t0.000E+00\neps1\t3.500E-02\neps2\t3.500E-02\n"
                    "vonmises\t50.000\ntresca\t50.000\ntauabs\t25.000\n",
                    ""},
        WholeOutput{"UsualMillions",
                    {"--calc", "1e6", "-1e6", "-1000000", "30", "1", "0.3"},
                    0,
                    "sigma1\t1414213.562\nsigma2\t-1414213.562\nteta1\t22.500\n"
                    "teta2\t112.500\nsigma\t1366025.404\ntau\t366025.404\n"
                    "taumax\t1414213.562\nepsx\t1.300E+06\nepsz\t-1.300E+06\n"
                    "gamaxz\t-2.600E+06\nepsilon\t1.776E+06\ngama\t9.517E+05\n"
                    "eps1\t1.838E+06\neps2\t-1.838E+06\n"
                    "vonmises\t2449489.743\ntresca\t2828427.125\ntauabs\t1414213.562\n",
                    ""},
        WholeOutput{"RosetteDefaults",
                    {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60",
                     "45", "2100", "0.3"},
                    0,
                    kRosetteDefaults.c_str(),
                    ""},
        WholeOutput{"RosetteSetOutsideTheTable",
                    {"--rosette", "100", "10E+10", "10E+10", "10E+10", "115.4700538", "-57.7350269",
                     "60", "60", "45", "2100", "0.3"},
                    0,
                    kRosetteDefaults.c_str(),
                    ""},
        WholeOutput{"RosetteUnequalAngles",
                    {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "50", "70",
                     "30", "2100", "0.3"},
                    0,
                    "sigma1\t302.562\nsigma2\t87.911\nteta1\t6.272\nteta2\t96.272\n"
                    "sigma\t267.805\ntau\t79.073\ntaumax\t107.325\nsigmaA\t100.000\n"
                    "sigmaB\t200.000\nsigmaC\t300.000\ntauA\t-49.484\ntauB\t107.220\n"
                    "tauC\t-23.310\nepsa\t6.123E-03\nepsb\t6.803E-02\nepsc\t1.299E-01\n"
                    "gamaa\t-6.127E-02\ngamab\t1.327E-01\ngamac\t-2.886E-02\n"
                    "eps1\t1.315E-01\neps2\t-1.361E-03\nepsilon\t1.100E-01\n"
                    "gama\t9.790E-02\n"
                    "vonmises\t269.580\ntresca\t302.562\ntauabs\t151.281\n",
                    ""},
        // Two faces given whole are one stress more than a plane state has:
        // these four do not belong to one state (σa, σc and τa fix τc at
        // 9.081, not 30), so no result is printed.
        WholeOutput{"RosetteTwoShearsAndTwoNormalsThatDisagree",
                    {"--rosette", "50", "10E+10", "80", "-20", "10E+10", "30", "50", "70", "30",
                     "2100", "0.25"},
                    1,
                    "",
                    "TauC = 30 não concorda com SigmaA, SigmaC e TauA, que determinam TauC = "
                    "9.080892972 (a diferença excede o arredondamento dos valores digitados). "
                    "Corrija essas tensões ou deixe TauC sem valor (10E+10).\n"},
        WholeOutput{"RosetteZeroModulusPrintsTheStresses",
                    {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "60",
                     "45", "0", "0.3"},
                    1,
                    kRosetteZeroModulus.c_str(),
                    "Módulo de elasticidade: deve ser maior que zero (valor: 0).\n"},
        WholeOutput{"UsualYieldStress",
                    {"--calc", "120", "-85", "-75", "45", "2100000", "0.3", "--yield", "250"},
                    0,
                    "sigma1\t144.509\nsigma2\t-109.509\nteta1\t18.097\nteta2\t108.097\n"
                    "sigma\t92.500\ntau\t102.500\ntaumax\t127.009\nepsx\t6.929E-05\n"
                    "epsz\t-5.762E-05\ngamaxz\t-9.286E-05\nepsilon\t5.226E-05\n"
                    "gama\t1.269E-04\neps1\t8.446E-05\neps2\t-7.279E-05\n"
                    "vonmises\t220.681\ntresca\t254.018\ntauabs\t127.009\n"
                    "nvm\t1.133\nntresca\t0.984\n",
                    ""},
        WholeOutput{"UsualZeroModulusPrintsTheStressesAndTheEquivalentGroup",
                    {"--calc", "120", "-85", "-75", "45", "0", "0.3"},
                    1,
                    "sigma1\t144.509\nsigma2\t-109.509\nteta1\t18.097\nteta2\t108.097\n"
                    "sigma\t92.500\ntau\t102.500\ntaumax\t127.009\n"
                    "vonmises\t220.681\ntresca\t254.018\ntauabs\t127.009\n",
                    "Módulo de elasticidade: deve ser maior que zero (valor: 0).\n"},
        WholeOutput{"UsualNoStressLeavesTheFactorsEmpty",
                    {"--calc", "0", "0", "0", "45", "1000", "0.3", "--yield", "250"},
                    0,
                    "sigma1\t0.000\nsigma2\t0.000\nteta1\t0.000\nteta2\t90.000\n"
                    "sigma\t0.000\ntau\t0.000\ntaumax\t0.000\nepsx\t0.000E+00\n"
                    "epsz\t0.000E+00\ngamaxz\t0.000E+00\nepsilon\t0.000E+00\n"
                    "gama\t0.000E+00\neps1\t0.000E+00\neps2\t0.000E+00\n"
                    "vonmises\t0.000\ntresca\t0.000\ntauabs\t0.000\nnvm\t\nntresca\t\n",
                    ""},
        // A rectangular rosette read in microstrain: εx = εa, εz = εc,
        // γxz = εa + εc − 2εb; the stresses by E·ε·1e-6.
        WholeOutput{"GaugesRectangularMicrostrain",
                    {"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000", "0.3",
                     "--micro", "--yield", "250"},
                    0,
                    "epsx\t6.000E+02\nepsz\t2.000E+02\ngamaxz\t1.000E+03\n"
                    "eps1\t9.385E+02\neps2\t-1.385E+02\ntetap\t-34.099\n"
                    "gamamax\t1.077E+03\nsigmax\t145.055\nsigmaz\t83.516\n"
                    "tauxz\t76.923\nsigma1\t197.134\nsigma2\t31.437\n"
                    "vonmises\t183.447\ntresca\t197.134\ntauabs\t98.567\n"
                    "nvm\t1.363\nntresca\t1.268\n",
                    ""},
        // The same state read by a delta rosette, in strain.
        WholeOutput{"GaugesDeltaStrain",
                    {"--gaugecalc", "0", "60", "120", "6e-4", "-1.3301270189e-4", "7.3301270189e-4",
                     "200000", "0.3"},
                    0,
                    "epsx\t6.000E-04\nepsz\t2.000E-04\ngamaxz\t1.000E-03\n"
                    "eps1\t9.385E-04\neps2\t-1.385E-04\ntetap\t-34.099\n"
                    "gamamax\t1.077E-03\nsigmax\t145.055\nsigmaz\t83.516\n"
                    "tauxz\t76.923\nsigma1\t197.134\nsigma2\t31.437\n"
                    "vonmises\t183.447\ntresca\t197.134\ntauabs\t98.567\n",
                    ""},
        WholeOutput{"GaugesInTheSameDirection",
                    {"--gaugecalc", "30", "90", "-150", "1", "2", "3", "200000", "0.3"},
                    1,
                    "",
                    SameDirectionMessage('a', 'c') + "\n"},
        WholeOutput{"GaugesBadTextNamesItsBox",
                    {"--gaugecalc", "0", "45", "90", "1", "x", "3", "200000", "0.3"},
                    1,
                    "",
                    "Epsb: 'x' não é um número válido.\n"},
        WholeOutput{"UsualBadTextNamesItsBox",
                    {"--calc", "abc", "-85", "-75", "45", "2100000", "0.3"},
                    1,
                    "",
                    "SigmaX: 'abc' não é um número válido.\n"},
        WholeOutput{"RosetteBadTextNamesItsBox",
                    {"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10", "60", "", "45",
                     "2100", "0.3"},
                    1,
                    "",
                    "beta (graus): '' não é um número válido.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// One --calc run, and the lines its output must contain in any order, among others that are not
// checked.
struct EdgeCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> lines;  // lines the output must hold
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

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

// At 0 degrees the face is the x face, so σ = σx = 120 and τ = τxz = −75. At 90 degrees it is the
// z face, so σ = σz = −85 and τ flips to 75. With σx = σz and τ = 20, the principal directions lie
// at 135 and 45 degrees. With no shear, the larger normal stress decides whether σ1 lies at 0 or
// at 90.
INSTANTIATE_TEST_SUITE_P(Cases, UsualEdgeCases,
                         ::testing::Values(EdgeCase{"EqualNormalsNoShear",
                                                    {"50", "50", "0", "30", "1000", "0.3"},
                                                    {"teta1\t0.000", "teta2\t90.000",
                                                     "taumax\t0.000", "sigma1\t50.000"}},
                                           EdgeCase{"EqualNormalsPositiveShear",
                                                    {"50", "50", "20", "30", "1000", "0.3"},
                                                    {"teta1\t135.000", "teta2\t45.000"}},
                                           EdgeCase{"NoShearXLarger",
                                                    {"80", "10", "0", "30", "1000", "0.3"},
                                                    {"teta1\t0.000", "teta2\t90.000"}},
                                           EdgeCase{"NoShearZLarger",
                                                    {"10", "80", "0", "30", "1000", "0.3"},
                                                    {"teta1\t90.000", "teta2\t0.000"}},
                                           EdgeCase{"XFace",
                                                    {"120", "-85", "-75", "0", "2100000", "0.3"},
                                                    {"sigma\t120.000", "tau\t-75.000"}},
                                           EdgeCase{"ZFace",
                                                    {"120", "-85", "-75", "90", "2100000", "0.3"},
                                                    {"sigma\t-85.000", "tau\t75.000"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rosette with only σa given does not fix a plane state, so it exits 1 with the shared message.
// The usage faults are too few values after --calc, --plot on its own, --principal with no --png,
// and --png with no file name. Each exits 2, prints the usage and writes nothing to the output.
TEST(PlaneStateHeadless, RefusedSetsAndBadUsage) {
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
    EXPECT_NE(run.err.find("uso:"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

// --steps: the results as --calc prints them, a blank line, then the working;
// after a fault the steps reached end with the message, exit 1.
TEST(PlaneStateHeadless, StepsFollowTheResults) {
  // σx = 80, σz = −40 and τxz = 30 give C = 20 and R = √(60² + 30²) = 67.082. So σ1 = 87.082, σ2 =
  // −47.082 and σTr = 134.164, the value the last step halves.
  const std::vector<std::string> calc = {"--calc", "80", "-40", "30", "30", "200000", "0.3"};
  std::vector<std::string> steps = calc;
  steps.push_back("--steps");
  const Outcome plain = Headless(calc), worked = Headless(steps);
  EXPECT_EQ(worked.status, 0);
  // The working must follow the plain output byte for byte after one blank line, so --steps may
  // add text but never change the results.
  ASSERT_TRUE(worked.out.starts_with(plain.out + "\n")) << worked.out;
  const std::string working = worked.out.substr(plain.out.size() + 1);
  EXPECT_TRUE(working.starts_with("C = (σx + σz)/2 = (80 + (-40))/2 = 20.000\n")) << working;
  EXPECT_NE(working.find("τabs = σTr/2 = 134.164/2 = 67.082\n"), std::string::npos) << working;

  // With E = 0 the working stops before the strains. The output ends with the same message the
  // error stream gets, and no εx step is present.
  const Outcome fault = Headless({"--calc", "80", "-40", "30", "30", "0", "0.3", "--steps"});
  EXPECT_EQ(fault.status, 1);
  EXPECT_TRUE(fault.out.ends_with(fault.err)) << fault.out;
  EXPECT_EQ(fault.out.find("εx ="), std::string::npos);
  const Outcome gauges = Headless({"--gaugecalc", "0", "45", "90", "600", "-100", "200", "200000",
                                   "0.3", "--micro", "--steps"});
  EXPECT_EQ(gauges.status, 0);
  // For the microstrain rosette, C = (145.055 + 83.516)/2 = 114.286. The step adds R = 82.849 to
  // reach σ1 = 197.134, the value --gaugecalc prints.
  EXPECT_NE(gauges.out.find("\nσ1 = C + R = 114.286 + 82.849 = 197.134\n"), std::string::npos)
      << gauges.out;
  const Outcome rosette = Headless({"--rosette", "100", "200", "300", "10E+10", "10E+10", "10E+10",
                                    "60", "60", "45", "2100", "0.3", "--steps"});
  EXPECT_EQ(rosette.status, 0);
  // For the rosette only the form of the σ1 step is checked, not its numbers.
  EXPECT_NE(rosette.out.find("\nσ1 = C + R = "), std::string::npos) << rosette.out;
  // --steps is taken once.
  EXPECT_EQ(Headless({"--calc", "1", "2", "3", "4", "5", "0.3", "--steps", "--steps"}).status, 2);
}

// The default rosette's figure is written as a PNG whose size is fixed at 546 × 403 pixels.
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
  // A 9 × 9 pixel box around the pole allows for antialiasing and small offsets; a single strongly
  // red pixel inside it is enough.
  for (int x = 436; x <= 444; ++x)
    for (int y = 138; y <= 146; ++y) {
      const QColor c = image.pixelColor(x, y);
      red = red || (c.red() > 200 && c.green() < 120 && c.blue() < 120);
    }
  EXPECT_TRUE(red);
}

// The name's suffix chooses the format, as "Salvar figura…" does: an .svg of
// lines and texts, the figure's words in it.
TEST(PlaneStateHeadless, AnSvgNameWritesSvg) {
  QTemporaryDir dir;
  // The suffix is written in capitals, so choosing SVG must not depend on the case of the name.
  const std::string path = (dir.path() + "/mohr.SVG").toStdString();
  const Outcome run = Headless({"--calc", "80", "-40", "30", "30", "200000", "0.3", "--png", path});
  EXPECT_EQ(run.status, 0) << run.err;
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  // 87.082 is σ1 = 20 + 67.082 for this state.
  EXPECT_TRUE(svg.contains("87.082")) << "σ1 is written in the figure";
}

// τxz = 0: the x face is a principal plane and the pole stands on σ1.
TEST(PlaneStateHeadless, PngOfAConstructionFromAPrincipalFaceDrawsIt) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/figure.png").toStdString();
  const Outcome run =
      Headless({"--calc", "120", "-85", "0", "45", "2100000", "0.3", "--png", path, "--principal"});
  // Here the run only has to succeed, write no error and leave a readable image.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
}  // namespace planestate
