#pragma once
// A formula of the working: a small tree that is both what the student reads
// and what the program evaluates. The same tree is written as text, MathML or
// LaTeX by the renderers, and the tests evaluate the tree with the numbers in
// place and compare it with the result the window shows, so a working cannot
// disagree with its result without a test failing.
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace resmat {

// Max and Min take two arguments or more, atan2 two (y; x), the others one.
// sin, cos and tan take degrees and atan, atan2 and acos give degrees: the
// working is read beside angles written in degrees, as a student computes by
// hand.
enum class Function { Sin, Cos, Tan, Atan, Atan2, Acos, Abs, Max, Min };

class Bindings;

class Expr {
 public:
  enum class Kind {
    Number,      // a double with the text the windows show for it
    Symbol,      // a base ("σ") with an optional index ("x", "1", "oct")
    Negate,      // −a
    Sum,         // a + b
    Difference,  // a − b
    Product,     // a · b
    Quotient,    // a fraction
    Power,       // a to the b
    Root,        // the square root
    Call,        // a function of its arguments
    Equals,      // an equation a = b; it evaluates to a − b, 0 when it holds
  };

  // A number shown as `text` (the display rule, the user's separator); the
  // tree evaluates with the double, so showing never rounds a calculation.
  static Expr Number(double value, std::string text);
  // A small whole number written in a formula (the 2 of 2θ), shown as is.
  static Expr Integer(int value);
  static Expr Symbol(std::string base, std::string index = {});

  Kind kind() const;
  double value() const;             // Number
  const std::string& text() const;  // Number: its text; Symbol: its base
  const std::string& index() const;
  Function function() const;  // Call
  std::span<const Expr> operands() const;
  // A symbol's identity in bindings: base and index ("σ_x").
  std::string Name() const;
  // The same identity as a small number, -1 for anything but a symbol:
  // symbols of one Name() share it, whichever tree they are in.
  int SymbolId() const;
  // The node this tree is: two trees share it when one is a copy of the other.
  const void* Identity() const { return node_.get(); }

  // The value of a tree without symbols. A symbol left in it is a
  // programming error (std::logic_error); arithmetic follows IEEE doubles.
  double Evaluate() const;
  // The tree with every bound symbol replaced by its number; the others stay.
  // A subtree with nothing to replace is shared, not copied.
  Expr Substitute(const Bindings& numbers) const;
  Expr Substitute(const std::map<std::string, Expr>& numbers) const;
  // Substitute that also lists the tree's symbols, each once, in reading
  // order (bound or not), into `symbols`, which it clears first.
  Expr Substitute(const Bindings& numbers, std::vector<const Expr*>& symbols) const;
  // The names of the symbols in the tree, each once, in reading order.
  std::vector<std::string> SymbolNames() const;

  friend Expr operator+(Expr a, Expr b);
  friend Expr operator-(Expr a, Expr b);
  friend Expr operator*(Expr a, Expr b);
  friend Expr operator/(Expr a, Expr b);
  friend Expr operator-(Expr a);
  friend Expr Equation(Expr left, Expr right);
  friend Expr Pow(Expr base, Expr exponent);
  friend Expr Sqrt(Expr a);
  friend Expr Call(Function function, std::initializer_list<Expr> arguments);

 private:
  friend class Bindings;
  struct Node;
  Expr() = default;  // only as an empty slot: in a node's operands, an unbound binding
  explicit Expr(std::shared_ptr<const Node> node);
  static Expr Make(Kind kind, Expr a);
  static Expr Make(Kind kind, Expr a, Expr b);
  template <typename Lookup>
  Expr Replace(const Lookup& lookup, std::vector<const Expr*>* symbols) const;
  std::shared_ptr<const Node> node_;
};

// Numbers bound to symbols, kept by the symbols' ids: a working substitutes
// into every formula it shows, and a lookup here is an index, not a search
// among names.
class Bindings {
 public:
  // Binds (or binds again) the symbol's Name() to `number`; returns the id
  // it is kept by.
  int Bind(const Expr& symbol, Expr number);
  // The same by the symbol's id (SymbolId()).
  void Bind(int symbolId, Expr number);
  // The number bound to the symbol's Name(), or null.
  const Expr* Find(const Expr& symbol) const;
  const Expr* Find(int symbolId) const;

 private:
  std::vector<Expr> numbers_;  // by symbol id; empty where nothing is bound
};

Expr Pow(Expr base, Expr exponent);
Expr Sqrt(Expr a);
Expr Equation(Expr left, Expr right);
Expr Call(Function function, std::initializer_list<Expr> arguments);

// The function's name as written in a formula ("sen" in Portuguese for sin).
std::string FunctionName(Function function);

// Binding strength: a child that binds more loosely than its place needs is
// put in parentheses. Every renderer groups by these, so the plain text, the
// MathML and the LaTeX of a formula read alike.
enum Precedence { kEquals = 0, kSum = 1, kProduct = 2, kSign = 3, kPower = 4, kAtom = 5 };
int PrecedenceOf(const Expr& e);
// A number whose text starts with a minus: after an operator it takes
// parentheses ("30 - (-40)").
bool IsSignedNumber(const Expr& e);

// The tree in plain text: Unicode symbols, "·" for products, "√(…)", "a/b"
// with parentheses where precedence needs them, a negative number in
// parentheses after an operator ("30 - (-40)"). Minus is the ASCII sign, as
// in the numbers' own texts, so a pasted line reads back in a spreadsheet.
std::string PlainText(const Expr& expr);

}  // namespace resmat
