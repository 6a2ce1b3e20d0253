#include "common/core/expression.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "common/core/catalogue.h"

namespace resmat {

struct Expr::Node {
  Kind kind;
  double value = 0;
  std::string text;   // a number's shown text; a symbol's base
  std::string index;  // a symbol's index
  std::string name;   // a symbol's Name(), made once: substitutions look it up often
  Function function = Function::Abs;
  std::vector<Expr> operands;
};

Expr::Expr(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

Expr Expr::Make(Kind kind, std::vector<Expr> operands) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  node->operands = std::move(operands);
  return Expr(std::move(node));
}

Expr Expr::Number(double value, std::string text) {
  auto node = std::make_shared<Node>();
  node->kind = Kind::Number;
  node->value = value;
  node->text = std::move(text);
  return Expr(std::move(node));
}

Expr Expr::Integer(int value) { return Number(value, std::to_string(value)); }

Expr Expr::Symbol(std::string base, std::string index) {
  auto node = std::make_shared<Node>();
  node->kind = Kind::Symbol;
  node->text = std::move(base);
  node->index = std::move(index);
  node->name = node->index.empty() ? node->text : node->text + "_" + node->index;
  return Expr(std::move(node));
}

Expr::Kind Expr::kind() const { return node_->kind; }
double Expr::value() const { return node_->value; }
const std::string& Expr::text() const { return node_->text; }
const std::string& Expr::index() const { return node_->index; }
Function Expr::function() const { return node_->function; }
const std::vector<Expr>& Expr::operands() const { return node_->operands; }

std::string Expr::Name() const {
  if (node_->kind == Kind::Symbol) return node_->name;
  return node_->index.empty() ? node_->text : node_->text + "_" + node_->index;
}

Expr operator+(Expr a, Expr b) { return Expr::Make(Expr::Kind::Sum, {std::move(a), std::move(b)}); }
Expr operator-(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Difference, {std::move(a), std::move(b)});
}
Expr operator*(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Product, {std::move(a), std::move(b)});
}
Expr operator/(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Quotient, {std::move(a), std::move(b)});
}
Expr operator-(Expr a) { return Expr::Make(Expr::Kind::Negate, {std::move(a)}); }
Expr Pow(Expr base, Expr exponent) {
  return Expr::Make(Expr::Kind::Power, {std::move(base), std::move(exponent)});
}
Expr Sqrt(Expr a) { return Expr::Make(Expr::Kind::Root, {std::move(a)}); }
Expr Equation(Expr left, Expr right) {
  return Expr::Make(Expr::Kind::Equals, {std::move(left), std::move(right)});
}

Expr Call(Function function, std::initializer_list<Expr> arguments) {
  const bool many = function == Function::Max || function == Function::Min;
  const std::size_t wanted = function == Function::Atan2 ? 2 : 1;
  if (many ? arguments.size() < 2 : arguments.size() != wanted)
    throw std::logic_error("wrong number of arguments");
  auto node = std::make_shared<Expr::Node>();
  node->kind = Expr::Kind::Call;
  node->function = function;
  node->operands = arguments;
  return Expr(std::move(node));
}

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double Apply(Function function, const std::vector<double>& x) {
  switch (function) {
    case Function::Sin:
      return std::sin(x[0] * kDegree);
    case Function::Cos:
      return std::cos(x[0] * kDegree);
    case Function::Tan:
      return std::tan(x[0] * kDegree);
    case Function::Atan:
      return std::atan(x[0]) / kDegree;
    case Function::Atan2:
      return std::atan2(x[0], x[1]) / kDegree;
    case Function::Acos:
      return std::acos(x[0]) / kDegree;
    case Function::Abs:
      return std::fabs(x[0]);
    case Function::Max:
      return *std::max_element(x.begin(), x.end());
    case Function::Min:
      return *std::min_element(x.begin(), x.end());
  }
  throw std::logic_error("unknown function");
}

}  // namespace

double Expr::Evaluate() const {
  std::vector<double> x;
  x.reserve(operands().size());
  for (const Expr& operand : operands()) x.push_back(operand.Evaluate());
  switch (kind()) {
    case Kind::Number:
      return value();
    case Kind::Symbol:
      throw std::logic_error("the symbol " + Name() + " has no number");
    case Kind::Negate:
      return -x[0];
    case Kind::Sum:
      return x[0] + x[1];
    case Kind::Difference:
      return x[0] - x[1];
    case Kind::Product:
      return x[0] * x[1];
    case Kind::Quotient:
      return x[0] / x[1];
    case Kind::Power:
      return x[1] == 2 ? x[0] * x[0] : std::pow(x[0], x[1]);
    case Kind::Root:
      return std::sqrt(x[0]);
    case Kind::Call:
      return Apply(function(), x);
    case Kind::Equals:
      return x[0] - x[1];
  }
  throw std::logic_error("unknown expression");
}

Expr Expr::Substitute(const std::map<std::string, Expr>& numbers) const {
  if (kind() == Kind::Symbol) {
    const auto found = numbers.find(node_->name);
    return found == numbers.end() ? *this : found->second;
  }
  if (operands().empty()) return *this;
  // A working substitutes every formula it shows: the new operands are made
  // in place, and a subtree with nothing to replace is shared, not copied.
  std::vector<Expr> substituted;
  substituted.reserve(operands().size());
  bool changed = false;
  for (const Expr& operand : operands()) {
    substituted.push_back(operand.Substitute(numbers));
    changed = changed || substituted.back().node_ != operand.node_;
  }
  if (!changed) return *this;
  auto node = std::make_shared<Node>();
  node->kind = node_->kind;
  node->value = node_->value;
  node->function = node_->function;
  node->operands = std::move(substituted);
  return Expr(std::move(node));
}

std::vector<std::string> Expr::SymbolNames() const {
  std::vector<std::string> names;
  names.reserve(8);  // a working asks for every formula's: most name fewer
  const auto walk = [&names](const auto& self, const Expr& e) -> void {
    if (e.kind() == Kind::Symbol) {
      const std::string& name = e.node_->name;
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      return;
    }
    for (const Expr& operand : e.operands()) self(self, operand);
  };
  walk(walk, *this);
  return names;
}

std::string FunctionName(Function function) {
  switch (function) {
    case Function::Sin:
      return Translate("sen");
    case Function::Cos:
      return "cos";
    case Function::Tan:
      return Translate("tg");
    case Function::Atan:
      return Translate("arctg");
    case Function::Atan2:
      return "atan2";
    case Function::Acos:
      return "arccos";
    case Function::Abs:
      return "abs";
    case Function::Max:
      return Translate("máx");
    case Function::Min:
      return Translate("mín");
  }
  throw std::logic_error("unknown function");
}

bool IsSignedNumber(const Expr& e) {
  return e.kind() == Expr::Kind::Number && e.text().starts_with('-');
}

int PrecedenceOf(const Expr& e) {
  switch (e.kind()) {
    case Expr::Kind::Equals:
      return kEquals;
    case Expr::Kind::Sum:
    case Expr::Kind::Difference:
      return kSum;
    case Expr::Kind::Product:
    case Expr::Kind::Quotient:
      return kProduct;
    case Expr::Kind::Negate:
      return kSign;
    case Expr::Kind::Power:
      return kPower;
    case Expr::Kind::Number:
      // A number in powers of ten ("2.000E+02") reads as one only in
      // parentheses when it is raised to a power: "(2.000E+02)²".
      if (IsSignedNumber(e)) return kSign;
      return e.text().find_first_of("Ee") != std::string::npos ? kPower : kAtom;
    default:
      return kAtom;
  }
}

namespace {

bool Negative(const Expr& e) { return IsSignedNumber(e); }

// `after`: the text follows an operator, where a leading minus would read as
// a second operator ("30 - -40"); there the signed part takes parentheses
// ("30 - (-40)", "a + (-55)·b").
std::string Text(const Expr& e, bool after = false);

std::string Wrapped(const Expr& e, bool wrap, bool after = false) {
  return wrap ? "(" + Text(e) + ")" : Text(e, after);
}

std::string Text(const Expr& e, bool after) {
  const std::vector<Expr>& x = e.operands();
  const int mine = PrecedenceOf(e);
  const auto looser = [](const Expr& operand, int needed) {
    return PrecedenceOf(operand) < needed;
  };
  switch (e.kind()) {
    case Expr::Kind::Number:
      return after && Negative(e) ? "(" + e.text() + ")" : e.text();
    case Expr::Kind::Symbol:
      return e.text() + e.index();
    case Expr::Kind::Negate: {
      const std::string text = "-" + Wrapped(x[0], PrecedenceOf(x[0]) <= kSign);
      return after ? "(" + text + ")" : text;
    }
    case Expr::Kind::Sum:
      return Wrapped(x[0], false, after) + " + " + Wrapped(x[1], looser(x[1], kSum + 1), true);
    case Expr::Kind::Difference:
      return Wrapped(x[0], false, after) + " - " + Wrapped(x[1], looser(x[1], kSum + 1), true);
    case Expr::Kind::Product:
      return Wrapped(x[0], looser(x[0], mine), after) + "·" +
             Wrapped(x[1], looser(x[1], mine), true);
    case Expr::Kind::Quotient:
      return Wrapped(x[0], looser(x[0], mine), after) + "/" +
             Wrapped(x[1], looser(x[1], mine + 1), true);
    case Expr::Kind::Power: {
      const std::string base = Wrapped(x[0], PrecedenceOf(x[0]) <= mine);
      if (x[1].kind() == Expr::Kind::Number && x[1].text() == "2") return base + "²";
      if (x[1].kind() == Expr::Kind::Number && x[1].text() == "3") return base + "³";
      return base + "^" + Wrapped(x[1], PrecedenceOf(x[1]) < kAtom);
    }
    case Expr::Kind::Root:
      return "√(" + Text(x[0]) + ")";
    case Expr::Kind::Equals:
      return Text(x[0]) + " = " + Text(x[1]);
    case Expr::Kind::Call: {
      if (e.function() == Function::Abs) return "|" + Text(x[0]) + "|";
      std::string out = FunctionName(e.function()) + "(";
      for (std::size_t i = 0; i < x.size(); ++i) out += (i ? "; " : "") + Text(x[i]);
      return out + ")";
    }
  }
  throw std::logic_error("unknown expression");
}

}  // namespace

std::string PlainText(const Expr& expr) { return Text(expr); }

}  // namespace resmat
