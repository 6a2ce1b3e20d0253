#pragma once
// How a result was reached, with the user's own numbers: each step reads
// "symbol = formula = the formula with the numbers = the value shown". The
// numbers put in are those of the inputs and of the steps before, so a step
// that uses an intermediate quantity (the centre of Mohr's circle, an
// invariant) names the step it comes from, and the renderers can link them.
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/core/expression.h"

namespace resmat {

// A cell of a table step (one row per segment, per node, ...).
struct TableCell {
  enum class Kind {
    Empty,  // nothing in this column for this row
    Text,   // a word or a number as given ("reta", a node's number)
    Value,  // a quantity: its value, and how it was reached when it has a formula
  };
  Kind kind = Kind::Empty;
  std::string key;  // the quantity's own key, for links and "how was this calculated"
  double value = 0;
  std::string shown;  // Text: the text; Value: the value as the windows show it
  // Value: the column's formula for this row; none for a value given or
  // stated in words. The same with the row's numbers in place is made when
  // asked for (StepTable::Substituted): the row's numbers are kept, not a
  // tree a cell.
  std::optional<Expr> formula;
  // A sum's own symbol ("ΣA"), shown beside its value.
  std::optional<Expr> symbol;
  // Where the numbers the formula names are kept in the table's frames.
  std::size_t frameStart = 0, frameCount = 0;
};

// The body of a table step: column headings as symbols, the columns'
// formulas stated once above it (the legend), a row per segment or node, and
// the columns' sums. A row's formulas name the row's own quantities by the
// columns' symbols, so one legend line serves every row.
struct StepTable {
  std::vector<Expr> headings;
  std::vector<Expr> legend;  // equations "A_k = L_k·e_k", as read above the table
  std::vector<std::vector<TableCell>> rows;
  std::vector<TableCell> sums;  // by column, Empty where a column has none; none: no sums row
  // The numbers each cell's formula names, by the symbols' ids, one run a cell.
  std::vector<int> frameIds;
  std::vector<Expr> frames;

  // A row's cell's formula with the row's numbers in place; none for a word,
  // an empty cell or a value stated without a formula.
  std::optional<Expr> Substituted(const TableCell& cell) const;
  // A column's sum as the column's values added; none where it has no sum.
  std::optional<Expr> SumSubstituted(std::size_t column) const;
  bool Empty() const { return headings.empty(); }
};

struct Step {
  std::string key;                // the result's command-line key, or the quantity's own name
  Expr symbol;                    // what the step computes ("σ" with index "1")
  std::string sentence;           // optional words before the formula, in the user's language
  Expr formula;                   // in symbols
  Expr substituted;               // the formula with the numbers in place
  double value = 0;               // what the calculation computed
  std::string shown;              // the value as the windows show it
  std::vector<std::string> uses;  // keys of the earlier steps whose values it takes
  // An equation of a system: `formula` is "left = right" with unknowns, which
  // later steps solve; `substituted` has the known numbers in place. It
  // evaluates to 0 once the solution is put in (Working::Numbers()).
  bool equation = false;
  // A table step: its body is `table`; `symbol`, `formula` and `value` are
  // unused.
  StepTable table;
  bool IsTable() const { return !table.Empty(); }
};

class Working {
 public:
  // An input the formulas may name, with its value and its text as shown.
  void Given(const Expr& symbol, double value, std::string shown);
  // The same with a number made already (a table's row bound again).
  void Given(const Expr& symbol, const Expr& number) { numbers_.Bind(symbol, number); }
  // A step whose formula names only inputs and earlier steps (anything else is
  // a programming error: std::logic_error). `value` is what the calculation
  // computed; the tests evaluate `substituted` against it.
  const Step& Add(std::string key, const Expr& symbol, const Expr& formula, double value,
                  std::string shown, std::string sentence = {});
  // A step that states its value in words only (a convention, a choice of
  // quadrant), still a quantity later steps may use.
  const Step& State(std::string key, const Expr& symbol, double value, std::string shown,
                    std::string sentence);
  // An equation whose unknowns later steps solve, shown with the numbers
  // known so far.
  const Step& AddEquation(std::string key, const Expr& left, const Expr& right,
                          std::string sentence = {});
  // A table step, filled row by row by the calls below until the next step
  // is added. `legend`: the columns' formulas, as equations.
  // `rows`: how many rows are coming, when known, for room made once.
  void BeginTable(std::string key, std::string sentence, std::vector<Expr> headings,
                  std::vector<Expr> legend = {}, std::size_t rows = 0);
  // Starts a row of the open table.
  void Row();
  // A word or a given number in the row, shown as it is.
  void TextCell(std::size_t column, std::string text);
  // A quantity of the row: `formula` names the row's symbols (bound with
  // Given or by earlier cells) and earlier steps'; the cell binds `symbol` to
  // its value, for the cells and steps after it. With a `key`, later steps
  // that use the symbol link to this table. Returns `value`.
  double Cell(std::size_t column, const Expr& symbol, const Expr& formula, double value,
              std::string shown, std::string key = {});
  // A quantity of the row stated without a formula (found in closed form or
  // by a rule told in the table's sentence).
  double StatedCell(std::size_t column, const Expr& symbol, double value, std::string shown,
                    std::string key = {});
  // The sum of a column's values so far, in long double.
  double ColumnSum(std::size_t column) const;
  // The sum of a column under its own symbol (bound for later steps, which
  // link to it by `key`); its formula adds the column's values as shown.
  void SumCell(std::size_t column, std::string key, const Expr& symbol, double value,
               std::string shown);
  // The cell of the table a key names, or null.
  const TableCell* FindCell(const std::string& key) const;

  // Every symbol's number as the working ends: the inputs and every step.
  const Bindings& Numbers() const { return numbers_; }
  // The fault that stopped the calculation, in the words of its message: the
  // working's last line.
  void Stop(std::string message) { fault_ = std::move(message); }

  const std::vector<Step>& Steps() const { return steps_; }
  const std::string& Fault() const { return fault_; }
  // The step of a key: a step's own, or the table step holding a cell of it.
  const Step* Find(const std::string& key) const;

 private:
  // The earlier steps a formula takes its numbers from, by their keys.
  std::vector<std::string> Uses(const std::vector<const Expr*>& symbols) const;
  StepTable& OpenTable();
  TableCell& PlaceCell(std::size_t column);
  void Own(const Expr& symbol, const Expr& number);
  // A quantity's cell binds its symbol to its number, owned by the table when
  // it has a key.
  void BindCell(TableCell& cell, const Expr& symbol, std::string key);
  // The symbols of a formula of a table, listed once for all its rows.
  const std::vector<const Expr*>& SymbolsOf(const Expr& formula);
  std::unordered_map<const void*, std::vector<const Expr*>> templates_;
  std::deque<Expr> kept_;  // the formulas whose symbols templates_ lists

  Bindings numbers_;
  std::vector<int> owner_;  // by symbol id: 1 + the index of the step that computes it, or 0
  std::vector<Step> steps_;
  std::string fault_;
  std::vector<const Expr*> symbols_;  // the symbols of the formula being added, reused
};

// A table cell's text: "the numbers = the value" for a quantity with a
// formula (the value alone when the two read alike), "symbol = value" for a
// sum, the text of a word.
std::string PlainText(const StepTable& table, const TableCell& cell, bool sum = false);

// A step as PlainText(Working) writes it: its sentence on a line of its own,
// then its line, each ended; a table as its legend, then its rows in aligned
// columns separated by " | ".
std::string PlainText(const Step& step);

// One line per step, "σ1 = C + R = 20.000 + 50.000 = 70.000", the sentence on
// the line before it; the fault last.
std::string PlainText(const Working& working);

}  // namespace resmat
