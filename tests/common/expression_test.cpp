// The working's formulas: how a tree reads as text, what it evaluates to, and
// the steps built from the user's numbers. The strongest check reads the text
// back: a random tree written out and parsed again must give the tree's own
// value, so a missing parenthesis cannot hide.
#include "common/core/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/core/language.h"
#include "common/core/working.h"

namespace resmat {
namespace {

Expr N(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return Expr::Number(v, text);
}
Expr S(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

struct TextCase {
  const char* name;
  Expr expr;
  const char* text;
};

TEST(Expression, ReadsAsATextbookLine) {
  const Expr a = S("a"), b = S("b"), c = S("c"), two = Expr::Integer(2);
  const Expr minus40 = Expr::Number(-40, "-40.000");
  const TextCase cases[] = {
      {"centre of the circle", (S("σ", "x") + S("σ", "z")) / two, "(σx + σz)/2"},
      {"sum right operand grouped", a - (b + c), "a - (b + c)"},
      {"sum left operand stays bare", (a - b) + c, "a - b + c"},
      {"negative number after minus", Expr::Number(30, "30.000") - minus40, "30.000 - (-40.000)"},
      {"negative number as a factor", two * minus40, "2·(-40.000)"},
      {"negative number first stays bare", minus40 + a, "-40.000 + a"},
      {"negative factor after plus", a + minus40 * b, "a + (-40.000)·b"},
      {"negative factor after times", a * (minus40 * b), "a·(-40.000)·b"},
      {"negated factor after minus", a - (-b) * c, "a - (-b)·c"},
      {"negative base of a power", Pow(minus40, two), "(-40.000)²"},
      {"power of ten as a base", Pow(Expr::Number(200, "2.000E+02"), two), "(2.000E+02)²"},
      {"power of ten as a factor", Expr::Number(200, "2.000E+02") * a, "2.000E+02·a"},
      {"negated power", -Pow(a, two), "-a²"},
      {"negated sum", -(a + b), "-(a + b)"},
      {"double negation", -(-a), "-(-a)"},
      {"cube", Pow(a + b, Expr::Integer(3)), "(a + b)³"},
      {"other exponent", Pow(a, S("n")), "a^n"},
      {"fraction of a fraction", a / (b / c), "a/(b/c)"},
      {"fraction of a product", a / (b * c), "a/(b·c)"},
      {"product of a fraction", (a / b) * c, "a/b·c"},
      {"radius", Sqrt(Pow((a - b) / two, two) + Pow(c, two)), "√(((a - b)/2)² + c²)"},
      {"absolute value", Call(Function::Abs, {a - b}), "|a - b|"},
      {"equation", Equation(a, b + c * two), "a = b + c·2"},
      {"two arguments", Call(Function::Atan2, {two * c, a - b}), "atan2(2·c; a - b)"},
  };
  for (const TextCase& test : cases) EXPECT_EQ(PlainText(test.expr), test.text) << test.name;
}

TEST(Expression, FunctionNamesAreThoseOfTheLanguage) {
  const Expr x = S("θ");
  const struct {
    Function function;
    const char* portuguese;
    const char* english;
  } cases[] = {{Function::Sin, "sen(θ)", "sin(θ)"},
               {Function::Cos, "cos(θ)", "cos(θ)"},
               {Function::Tan, "tg(θ)", "tan(θ)"},
               {Function::Atan, "arctg(θ)", "arctan(θ)"},
               {Function::Acos, "arccos(θ)", "arccos(θ)"}};
  for (const auto& test : cases) {
    SetLanguage(Language::English);
    EXPECT_EQ(PlainText(Call(test.function, {x})), test.english);
    SetLanguage(Language::Portuguese);
    EXPECT_EQ(PlainText(Call(test.function, {x})), test.portuguese);
  }
  EXPECT_EQ(PlainText(Call(Function::Max, {x, S("φ"), S("ψ")})), "máx(θ; φ; ψ)");
}

// Angles in and out of the functions are degrees, as the working writes them.
TEST(Expression, EvaluatesInDegrees) {
  const struct {
    Expr expr;
    double value;
  } cases[] = {
      {Call(Function::Sin, {N(30)}), 0.5},
      {Call(Function::Cos, {N(60)}), 0.5},
      {Call(Function::Tan, {N(45)}), 1.0},
      {Call(Function::Atan, {N(1)}), 45.0},
      {Call(Function::Atan2, {N(1), N(-1)}), 135.0},
      {Call(Function::Acos, {N(-1)}), 180.0},
      {Call(Function::Abs, {N(-3)}), 3.0},
      {Call(Function::Max, {N(-3), N(2), N(1)}), 2.0},
      {Call(Function::Min, {N(-3), N(2)}), -3.0},
      {Sqrt(Pow(N(3), Expr::Integer(2)) + Pow(N(4), Expr::Integer(2))), 5.0},
      {N(7) / N(2) - -N(1), 4.5},
  };
  for (const auto& test : cases) EXPECT_NEAR(test.expr.Evaluate(), test.value, 1e-14);
}

TEST(Expression, ASymbolWithoutANumberIsAProgrammingError) {
  EXPECT_THROW((S("σ", "x") + N(1)).Evaluate(), std::logic_error);
  EXPECT_THROW(Call(Function::Atan2, {N(1)}), std::logic_error);
  EXPECT_THROW(Call(Function::Max, {N(1)}), std::logic_error);
}

TEST(Expression, SubstitutesOnlyTheBoundSymbols) {
  const Expr formula = (S("σ", "x") - S("σ", "z")) / Expr::Integer(2) + S("τ");
  const Expr partly = formula.Substitute(
      {{"σ_x", Expr::Number(80, "80.000")}, {"σ_z", Expr::Number(-40, "-40.000")}});
  EXPECT_EQ(PlainText(partly), "(80.000 - (-40.000))/2 + τ");
  EXPECT_EQ(partly.SymbolNames(), std::vector<std::string>{"τ"});
  EXPECT_EQ(formula.SymbolNames(), (std::vector<std::string>{"σ_x", "σ_z", "τ"}));
  // The formula itself is untouched: trees are shared, never changed.
  EXPECT_EQ(PlainText(formula), "(σx - σz)/2 + τ");
}

// A reader of the plain text, independent of the writer: +, -, ·, /, ^, ², ³,
// unary minus, parentheses, √(…), |…| and the named functions.
class Reader {
 public:
  explicit Reader(std::string text) : s_(std::move(text)) {}
  double Whole() {
    const double v = Sum();
    if (i_ != s_.size()) throw std::runtime_error("left over: " + s_.substr(i_));
    return v;
  }

 private:
  bool Take(const std::string& token) {
    if (s_.compare(i_, token.size(), token) != 0) return false;
    i_ += token.size();
    return true;
  }
  double Sum() {
    double v = Product();
    for (;;) {
      if (Take(" + "))
        v += Product();
      else if (Take(" - "))
        v -= Product();
      else
        return v;
    }
  }
  double Product() {
    double v = Signed();
    for (;;) {
      if (Take("·"))
        v *= Signed();
      else if (Take("/"))
        v /= Signed();
      else
        return v;
    }
  }
  double Signed() { return Take("-") ? -Signed() : Power(); }
  double Power() {
    const double base = Primary();
    if (Take("²")) return base * base;
    if (Take("³")) return std::pow(base, 3);
    if (Take("^")) return std::pow(base, Primary());
    return base;
  }
  double Primary() {
    if (Take("(")) return Closed(Sum(), ")");
    if (Take("√(")) return std::sqrt(Closed(Sum(), ")"));
    if (Take("|")) return std::fabs(Closed(Sum(), "|"));
    if (Take("máx(")) {
      const double a = Sum();
      if (!Take("; ")) throw std::runtime_error("no second argument");
      return std::max(a, Closed(Sum(), ")"));
    }
    std::size_t used = 0;
    const double v = std::stod(s_.substr(i_), &used);
    i_ += used;
    return v;
  }
  double Closed(double v, const std::string& close) {
    if (!Take(close)) throw std::runtime_error("unclosed at " + s_.substr(i_));
    return v;
  }
  std::string s_;
  std::size_t i_ = 0;
};

Expr RandomTree(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> pick(0, depth <= 0 ? 0 : 9);
  std::uniform_real_distribution<double> value(-100.0, 100.0);
  const auto next = [&] { return RandomTree(rng, depth - 1); };
  switch (pick(rng)) {
    case 0:
      return N(value(rng));
    case 1:
      return next() + next();
    case 2:
      return next() - next();
    case 3:
      return next() * next();
    case 4:
      return next() / next();
    case 5:
      return -next();
    case 6:
      return Pow(next(), Expr::Integer(2 + static_cast<int>(rng() % 2)));
    case 7:
      return Sqrt(Call(Function::Abs, {next()}));
    case 8:
      return Call(Function::Max, {next(), next()});
    default:
      return Pow(Call(Function::Abs, {next()}), N(0.5));
  }
}

// The largest value any part of the tree takes: the size its roundings scale with.
double Size(const Expr& e) {
  double size = std::fabs(e.Evaluate());
  for (const Expr& operand : e.operands()) size = std::max(size, Size(operand));
  return size;
}

TEST(Expression, RandomTreesReadBackToTheirValue) {
  SetLanguage(Language::Portuguese);
  std::mt19937 rng(20261217);
  int checked = 0;
  for (int n = 0; n < 3000; ++n) {
    const Expr tree = RandomTree(rng, 4);
    const double value = tree.Evaluate();
    if (!std::isfinite(value)) continue;
    const std::string text = PlainText(tree);
    const double read = Reader(text).Whole();
    EXPECT_NEAR(read, value, 1e-12 * Size(tree)) << text;
    ++checked;
  }
  EXPECT_GT(checked, 2000);
}

// The working of Mohr's circle for σx = 80, σz = -40, τxz = 30: C = 20,
// R = √(60² + 30²), σ1 = C + R. Each step takes the numbers of the inputs and
// of the steps before it, as shown, and evaluates to its own value.
TEST(Working, StepsTakeTheNumbersOfTheStepsBefore) {
  Working working;
  const Expr sx = S("σ", "x"), sz = S("σ", "z"), txz = S("τ", "xz"), two = Expr::Integer(2);
  working.Given(sx, 80, "80.000");
  working.Given(sz, -40, "-40.000");
  working.Given(txz, 30, "30.000");
  const double c = 20, r = std::sqrt(60.0 * 60.0 + 30.0 * 30.0);
  working.Add("C", S("C"), (sx + sz) / two, c, "20.000");
  working.Add("R", S("R"), Sqrt(Pow((sx - sz) / two, two) + Pow(txz, two)), r, "67.082");
  working.Add("sigma1", S("σ", "1"), S("C") + S("R"), c + r, "87.082");
  working.Stop("Não foi possível calcular as deformações: …");

  const Step* sigma1 = working.Find("sigma1");
  ASSERT_NE(sigma1, nullptr);
  EXPECT_EQ(sigma1->uses, (std::vector<std::string>{"C", "R"}));
  EXPECT_EQ(working.Find("C")->uses, std::vector<std::string>{});
  for (const Step& step : working.Steps())
    EXPECT_NEAR(step.substituted.Evaluate(), step.value, 1e-12 * std::fabs(step.value)) << step.key;
  EXPECT_EQ(PlainText(working),
            "C = (σx + σz)/2 = (80.000 + (-40.000))/2 = 20.000\n"
            "R = √(((σx - σz)/2)² + τxz²) = √(((80.000 - (-40.000))/2)² + 30.000²) = 67.082\n"
            "σ1 = C + R = 20.000 + 67.082 = 87.082\n"
            "Não foi possível calcular as deformações: …\n");
  EXPECT_THROW(working.Add("x", S("x"), S("y") + two, 0, "0.000"), std::logic_error);
}

TEST(Working, AStatedValueReadsAsItsSentence) {
  Working working;
  working.State("tetap", S("θ", "p"), 0, "0.000",
                "Os valores principais são iguais: por convenção, θp = 0.");
  working.Add("teta2", S("θ", "2"), S("θ", "p") + Expr::Integer(90), 90, "90.000");
  EXPECT_EQ(PlainText(working),
            "Os valores principais são iguais: por convenção, θp = 0.\n"
            "θp = 0.000\n"
            "θ2 = θp + 90 = 0.000 + 90 = 90.000\n");
}

// Random trees over a few symbols, some bound: substituting through the
// working's bindings must give what the name-keyed map gives, name the
// symbols as SymbolNames does, and share every part that has no symbol.
Expr RandomSymbolic(std::mt19937& rng, int depth, const std::vector<Expr>& symbols) {
  std::uniform_int_distribution<int> pick(0, depth <= 0 ? 1 : 6);
  const auto next = [&] { return RandomSymbolic(rng, depth - 1, symbols); };
  switch (pick(rng)) {
    case 0:
      return N(static_cast<double>(rng() % 100));
    case 1:
      return symbols[rng() % symbols.size()];
    case 2:
      return next() + next();
    case 3:
      return next() * next();
    case 4:
      return -next();
    case 5:
      return Call(Function::Max, {next(), next(), next()});
    default:
      return Pow(next(), Expr::Integer(2));
  }
}

// Where the original has no symbol the substituted tree holds the very same
// node (its text lives at the same address), not a copy.
void ExpectShared(const Expr& original, const Expr& substituted) {
  if (original.SymbolNames().empty()) {
    EXPECT_EQ(&original.text(), &substituted.text()) << PlainText(original);
    return;
  }
  if (original.kind() == Expr::Kind::Symbol) return;
  ASSERT_EQ(original.operands().size(), substituted.operands().size());
  for (std::size_t i = 0; i < original.operands().size(); ++i)
    ExpectShared(original.operands()[i], substituted.operands()[i]);
}

TEST(Expression, BindingsSubstituteAsTheNamesDo) {
  SetLanguage(Language::Portuguese);
  std::mt19937 rng(7);
  const std::vector<Expr> symbols = {S("a"), S("b", "1"), S("b", "2"), S("c", "oct"), S("d")};
  Bindings bindings;
  std::map<std::string, Expr> byName;
  for (int k = 0; k < 3; ++k) {  // a, b1, b2 bound; c_oct and d left
    const Expr number = N(k + 0.5);
    bindings.Bind(symbols[k], number);
    byName.insert_or_assign(symbols[k].Name(), number);
  }
  std::vector<const Expr*> named;
  for (int n = 0; n < 500; ++n) {
    const Expr tree = RandomSymbolic(rng, 4, symbols);
    const Expr substituted = tree.Substitute(bindings, named);
    EXPECT_EQ(PlainText(substituted), PlainText(tree.Substitute(byName)));
    EXPECT_EQ(substituted.SymbolNames(), tree.Substitute(byName).SymbolNames());
    std::vector<std::string> names;
    for (const Expr* symbol : named) names.push_back(symbol->Name());
    EXPECT_EQ(names, tree.SymbolNames()) << PlainText(tree);
    ExpectShared(tree, substituted);
  }
}

TEST(Expression, BindingsFollowTheNameAndTheLastBinding) {
  Bindings bindings;
  EXPECT_EQ(bindings.Find(S("σ", "x")), nullptr);
  bindings.Bind(S("σ", "x"), N(1));
  bindings.Bind(S("σ", "x"), N(2));  // bound again: the latest number counts
  // A symbol written whole ("σ_x") is the same quantity, yet reads as written.
  const Expr whole = S("σ_x");
  ASSERT_NE(bindings.Find(whole), nullptr);
  EXPECT_EQ(bindings.Find(whole)->value(), 2);
  EXPECT_EQ(whole.SymbolId(), S("σ", "x").SymbolId());
  EXPECT_EQ(whole.text(), "σ_x");
  EXPECT_EQ(whole.index(), "");
  EXPECT_NE(S("σ", "y").SymbolId(), S("σ", "x").SymbolId());
  EXPECT_EQ(N(3).SymbolId(), -1);
  EXPECT_EQ(PlainText((S("σ", "x") + S("σ", "y")).Substitute(bindings)), "2 + σy");
}

// Symbols are made and trees dropped on several threads at once, as the batch
// does: each thread's working must read as if it ran alone, and trees made on
// one thread may be dropped on another.
TEST(Working, ThreadsBuildTheirWorkingsApart) {
  SetLanguage(Language::Portuguese);
  const auto build = [](int thread, int round) {
    Working w;
    const std::string index = std::to_string(thread) + "." + std::to_string(round % 7);
    const Expr x = S("x", index.c_str()), y = S("y", index.c_str());
    w.Given(x, thread, std::to_string(thread));
    w.Add("y", y, x * Expr::Integer(2) + N(round), 2.0 * thread + round, "y");
    return std::make_pair(PlainText(w), w.Find("y")->substituted);
  };
  std::vector<std::vector<Expr>> kept(4);
  std::vector<std::string> faults(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 2000; ++round) {
        auto [text, substituted] = build(t, round);
        const std::string index = std::to_string(t) + "." + std::to_string(round % 7);
        const std::string wanted = "y" + index + " = x" + index + "·2 + " + std::to_string(round) +
                                   " = " + std::to_string(t) + "·2 + " + std::to_string(round) +
                                   " = y\n";
        if (text != wanted && faults[t].empty()) faults[t] = text + " instead of " + wanted;
        if (substituted.Evaluate() != 2.0 * t + round && faults[t].empty()) faults[t] = text;
        if (round % 10 == 0) kept[t].push_back(substituted);
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(faults[t], "") << "thread " << t;
  // Dropped here, on the main thread, though made on the others.
  for (int t = 0; t < 4; ++t) {
    ASSERT_EQ(kept[t].size(), 200u);
    EXPECT_EQ(kept[t].back().Evaluate(), 2.0 * t + 1990);
  }
  kept.clear();
}

// A symbol computed twice: later steps take the last value and name the
// step that gave it.
TEST(Working, ASymbolComputedAgainIsTakenFromItsLastStep) {
  Working working;
  const Expr a = S("a"), b = S("b");
  working.Given(a, 1, "1");
  working.Add("first", b, a + Expr::Integer(1), 2, "2");
  working.Add("second", b, b * Expr::Integer(3), 6, "6");
  const Step& last = working.Add("last", S("c"), b + a, 7, "7");
  EXPECT_EQ(last.uses, std::vector<std::string>{"second"});
  EXPECT_EQ(PlainText(last.substituted), "6 + 1");
  EXPECT_EQ(working.Find("second")->uses, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace resmat
