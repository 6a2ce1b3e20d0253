/*
 * Expression trees for a calculation's working, made of immutable shared nodes that the operators
 * and Call build; a tree can be evaluated to a double, substituted with numbers, and written as
 * plain text. Symbols are interned in one locked, process-wide table that gives each distinct name
 * a dense id. Bindings is a vector indexed by that id, so substituting from Bindings is an index
 * lookup rather than a search by name. Nodes come from per-thread free lists of same-sized blocks
 * through NodeAllocator and allocate_shared. Replace rebuilds only the symbolic parts of a tree
 * and shares every unchanged subtree. Text chooses parentheses from each operand's precedence and
 * from whether it follows an operator.
 */
#include "common/core/expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "common/core/catalogue.h"

namespace resmat {

namespace {

// A symbol as made once: its texts and its id. Entries live as long as the
// program, so a node keeps a plain pointer to its own.
struct SymbolEntry {
  std::string base;
  std::string index;
  // Either the base alone or "base_index", such as "σ_1"; ids are keyed by this text.
  std::string name;
  int id = -1;
};

// Symbols are interned: every Expr::Symbol of the same base and index shares
// one entry, and every entry of the same Name() shares one id. The table is
// locked because the batch works on several threads; once made, an entry is
// only read.
class SymbolTable {
 public:
  const SymbolEntry* Intern(std::string base, std::string index) {
    // The '\0' separator keeps ("ab","c") and ("a","bc") apart as two different keys.
    std::string key = base;
    key += '\0';
    key += index;
    const std::lock_guard lock(mutex_);
    // Only the first call for a key creates the entry; doing this under the lock gives threads
    // that intern the same symbol one shared entry.
    auto [entry, added] = entries_.try_emplace(std::move(key));
    if (added) {
      entry->second = std::make_unique<SymbolEntry>();
      SymbolEntry& e = *entry->second;
      // Different entries can share a name: base "a_b" with no index and base "a" with index "b"
      // both read "a_b", so they get the same id.
      e.name = index.empty() ? base : base + "_" + index;
      e.base = std::move(base);
      e.index = std::move(index);
      e.id = IdLocked(e.name, true);
    }
    // The entry lives behind a unique_ptr, so a rehash moves only the pointer and the returned
    // address stays valid.
    return entry->second.get();
  }

  // The id of a Name(); -1 when no symbol has it and `make` is false.
  int IdOf(const std::string& name, bool make) {
    const std::lock_guard lock(mutex_);
    return IdLocked(name, make);
  }

 private:
  // The caller holds mutex_. Ids are dense and start at 0 in the order names are first seen,
  // because each new id is the map's size before the insert.
  int IdLocked(const std::string& name, bool make) {
    const auto found = ids_.find(name);
    if (found != ids_.end()) return found->second;
    if (!make) return -1;
    const int id = static_cast<int>(ids_.size());
    ids_.emplace(name, id);
    return id;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<SymbolEntry>> entries_;
  std::unordered_map<std::string, int> ids_;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe.
SymbolTable& Symbols() {
  static SymbolTable table;
  return table;
}

// Returned by reference for nodes that are not symbols, so it needs static lifetime.
const std::string kNoIndex;

// A working makes and drops nodes by the thousand; every node has the same
// size, so each thread keeps the blocks it frees for the next nodes it makes
// rather than going back to malloc for each. Blocks freed on another thread
// than made them simply join that thread's list.
struct FreeBlocks {
  // A singly linked list: each kept block stores the next block's address in its own first bytes.
  void* head = nullptr;
  int count = 0;
  bool closed = false;  // the thread is ending: blocks go straight back to malloc
};

// Trivially destructible, so a node dropped late in the thread's ending (a
// formula made once, destroyed with the statics) still finds it.
template <typename Block>
thread_local FreeBlocks tFree;

template <typename Block>
struct Drain {
  // Runs when the thread ends. It marks the list closed so later frees bypass it, then returns
  // every kept block.
  ~Drain() {
    FreeBlocks& free = tFree<Block>;
    free.closed = true;
    while (free.head) {
      void* next = *static_cast<void**>(free.head);
      ::operator delete(free.head);
      free.head = next;
    }
    free.count = 0;
  }
};

// Enough for the largest working and its copies; past it, blocks are freed.
constexpr int kKeptBlocks = 4096;

// Touching the thread_local `drain` constructs it on this thread, so any block kept here is freed
// when the thread ends.
template <typename Block>
FreeBlocks& Blocks() {
  thread_local Drain<Block> drain;  // frees the kept blocks when the thread ends
  (void)drain;
  return tFree<Block>;
}

template <typename T>
struct NodeAllocator {
  using value_type = T;
  // A free block must be able to hold the list's link pointer.
  static_assert(sizeof(T) >= sizeof(void*));

  NodeAllocator() = default;
  template <typename U>
  NodeAllocator(const NodeAllocator<U>&) {}

  // Only single-object requests are served from the list, by popping its head; all other requests
  // go to operator new.
  T* allocate(std::size_t n) {
    if (n == 1) {
      FreeBlocks& free = Blocks<T>();
      if (free.head) {
        void* block = free.head;
        free.head = *static_cast<void**>(block);
        --free.count;
        return static_cast<T*>(block);
      }
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }

  // A block goes back to operator delete when the request was not for a single object, when the
  // thread's drain has already run, or when kKeptBlocks are already kept.
  void deallocate(T* p, std::size_t n) {
    FreeBlocks& free = tFree<T>;
    if (n == 1 && !free.closed && free.count < kKeptBlocks) {
      // Makes sure this thread's drain exists before it keeps a block, even if this thread never
      // allocated one.
      Blocks<T>();
      *reinterpret_cast<void**>(p) = free.head;
      free.head = p;
      ++free.count;
      return;
    }
    ::operator delete(p);
  }

  // The allocator is stateless, so any two instances can free each other's blocks.
  template <typename U>
  bool operator==(const NodeAllocator<U>&) const {
    return true;
  }
};

template <typename Node>
std::shared_ptr<Node> NewNode() {
  // allocate_shared rebinds the allocator to its combined control-block-and-node type, so the free
  // list is per that type.
  return std::allocate_shared<Node>(NodeAllocator<Node>());
}

}  // namespace

struct Expr::Node {
  Kind kind = Kind::Number;
  Function function = Function::Abs;
  bool symbolic = false;   // a symbol somewhere in the tree: Substitute has work only there
  // Zero when the operands live in `more` or when the node has none.
  std::uint8_t count = 0;  // operands held in `pair`
  double value = 0;
  const SymbolEntry* symbol = nullptr;
  std::string text;  // a number's shown text
  // Operands: most nodes have one or two, held here without an allocation of
  // their own; a call of more arguments keeps them all in `more`.
  Expr pair[2];
  std::vector<Expr> more;
};

Expr::Expr(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

// `symbolic` is inherited from the operands, so Replace can skip whole number-only subtrees.
Expr Expr::Make(Kind kind, Expr a) {
  auto node = NewNode<Node>();
  node->kind = kind;
  node->symbolic = a.node_->symbolic;
  node->count = 1;
  node->pair[0] = std::move(a);
  return Expr(std::move(node));
}

Expr Expr::Make(Kind kind, Expr a, Expr b) {
  auto node = NewNode<Node>();
  node->kind = kind;
  node->symbolic = a.node_->symbolic || b.node_->symbolic;
  node->count = 2;
  node->pair[0] = std::move(a);
  node->pair[1] = std::move(b);
  return Expr(std::move(node));
}

// The text is kept verbatim: Text writes it as given, and Power decides between ² and ³ by this
// text, not by the value.
Expr Expr::Number(double value, std::string text) {
  auto node = NewNode<Node>();
  node->kind = Kind::Number;
  node->value = value;
  node->text = std::move(text);
  return Expr(std::move(node));
}

Expr Expr::Integer(int value) { return Number(value, std::to_string(value)); }

Expr Expr::Symbol(std::string base, std::string index) {
  auto node = NewNode<Node>();
  node->kind = Kind::Symbol;
  node->symbolic = true;
  node->symbol = Symbols().Intern(std::move(base), std::move(index));
  return Expr(std::move(node));
}

Expr::Kind Expr::kind() const { return node_->kind; }
double Expr::value() const { return node_->value; }
const std::string& Expr::text() const { return node_->symbol ? node_->symbol->base : node_->text; }
const std::string& Expr::index() const { return node_->symbol ? node_->symbol->index : kNoIndex; }
Function Expr::function() const { return node_->function; }
// A node with operands in `more` returns that vector; otherwise it returns the first `count`
// entries of `pair`, which is empty for numbers and symbols.
std::span<const Expr> Expr::operands() const {
  if (!node_->more.empty()) return node_->more;
  return {node_->pair, node_->count};
}

std::string Expr::Name() const { return node_->symbol ? node_->symbol->name : node_->text; }

int Expr::SymbolId() const { return node_->symbol ? node_->symbol->id : -1; }

Expr operator+(Expr a, Expr b) { return Expr::Make(Expr::Kind::Sum, std::move(a), std::move(b)); }
Expr operator-(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Difference, std::move(a), std::move(b));
}
Expr operator*(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Product, std::move(a), std::move(b));
}
Expr operator/(Expr a, Expr b) {
  return Expr::Make(Expr::Kind::Quotient, std::move(a), std::move(b));
}
Expr operator-(Expr a) { return Expr::Make(Expr::Kind::Negate, std::move(a)); }
Expr Pow(Expr base, Expr exponent) {
  return Expr::Make(Expr::Kind::Power, std::move(base), std::move(exponent));
}
Expr Sqrt(Expr a) { return Expr::Make(Expr::Kind::Root, std::move(a)); }
Expr Equation(Expr left, Expr right) {
  return Expr::Make(Expr::Kind::Equals, std::move(left), std::move(right));
}

// Max and Min take two or more arguments, Atan2 exactly two, and every other function one; any
// other count throws. Up to two arguments go in `pair`, so max(a; b; c) is the first call to use
// `more`.
Expr Call(Function function, std::initializer_list<Expr> arguments) {
  const bool many = function == Function::Max || function == Function::Min;
  const std::size_t wanted = function == Function::Atan2 ? 2 : 1;
  if (many ? arguments.size() < 2 : arguments.size() != wanted)
    throw std::logic_error("wrong number of arguments");
  auto node = NewNode<Expr::Node>();
  node->kind = Expr::Kind::Call;
  node->function = function;
  for (const Expr& argument : arguments)
    node->symbolic = node->symbolic || argument.node_->symbolic;
  if (arguments.size() <= 2) {
    std::copy(arguments.begin(), arguments.end(), node->pair);
    node->count = static_cast<std::uint8_t>(arguments.size());
  } else {
    node->more = arguments;
  }
  return Expr(std::move(node));
}

namespace {

// The trigonometric functions work in degrees: Sin takes degrees, and the inverse functions return
// degrees, so Atan2(1, 1) gives 45.
constexpr double kDegree = std::numbers::pi / 180.0;

double Apply(Function function, std::span<const double> x) {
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
      // Call guarantees at least two arguments, so the element found always exists.
      return *std::max_element(x.begin(), x.end());
    case Function::Min:
      return *std::min_element(x.begin(), x.end());
  }
  throw std::logic_error("unknown function");
}

}  // namespace

// Every operand is evaluated first, depth-first, and then this node's kind is applied to the
// values. A bare symbol throws, so only fully substituted trees evaluate.
double Expr::Evaluate() const {
  const std::span<const Expr> operands = this->operands();
  double pair[2] = {0, 0};
  std::vector<double> more;
  std::span<const double> x;
  if (operands.size() <= 2) {
    for (std::size_t i = 0; i < operands.size(); ++i) pair[i] = operands[i].Evaluate();
    x = std::span<const double>(pair, operands.size());
  } else {
    more.reserve(operands.size());
    for (const Expr& operand : operands) more.push_back(operand.Evaluate());
    x = more;
  }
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
      // An exponent of exactly 2 multiplies the base by itself: (-3)² gives 9 without calling pow.
      return x[1] == 2 ? x[0] * x[0] : std::pow(x[0], x[1]);
    case Kind::Root:
      return std::sqrt(x[0]);
    case Kind::Call:
      return Apply(function(), x);
    case Kind::Equals:
      // An equation evaluates to left minus right, which is 0 when its two sides agree.
      return x[0] - x[1];
  }
  throw std::logic_error("unknown expression");
}

template <typename Lookup>
Expr Expr::Replace(const Lookup& lookup, std::vector<const Expr*>* symbols) const {
  const Node& node = *node_;
  if (!node.symbolic) return *this;
  if (node.symbol) {
    // Each symbol id is recorded once, at its first occurrence; the pointer refers into this tree
    // and is valid only while the tree lives.
    if (symbols && std::none_of(symbols->begin(), symbols->end(), [&node](const Expr* seen) {
          return seen->node_->symbol->id == node.symbol->id;
        }))
      symbols->push_back(this);
    const Expr* found = lookup(*node.symbol);
    return found ? *found : *this;
  }
  // The copy does not carry over `value` or `count`, because its operands live in `more`.
  if (!node.more.empty()) {
    std::vector<Expr> more;
    more.reserve(node.more.size());
    bool changed = false;
    for (const Expr& operand : node.more) {
      more.push_back(operand.Replace(lookup, symbols));
      changed = changed || more.back().node_ != operand.node_;
    }
    if (!changed) return *this;
    auto copy = NewNode<Node>();
    copy->kind = node.kind;
    copy->function = node.function;
    for (const Expr& operand : more) copy->symbolic = copy->symbolic || operand.node_->symbolic;
    copy->more = std::move(more);
    return Expr(std::move(copy));
  }
  Expr pair[2];
  bool changed = false;
  for (int i = 0; i < node.count; ++i) {
    pair[i] = node.pair[i].Replace(lookup, symbols);
    changed = changed || pair[i].node_ != node.pair[i].node_;
  }
  if (!changed) return *this;
  auto copy = NewNode<Node>();
  copy->kind = node.kind;
  copy->function = node.function;
  copy->value = node.value;
  copy->count = node.count;
  for (int i = 0; i < node.count; ++i) {
    copy->symbolic = copy->symbolic || pair[i].node_->symbolic;
    copy->pair[i] = std::move(pair[i]);
  }
  return Expr(std::move(copy));
}

Expr Expr::Substitute(const Bindings& numbers) const {
  return Replace([&numbers](const SymbolEntry& s) { return numbers.Find(s.id); }, nullptr);
}

// `symbols` is cleared and then filled with every distinct symbol met, whether bound or not, in
// depth-first left-to-right order.
Expr Expr::Substitute(const Bindings& numbers, std::vector<const Expr*>& symbols) const {
  symbols.clear();
  return Replace([&numbers](const SymbolEntry& s) { return numbers.Find(s.id); }, &symbols);
}

// Looks symbols up by Name(), so entries that share a name take the same number.
Expr Expr::Substitute(const std::map<std::string, Expr>& numbers) const {
  return Replace(
      [&numbers](const SymbolEntry& s) -> const Expr* {
        const auto found = numbers.find(s.name);
        return found == numbers.end() ? nullptr : &found->second;
      },
      nullptr);
}

// Distinct names in depth-first left-to-right order; subtrees without symbols are skipped.
std::vector<std::string> Expr::SymbolNames() const {
  std::vector<std::string> names;
  const auto walk = [&names](const auto& self, const Expr& e) -> void {
    if (!e.node_->symbolic) return;
    if (e.node_->symbol) {
      const std::string& name = e.node_->symbol->name;
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      return;
    }
    for (const Expr& operand : e.operands()) self(self, operand);
  };
  walk(walk, *this);
  return names;
}

int Bindings::Bind(const Expr& symbol, Expr number) {
  int id = symbol.SymbolId();
  // An expression that is not a symbol is bound under an id made from its Name().
  if (id < 0) id = Symbols().IdOf(symbol.Name(), true);
  // Ids are handed out in the order symbols are first made: a working's
  // table grows to the largest it meets, by doubling.
  if (static_cast<std::size_t>(id) >= numbers_.size())
    numbers_.resize(std::max<std::size_t>(id + 1, 2 * numbers_.size()), Expr());
  // The id is returned so the caller can bind again later without another lookup.
  numbers_[id] = std::move(number);
  return id;
}

void Bindings::Bind(int symbolId, Expr number) {
  if (static_cast<std::size_t>(symbolId) >= numbers_.size())
    numbers_.resize(std::max<std::size_t>(symbolId + 1, 2 * numbers_.size()), Expr());
  numbers_[symbolId] = std::move(number);
}

// An id out of range, or a slot never bound (a default Expr with no node), gives nullptr.
const Expr* Bindings::Find(int symbolId) const {
  if (symbolId < 0 || static_cast<std::size_t>(symbolId) >= numbers_.size()) return nullptr;
  const Expr& number = numbers_[symbolId];
  return number.node_ ? &number : nullptr;
}

const Expr* Bindings::Find(const Expr& symbol) const {
  const int id = symbol.SymbolId();
  // For an expression that is not a symbol, the name is looked up without making an id; an unknown
  // name gives -1 and therefore nullptr.
  return Find(id >= 0 ? id : Symbols().IdOf(symbol.Name(), false));
}

// Sin, Tan, Atan, Max and Min go through Translate; the other names are written the same in every
// language.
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

// Decided by the shown text, so only a number written with a leading '-' counts as signed.
bool IsSignedNumber(const Expr& e) {
  return e.kind() == Expr::Kind::Number && e.text().starts_with('-');
}

// The rank Text compares an operand against: an operand whose rank is below the rank its position
// needs gets parentheses.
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

// Text inside parentheses follows "(", so it is written without `after`.
std::string Wrapped(const Expr& e, bool wrap, bool after = false) {
  return wrap ? "(" + Text(e) + ")" : Text(e, after);
}

std::string Text(const Expr& e, bool after) {
  const std::span<const Expr> x = e.operands();
  const int mine = PrecedenceOf(e);
  const auto looser = [](const Expr& operand, int needed) {
    return PrecedenceOf(operand) < needed;
  };
  switch (e.kind()) {
    case Expr::Kind::Number:
      // "30 - (-40)" rather than "30 - -40".
      return after && Negative(e) ? "(" + e.text() + ")" : e.text();
    case Expr::Kind::Symbol:
      return e.text() + e.index();
    case Expr::Kind::Negate: {
      // An operand no tighter than a sign gets parentheses, so a nested negation reads "-(-x)" and
      // not "--x".
      const std::string text = "-" + Wrapped(x[0], PrecedenceOf(x[0]) <= kSign);
      return after ? "(" + text + ")" : text;
    }
    case Expr::Kind::Sum:
      // The right side always follows an operator. A sum or difference there is wrapped to keep
      // its grouping: "a - (b - c)".
      return Wrapped(x[0], false, after) + " + " + Wrapped(x[1], looser(x[1], kSum + 1), true);
    case Expr::Kind::Difference:
      return Wrapped(x[0], false, after) + " - " + Wrapped(x[1], looser(x[1], kSum + 1), true);
    case Expr::Kind::Product:
      return Wrapped(x[0], looser(x[0], mine), after) + "·" +
             Wrapped(x[1], looser(x[1], mine), true);
    case Expr::Kind::Quotient:
      // The divisor needs a rank above a product's, so products and quotients below it are
      // wrapped: "a/(b·c)".
      return Wrapped(x[0], looser(x[0], mine), after) + "/" +
             Wrapped(x[1], looser(x[1], mine + 1), true);
    case Expr::Kind::Power: {
      // A base that is itself a power, a signed number, a negation or a number in powers of ten
      // gets parentheses. Exponents other than the texts "2" and "3" are written with "^".
      const std::string base = Wrapped(x[0], PrecedenceOf(x[0]) <= mine);
      if (x[1].kind() == Expr::Kind::Number && x[1].text() == "2") return base + "²";
      if (x[1].kind() == Expr::Kind::Number && x[1].text() == "3") return base + "³";
      return base + "^" + Wrapped(x[1], PrecedenceOf(x[1]) < kAtom);
    }
    case Expr::Kind::Root:
      // The radicand is always in parentheses, so no precedence check is needed.
      return "√(" + Text(x[0]) + ")";
    case Expr::Kind::Equals:
      return Text(x[0]) + " = " + Text(x[1]);
    case Expr::Kind::Call: {
      if (e.function() == Function::Abs) return "|" + Text(x[0]) + "|";
      std::string out = FunctionName(e.function()) + "(";
      // Arguments are separated by "; ".
      for (std::size_t i = 0; i < x.size(); ++i) out += (i ? "; " : "") + Text(x[i]);
      return out + ")";
    }
  }
  throw std::logic_error("unknown expression");
}

}  // namespace

std::string PlainText(const Expr& expr) { return Text(expr); }

}  // namespace resmat
