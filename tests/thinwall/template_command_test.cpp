// thinwall --template: the list, the data file written or printed, the
// calculation printed as `--calc FILE` prints it, the picture, and what a bad
// line and a refused dimension give.
#include "thinwall/core/template_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/headless.h"
#include "common/core/language.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_file.h"

namespace thinwall {
namespace {

using Args = std::vector<std::string>;

// Keeps the exit status apart from the two streams, so each test can check what went to standard
// output and what went to standard error.
struct CommandRun {
  int status;
  std::string out, err;
};

// Runs RunCalc on in-memory streams and returns the status with the text of both. The picture
// writer defaults to null, so only the picture test supplies one.
CommandRun Command(const Args& args, const PictureWriter& writer = nullptr) {
  std::ostringstream out, err;
  const int status = RunCalc(args, out, err, writer);
  return {status, out.str(), err.str()};
}

// Reads the whole file in binary, so line endings compare byte for byte. A file that cannot be
// opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class TemplateCommand : public ::testing::Test {
 protected:
  // The decimal separator is global state, so it is set to '.' before each test. The expected
  // texts such as "area\t769.699" depend on it.
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    // The folder name carries the process id, so two test processes running at once each get their
    // own folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("thinwall_template_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    resmat::SetLanguage(resmat::Language::Portuguese);
    resmat::SetDecimalSeparator('.');
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

const Args kLipped = {"--template", "lipped-channel", "h=200", "b=75", "c=20", "t=2", "r=3"};

// Takes args by value, so the shared kLipped stays unchanged when options are appended.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(TemplateCommand, AloneListsTheTemplates) {
  const CommandRun run = Command({"--template"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, TemplateList());
  // Each template name must appear indented by two spaces and followed by a space.
  for (const SectionTemplate& shape : SectionTemplates())
    EXPECT_NE(run.out.find(std::string("  ") + shape.name + " "), std::string::npos) << shape.name;
}

// The data file written with --out, read back by --calc FILE, prints what
// --template … --calc prints.
TEST_F(TemplateCommand, CalcPrintsWhatTheWrittenFilePrints) {
  const std::string file = Path("lipped.txt");
  const CommandRun written = Command(With(kLipped, {"--out", file}));
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  const SectionFile table = ReadSectionFile(file);
  // Reading the file back shows that --out wrote a well-formed data file and not just any text.
  EXPECT_EQ(table.countText, "9");

  const CommandRun fromFile = Command({"--calc", file});
  const CommandRun direct = Command(With(kLipped, {"--calc"}));
  ASSERT_EQ(direct.status, 0) << direct.err;
  // Equal outputs mean the template path and the data file path reach the same calculation.
  EXPECT_EQ(direct.out, fromFile.out);
  EXPECT_NE(direct.out.find("area\t769.699\n"), std::string::npos) << direct.out;
  // Both at once: the file, then the results.
  const std::string both = Path("both.txt");
  const CommandRun run = Command(With(kLipped, {"--calc", "--out", both}));
  EXPECT_EQ(run.out, direct.out);
  EXPECT_EQ(Read(both), Read(file));
  // Without --out or --calc the data file comes on the standard output.
  EXPECT_EQ(Command(kLipped).out, Read(file));
}

TEST_F(TemplateCommand, LoadsAreKeysToo) {
  const CommandRun run = Command(
      {"--template", "angle", "h=100", "b=60", "t=8", "Vy=2", "coordY=5", "Vx=-3", "coordX=7"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The file ends with the loads Vy, Coord. Y, Vx, Coord. X.
  EXPECT_TRUE(run.out.ends_with("\n2\n5\n-3\n7\n")) << run.out;
}

TEST_F(TemplateCommand, PictureGetsTheTemplatesSection) {
  int calls = 0;
  SectionView drawn = SectionView::Section;
  resmat::Size size;
  // Captures by reference, so the test can count the calls and see the size and view the command
  // passed on.
  const PictureWriter writer = [&](const SectionModel& model, const SectionResults& results,
                                   const std::string& png, resmat::Size s, SectionView view) {
    ++calls;
    EXPECT_EQ(png, "tube.png");
    EXPECT_EQ(model.segmentCount, 4);
    EXPECT_NEAR(results.xS, -50, 1e-9);  // 2R from the centre (50, 50)
    size = s;
    drawn = view;
  };
  const CommandRun run = Command({"--template", "slit-tube", "d=100", "t=2", "--calc", "--png",
                                  "tube.png", "--png-size", "300x200", "--view", "omega"},
                                 writer);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(size, (resmat::Size{300, 200}));
  EXPECT_EQ(drawn, SectionView::Sectorial);
}

// A refused dimension is the template's value refused, as a data file's bad
// value is: its message alone and status 1, no results, no file.
TEST_F(TemplateCommand, RefusedDimensionExitsOneAndKeepsTheOldFile) {
  const std::string file = Path("old.txt");
  std::ofstream(file) << "old\n";
  for (const bool english : {false, true}) {
    resmat::SetLanguage(english ? resmat::Language::English : resmat::Language::Portuguese);
    const CommandRun run = Command({"--template", "lipped-channel", "h=200", "b=75", "c=20", "t=2",
                                    "r=25", "--calc", "--out", file});
    EXPECT_EQ(run.status, resmat::kExitFault);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              english ? "r: the radius 25 does not fit the corners: it must be less than c = 20.\n"
                      : "r: o raio 25 não cabe nos cantos: deve ser menor que c = 20.\n");
    EXPECT_EQ(Read(file), "old\n");
  }
  // A folder that is not there: the file's message, status 1.
  const CommandRun run = Command(With(kLipped, {"--out", Path("none/x.txt")}));
  EXPECT_EQ(run.status, resmat::kExitFault);
  EXPECT_NE(run.err.find("none/x.txt"), std::string::npos) << run.err;
}

// Every case must give kExitUsage and an empty standard output. Standard error must hold the
// reason, a newline, then the usage text translated into the current language.
TEST_F(TemplateCommand, BadLinesExitTwoWithTheReasonAndTheUsage) {
  const struct {
    Args args;
    const char* portuguese;
    const char* english;
  } cases[] = {
      {{"--template", "square", "h=1"},
       "--template espera i, channel, lipped-channel, z, lipped-z, angle, tee, hat, slit-tube ou "
       "semicircle; recebeu 'square'.",
       "--template expects i, channel, lipped-channel, z, lipped-z, angle, tee, hat, slit-tube or "
       "semicircle; got 'square'."},
      {{"--template", "--calc"},
       "--template espera i, channel, lipped-channel, z, lipped-z, angle, tee, hat, slit-tube ou "
       "semicircle.",
       "--template expects i, channel, lipped-channel, z, lipped-z, angle, tee, hat, slit-tube or "
       "semicircle."},
      {{"--template", "channel", "h=1", "b=1"},
       "channel: falta a medida t.",
       "channel: the dimension t is missing."},
      {{"--template", "channel", "h=1", "b=1", "t=1", "r=1"},
       "channel não tem a medida 'r'; medidas: h b t.",
       "channel has no dimension 'r'; dimensions: h b t."},
      {{"--template", "channel", "h=1", "b1", "t=1"},
       "'b1' não é chave=valor.",
       "'b1' is not key=value."},
      {{"--template", "channel", "=1", "t=1"}, "'=1' não é chave=valor.", "'=1' is not key=value."},
      {{"--template", "channel", "h=1", "h=2", "b=1", "t=1"},
       "h dado duas vezes.",
       "h given twice."},
      {{"--template", "i", "h=1", "b=1", "b2=1", "t=1"},
       "i: dê b ou b1 e b2, não ambos.",
       "i: give b or b1 and b2, not both."},
      {{"--template", "channel", "h=1", "b=1", "t=1", "--png", "p.png"},
       "--png precisa de --calc.",
       "--png needs --calc."},
      {{"--template", "channel", "h=1", "b=1", "t=1", "--calc", "f.txt"},
       "Argumento inesperado: f.txt.",
       "Unexpected argument: f.txt."},
      {{"--template", "channel", "h=1", "b=1", "t=1", "--as-shown"},
       "--as-shown não vale com --template.",
       "--as-shown cannot be used with --template."},
  };
  for (const auto& c : cases) {
    for (const bool english : {false, true}) {
      resmat::SetLanguage(english ? resmat::Language::English : resmat::Language::Portuguese);
      const CommandRun run = Command(c.args);
      // Prints the arguments so a failing case can be identified among the eleven.
      EXPECT_EQ(run.status, resmat::kExitUsage) << ::testing::PrintToString(c.args);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, std::string(english ? c.english : c.portuguese) + "\n" +
                             resmat::Translate(kCalcUsage));
    }
  }
}

TEST_F(TemplateCommand, ReadsNumbersInTheUsersSeparator) {
  // With ',' as the separator, "20,5" is read as 20.5. Channel area = t·(h + 2b) = 0.5·(20.5 + 20)
  // = 20.25, printed as "20,250".
  resmat::SetDecimalSeparator(',');
  const CommandRun run = Command({"--template", "channel", "h=20,5", "b=10", "t=0,5", "--calc"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("area\t20,250\n"), std::string::npos) << run.out;
  // "20.5" with a point is now refused as a value: status kExitFault, not a usage error. The
  // expected message is Portuguese, the language that each TearDown restores.
  const CommandRun point = Command({"--template", "channel", "h=20.5", "b=10", "t=1", "--calc"});
  EXPECT_EQ(point.status, resmat::kExitFault);
  EXPECT_EQ(point.err, "h: '20.5' não é um número válido.\n");
}

}  // namespace
}  // namespace thinwall
