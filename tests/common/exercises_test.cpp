// The choices of a set of exercises as the command line gives them, the
// drawing of variants on their grids, and the plain texts of the quiz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "common/core/csv.h"
#include "common/core/exercise_choices.h"
#include "common/core/exercise_draw.h"
#include "common/core/language.h"
#include "common/core/moodle_xml.h"

namespace resmat::exercises {
namespace {

// The keys a --vary grid may name; ReadGrid refuses any other key, as the 'bogus' case shows, and
// RandomGrids takes its keys from the front of this list.
const std::vector<std::string> kInputs = {"sigmax", "sigmaz", "tauxz", "teta", "E", "nu"};
// The result names --ask may request; ReadChoices refuses a name not listed here, such as 'nope'.
const std::vector<std::string> kResults = {"sigma1", "sigma2", "teta1", "taumax"};

TEST(Generator, IsTheMixingSequenceWhateverTheLibrary) {
  // The published first outputs of this 64-bit mixing sequence from seed 0:
  // a change of constants or shifts would draw other variants from the same
  // seed than earlier builds did.
  Generator generator(0);
  EXPECT_EQ(generator.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(generator.Next(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(generator.Next(), 0x06C45D188009454Full);
}

TEST(Generator, BelowStaysInRangeAndIsEven) {
  // Each bound is also the seed. Bound 1 allows only 0. The last bound is above half of the 64-bit
  // range, so only one multiple of it fits below 2^64, and Below must still stay under it.
  for (const std::uint64_t n : {1ull, 2ull, 7ull, 1000ull, (1ull << 63) + 5}) {
    Generator generator(n);
    for (int i = 0; i < 2000; ++i) ASSERT_LT(generator.Below(n), n);
  }
  // Seven outcomes drawn 70,000 times: a chi-square far beyond its 99.9 %
  // point (about 22.5 with 6 degrees of freedom) would mean a bias.
  Generator generator(42);
  std::array<int, 7> counts{};
  constexpr int kDraws = 70000;
  for (int i = 0; i < kDraws; ++i) ++counts[generator.Below(7)];
  double chi = 0;
  // Each expected count is 70000/7 = 10000, so a count of 10300 adds 300·300/10000 = 9 to the sum.
  for (const int c : counts) chi += (c - kDraws / 7.0) * (c - kDraws / 7.0) / (kDraws / 7.0);
  EXPECT_LT(chi, 22.5);
}

TEST(ReadGrid, RangesAndListsGiveTheValuesMeant) {
  struct Case {
    std::string text;
    std::vector<double> values;
  };
  for (const Case& c : std::vector<Case>{
           {"sigmax=-200:200:100", {-200, -100, 0, 100, 200}},
           // The step's decimals: 0.3 is the number typed, not 0.1 + 0.1 + 0.1.
           {"nu=0.1:0.4:0.1", {0.1, 0.2, 0.3, 0.4}},
           {"nu=0:0.5:0.15", {0, 0.15, 0.3, 0.45}},  // the last step stops short of the maximum
           {"E=1e5:2e5:5e4", {100000, 150000, 200000}},
           {"tauxz= 5, -5 ,0", {5, -5, 0}},
           {"teta=-1:0:0.5", {-1, -0.5, 0}},
       }) {
    SCOPED_TRACE(c.text);
    std::string problem;
    // ReadGrid takes the text, the keys allowed, and where to write the problem; it returns
    // nothing when it refuses.
    const std::optional<Grid> grid = ReadGrid(c.text, kInputs, &problem);
    ASSERT_TRUE(grid) << problem;
    // The comparison is exact, so every value must be the same double as the literal typed: 0.3 in
    // the nu case, and 0.45 where 0:0.5:0.15 stops short of 0.5.
    EXPECT_EQ(grid->values, c.values);
    // No value may be a negative zero. The range -200:200:100 passes through 0, and that 0 must
    // not be written as -0.
    for (const double v : grid->values) EXPECT_FALSE(std::signbit(v) && v == 0);
  }
}

TEST(ReadGrid, RefusesEachBadChoiceNamingIt) {
  // The messages are checked by their Portuguese fragments, so the language is set before reading.
  SetLanguage(Language::Portuguese);
  struct Case {
    std::string text;
    std::string named;  // what the message must name
  };
  for (const Case& c : std::vector<Case>{
           {"sigmax=10:0:5", "vazio"},
           {"sigmax=0:10:20", "passo 20"},
           {"sigmax=0:10:0", "maior que zero"},
           {"sigmax=0:10:-1", "maior que zero"},
           {"sigmax=5:5:1", "passo 1"},
           {"bogus=1,2", "'bogus'"},
           {"sigmax", "CHAVE="},
           {"sigmax=1:2", "MIN:MAX:PASSO"},
           {"sigmax=1,2,1", "valor 1"},
           {"sigmax=1,2,5", ""},  // fine: the control
           {"sigmax=0,5;1", "'5;1'"},
           {"sigmax=0:1:0.000000001", "valores demais"},
       }) {
    SCOPED_TRACE(c.text);
    std::string problem;
    const std::optional<Grid> grid = ReadGrid(c.text, kInputs, &problem);
    if (c.named.empty()) {
      EXPECT_TRUE(grid) << problem;
      continue;
    }
    // Each refused case must give no grid and a message holding the fragment, and, below, the
    // --vary option it came from.
    EXPECT_FALSE(grid);
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
    EXPECT_NE(problem.find("--vary"), std::string::npos) << problem;
  }
}

TEST(ReadTolerance, RelativeWithPercentAbsoluteWithout) {
  std::string problem;
  const auto relative = ReadTolerance("2%", &problem);
  ASSERT_TRUE(relative);
  EXPECT_TRUE(relative->relative);
  EXPECT_DOUBLE_EQ(relative->amount, 0.02);
  const auto absolute = ReadTolerance("0.5", &problem);
  ASSERT_TRUE(absolute);
  EXPECT_FALSE(absolute->relative);
  EXPECT_DOUBLE_EQ(absolute->amount, 0.5);
  // Refused: zero, negatives, a comma as the decimal mark, a bare percent sign, empty text and
  // non-numbers. Every message names --tolerance.
  for (const char* bad : {"0", "0%", "-1", "-2%", "2,5%", "%", "", "abc"}) {
    EXPECT_FALSE(ReadTolerance(bad, &problem)) << bad;
    EXPECT_NE(problem.find("--tolerance"), std::string::npos);
  }
}

TEST(ToleranceOf, RelativeNeverBelowTheShareOfTheLargestAnswer) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> any(-1000, 1000);
  const Tolerance percent{true, 0.01};
  for (int i = 0; i < 1000; ++i) {
    const double answer = any(random), other = any(random);
    const double largest = std::max(std::fabs(answer), std::fabs(other));
    // The relative tolerance is the amount times the larger of |answer| and 0.01·largest. For
    // example, with 1 %, an answer of 50 and a largest of 200, max(50, 2) = 50 gives 0.5.
    const double tolerance = ToleranceOf(percent, answer, largest);
    EXPECT_GE(tolerance, 0.01 * std::fabs(answer) * (1 - 1e-15));
    EXPECT_GE(tolerance, 0.01 * 0.01 * largest * (1 - 1e-15));
    // The larger of the two bounds exactly.
    EXPECT_DOUBLE_EQ(tolerance, 0.01 * std::max(std::fabs(answer), 0.01 * largest));
  }
  // An answer of zero is still gradable within a share of its variant's scale.
  EXPECT_DOUBLE_EQ(ToleranceOf(percent, 0, 200), 0.02);
  // An absolute tolerance is the amount itself, whatever the answer and the largest are.
  EXPECT_DOUBLE_EQ(ToleranceOf({false, 0.5}, 1234, 5000), 0.5);
}

// Builds valid choice texts, with the count defaulting to "3" and the seed and units left empty;
// the refusal cases below alter one field of a copy.
ChoiceTexts Texts(std::vector<std::string> vary, std::string count = "3") {
  ChoiceTexts texts;
  texts.count = std::move(count);
  texts.folder = "out";
  texts.ask = "sigma1,taumax";
  texts.vary = std::move(vary);
  return texts;
}

TEST(ReadChoices, TheSameChoicesInAnyOrderAreTheSame) {
  Choices first, second;
  ASSERT_EQ(ReadChoices(Texts({"tauxz=0:80:5", "sigmax=-200:200:10"}), kInputs, kResults, first),
            "");
  ASSERT_EQ(ReadChoices(Texts({"sigmax=-200:200:10", "tauxz=0:80:5"}), kInputs, kResults, second),
            "");
  ASSERT_EQ(first.vary.size(), 2u);
  // The grids are reordered: sigmax was given second in the first call, yet it comes first.
  EXPECT_EQ(first.vary[0].key, "sigmax");
  EXPECT_EQ(first.vary[0].values, second.vary[0].values);
  EXPECT_EQ(first.vary[1].values, second.vary[1].values);
  // Texts leaves the seed text empty, and ReadChoices then takes 1.
  EXPECT_EQ(first.seed, 1u);  // the default
  // The ask text is split at its commas into result names, in the order given.
  EXPECT_EQ(first.ask, (std::vector<std::string>{"sigma1", "taumax"}));
}

TEST(ReadChoices, RefusesWhatCannotBeMade) {
  SetLanguage(Language::Portuguese);
  struct Case {
    ChoiceTexts texts;
    std::string named;
  };
  ChoiceTexts noFolder = Texts({"sigmax=1,2,3"});
  noFolder.folder.clear();
  ChoiceTexts noAsk = Texts({"sigmax=1,2,3"});
  noAsk.ask.clear();
  ChoiceTexts unknownAsk = Texts({"sigmax=1,2,3"});
  unknownAsk.ask = "sigma1,nope";
  ChoiceTexts twiceAsk = Texts({"sigmax=1,2,3"});
  twiceAsk.ask = "sigma1,sigma1";
  ChoiceTexts badSeed = Texts({"sigmax=1,2,3"});
  badSeed.seed = "-4";
  ChoiceTexts badUnits = Texts({"sigmax=1,2,3"});
  badUnits.units = "weight=N";
  // The variant count is the product of the grid sizes: three values allow 3, two grids of two
  // allow 2·2 = 4, and no grid at all allows 1, so asking for more is refused.
  for (const Case& c : std::vector<Case>{
           {Texts({"sigmax=1,2,3"}, "4"), "só 3 variantes"},
           {Texts({"sigmax=1,2", "tauxz=0,1"}, "5"), "só 4 variantes"},
           {Texts({}, "2"), "só 1 variantes"},
           {Texts({"sigmax=1,2,3"}, "0"), "--exercises"},
           {Texts({"sigmax=1,2,3"}, "2x"), "'2x'"},
           {Texts({"sigmax=1,2,3", "sigmax=4,5"}), "sigmax dado duas vezes"},
           {noFolder, "--out"},
           {noAsk, "--ask"},
           {unknownAsk, "'nope'"},
           {twiceAsk, "sigma1 pedido duas vezes"},
           {badSeed, "--seed"},
           {badUnits, "'weight=N'"},
       }) {
    SCOPED_TRACE(c.named);
    Choices choices;
    // ReadChoices returns an empty string on success, as the calls above show, and otherwise a
    // message.
    const std::string problem = ReadChoices(c.texts, kInputs, kResults, choices);
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
  }
}

TEST(ReadUnits, SetsTheKindsGivenOnly) {
  Units units;
  std::string problem;
  // Kinds are given as kind=unit pairs separated by commas. Kinds not named keep what they had:
  // length stays mm and force stays N.
  ASSERT_TRUE(ReadUnits("strain=µε, stress=kPa", units, &problem)) << problem;
  EXPECT_EQ(units.stress, "kPa");
  EXPECT_EQ(units.strain, "µε");
  EXPECT_EQ(units.length, "mm");
  EXPECT_EQ(units.force, "N");
  // A later call changes only force; stress keeps the kPa set before.
  ASSERT_TRUE(ReadUnits("force=kN", units, &problem)) << problem;
  EXPECT_EQ(units.force, "kN");
  EXPECT_EQ(units.stress, "kPa");
  // The strain unit µε scales by 1e6, and an empty unit leaves values as they are.
  EXPECT_EQ(StrainFactor(units.strain), 1e6);
  EXPECT_EQ(StrainFactor(""), 1);
}

// Random grids of one to four inputs, each a handful of values.
std::vector<Grid> RandomGrids(std::mt19937_64& random) {
  // One to four grids, keyed by the first entries of kInputs, so no key repeats.
  std::vector<Grid> grids(1 + random() % 4);
  for (std::size_t g = 0; g < grids.size(); ++g) {
    grids[g].key = kInputs[g];
    const int n = 1 + static_cast<int>(random() % 9);
    // One to nine distinct values: -20, -10, 0 and so on.
    for (int k = 0; k < n; ++k) grids[g].values.push_back(10.0 * k - 20);
  }
  return grids;
}

bool OnGrid(const std::vector<Grid>& grids, const Drawn& point) {
  // A point has one coordinate per grid, in grid order, and each coordinate must be among that
  // grid's values.
  if (point.size() != grids.size()) return false;
  for (std::size_t g = 0; g < grids.size(); ++g)
    if (std::find(grids[g].values.begin(), grids[g].values.end(), point[g]) ==
        grids[g].values.end())
      return false;
  return true;
}

TEST(DrawVariants, EveryVariantOnItsGridAndNoTwoAlike) {
  std::mt19937_64 random(11);
  for (int round = 0; round < 200; ++round) {
    const std::vector<Grid> grids = RandomGrids(random);
    const auto size = static_cast<int>(GridSize(grids));
    // The count lies between 1 and the grid size. The judge below refuses nothing, so the draw
    // must never be impossible.
    const int count = 1 + static_cast<int>(random() % size);
    const std::uint64_t seed = random();
    // A judge returning an empty string accepts the point; any other text names the result that
    // refuses it.
    const DrawOutcome outcome = DrawVariants(grids, count, seed, [](const Drawn&) { return ""; });
    ASSERT_FALSE(outcome.impossible);
    ASSERT_EQ(static_cast<int>(outcome.variants.size()), count);
    for (const Drawn& point : outcome.variants) EXPECT_TRUE(OnGrid(grids, point));
    // Converting to a set drops duplicates, so equal sizes mean no two variants are alike.
    EXPECT_EQ(std::set<Drawn>(outcome.variants.begin(), outcome.variants.end()).size(),
              outcome.variants.size());
    // The same seed, the same variants in the same order.
    EXPECT_EQ(DrawVariants(grids, count, seed, [](const Drawn&) { return ""; }).variants,
              outcome.variants);
  }
}

TEST(DrawVariants, DifferentSeedsDrawDifferentSets) {
  // 41 values of sigmax times 17 of tauxz give 697 points, from which each seed draws 30.
  std::vector<Grid> g = {{"sigmax", "", {}}, {"tauxz", "", {}}};
  for (int k = -20; k <= 20; ++k) g[0].values.push_back(10 * k);
  for (int k = 0; k <= 16; ++k) g[1].values.push_back(5 * k);
  const auto none = [](const Drawn&) { return std::string(); };
  std::set<std::vector<Drawn>> sets;
  for (std::uint64_t seed = 1; seed <= 20; ++seed)
    sets.insert(DrawVariants(g, 30, seed, none).variants);
  // Whole ordered lists are compared, so 20 distinct entries mean no two of the 20 seeds drew the
  // same list.
  EXPECT_EQ(sets.size(), 20u);
}

TEST(DrawVariants, RefusedPointsAreRedrawnAndNeverKept) {
  std::vector<Grid> grids = {{"sigmax", "", {}}, {"sigmaz", "", {}}};
  for (int k = 0; k < 6; ++k) {
    grids[0].values.push_back(k);
    grids[1].values.push_back(k);
  }
  // The equal pairs (6 of 36) are refused.
  const auto judge = [](const Drawn& p) { return p[0] == p[1] ? std::string("teta1") : ""; };
  // 36 points less the 6 refused leave exactly 30 good ones, all of which must be drawn.
  const DrawOutcome outcome = DrawVariants(grids, 30, 3, judge);
  ASSERT_FALSE(outcome.impossible);
  ASSERT_EQ(outcome.variants.size(), 30u);
  for (const Drawn& p : outcome.variants) EXPECT_NE(p[0], p[1]);
  for (const auto& [p, key] : outcome.refused) {
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(key, "teta1");
  }
  EXPECT_LE(outcome.refused.size(), 6u);  // each bad point met once at most
  // One more than the good points: the grid runs out.
  const DrawOutcome tooMany = DrawVariants(grids, 31, 3, judge);
  EXPECT_TRUE(tooMany.impossible);
  // The culprit is the key the judge returned for the refusals.
  EXPECT_EQ(tooMany.culprit, "teta1");
}

TEST(DrawVariants, ImpossibleAfterAThousandRefusalsInARow) {
  std::vector<Grid> grids = {{"E", "", {}}};
  for (int k = 1; k <= 5000; ++k) grids[0].values.push_back(k);
  int calls = 0;
  const DrawOutcome outcome = DrawVariants(grids, 2, 9, [&](const Drawn&) {
    ++calls;
    return std::string("eps1");
  });
  EXPECT_TRUE(outcome.impossible);
  EXPECT_EQ(outcome.culprit, "eps1");
  // The judge is called once per failed draw, and the draw stops after kMostFailedDraws refusals
  // in a row with no variant kept.
  EXPECT_EQ(calls, kMostFailedDraws);
  EXPECT_TRUE(outcome.variants.empty());
}

TEST(Base64, KnownVectors) {
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("f"), "Zg==");
  EXPECT_EQ(Base64("fo"), "Zm8=");
  EXPECT_EQ(Base64("foo"), "Zm9v");
  EXPECT_EQ(Base64("foob"), "Zm9vYg==");
  EXPECT_EQ(Base64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
  // Three bytes, one of them zero and two with the high bit set, give four characters with no
  // padding; the '/' shows the alphabet's last character.
  EXPECT_EQ(Base64(std::string("\xff\x00\x80", 3)), "/wCA");
}

TEST(DecimalText, ReadsBackTheSameNumberWithoutAnExponent) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-12, 12);
  for (int i = 0; i < 2000; ++i) {
    // Magnitudes from 1e-12 to 1e12, with either sign.
    const double value = (random() % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
    const std::string text = DecimalText(value);
    // No exponent and no comma may appear, for any magnitude.
    EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    const std::optional<double> back = csv::ParseNumber(text);
    ASSERT_TRUE(back) << text;
    // Parsing the text back must give the same double exactly, not merely a close one.
    EXPECT_EQ(*back, value) << text;
  }
  // Negative zero is written without its sign.
  EXPECT_EQ(DecimalText(-0.0), "0");
  EXPECT_EQ(DecimalText(200000), "200000");
  EXPECT_EQ(DecimalText(0.3), "0.3");
}

TEST(ClozeNumerical, WritesTheAnswerAndItsToleranceWithAPoint) {
  EXPECT_EQ(ClozeNumerical(87.5, 0.875), "{1:NUMERICAL:=87.5:0.875}");
  // A tolerance of 1e-5 is written as decimals, 0.00001, with no exponent.
  EXPECT_EQ(ClozeNumerical(-0.00046, 1e-5), "{1:NUMERICAL:=-0.00046:0.00001}");
}

}  // namespace
}  // namespace resmat::exercises
