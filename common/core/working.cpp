/*
 * Records how a calculation reached its results, as steps that can be read back as text. Given
 * binds each input to a number that keeps its text as shown. Add, State and AddEquation append a
 * step with the numbers bound so far put into its formula, and note which earlier steps it takes
 * values from. A table step is opened by BeginTable and filled by Row and the cell calls, which
 * all write into the last step, so no other step may be added until the table is done. Each cell
 * keeps copies of the numbers its formula names, and the formula with the numbers in place is
 * rebuilt from them when asked for.
 */
#include "common/core/working.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace resmat {

void Working::Given(const Expr& symbol, double value, std::string shown) {
  // The number carries `shown`, so a formula with the numbers in place prints the input as the
  // user typed it, not as the double would print.
  numbers_.Bind(symbol, Expr::Number(value, std::move(shown)));
}

// owner_ holds 1 + the index of the step that computes a symbol, and 0 for an input, so only
// computed symbols yield keys. Keys are kept once each, in the order first met: symbols σx, C, C
// with C owned by step 3 give steps_[2].key once.
std::vector<std::string> Working::Uses(const std::vector<const Expr*>& symbols) const {
  std::vector<std::string> uses;
  if (!symbols.empty()) uses.reserve(symbols.size());
  for (const Expr* symbol : symbols) {
    const auto id = static_cast<std::size_t>(symbol->SymbolId());
    if (id >= owner_.size() || owner_[id] == 0) continue;
    const std::string& key = steps_[owner_[id] - 1].key;
    if (std::find(uses.begin(), uses.end(), key) == uses.end()) uses.push_back(key);
  }
  return uses;
}

// Substitute also fills symbols_ with every symbol the formula names, reusing that vector from one
// call to the next.
const Step& Working::Add(std::string key, const Expr& symbol, const Expr& formula, double value,
                         std::string shown, std::string sentence) {
  // One walk both substitutes and names the symbols; the check comes after,
  // before anything of the step is kept.
  Expr substituted = formula.Substitute(numbers_, symbols_);
  // A named symbol with no number throws here, before anything is pushed, so a failed Add leaves
  // the working as it was.
  for (const Expr* name : symbols_)
    if (!numbers_.Find(name->SymbolId()))
      throw std::logic_error("the working has no number for " + name->Name());
  // A calculator's working has a few dozen steps: room for them at once.
  if (steps_.empty()) steps_.reserve(64);
  steps_.push_back(Step{std::move(key),
                        symbol,
                        std::move(sentence),
                        formula,
                        std::move(substituted),
                        value,
                        std::move(shown),
                        Uses(symbols_),
                        false,
                        {}});
  const Step& step = steps_.back();
  // Bind returns the symbol's id. owner_ grows to at least id + 1, doubling when it does so the
  // growth is amortized, and it stores steps_.size() after the push: the third step stores 3,
  // which points at steps_[2].
  const auto id = static_cast<std::size_t>(numbers_.Bind(symbol, Expr::Number(value, step.shown)));
  if (id >= owner_.size()) owner_.resize(std::max(id + 1, 2 * owner_.size()), 0);
  owner_[id] = static_cast<int>(steps_.size());
  return step;
}

// The formula is the number itself, so when PlainText writes the step the formula reads the same
// as `shown` and the line is just "symbol = shown".
const Step& Working::State(std::string key, const Expr& symbol, double value, std::string shown,
                           std::string sentence) {
  const Expr number = Expr::Number(value, shown);
  return Add(std::move(key), symbol, number, value, std::move(shown), std::move(sentence));
}

// Unknowns are left as symbols. Unlike Add, this neither checks them nor binds `left` nor records
// an owner, so later steps that use `left` do not link to this step.
const Step& Working::AddEquation(std::string key, const Expr& left, const Expr& right,
                                 std::string sentence) {
  const Expr formula = Equation(left, right);
  Expr substituted = formula.Substitute(numbers_, symbols_);
  if (steps_.empty()) steps_.reserve(64);
  Step step{std::move(key),
            left,
            std::move(sentence),
            formula,
            std::move(substituted),
            0,
            std::string(),
            Uses(symbols_),
            true,
            {}};
  steps_.push_back(std::move(step));
  return steps_.back();
}

// A linear scan in step order: a step's own key is checked first, then, for a table, every row
// cell and the sums.
const Step* Working::Find(const std::string& key) const {
  for (const Step& step : steps_) {
    if (step.key == key) return &step;
    if (!step.IsTable()) continue;
    for (const auto& row : step.table.rows)
      for (const TableCell& cell : row)
        if (cell.key == key) return &step;
    for (const TableCell& cell : step.table.sums)
      if (cell.key == key) return &step;
  }
  return nullptr;
}

const TableCell* Working::FindCell(const std::string& key) const {
  // Unkeyed cells have an empty key, so an empty key would match the first such cell instead of
  // naming one.
  if (key.empty()) return nullptr;
  for (const Step& step : steps_) {
    if (!step.IsTable()) continue;
    for (const auto& row : step.table.rows)
      for (const TableCell& cell : row)
        if (cell.key == key) return &cell;
    for (const TableCell& cell : step.table.sums)
      if (cell.key == key) return &cell;
  }
  return nullptr;
}

void Working::BeginTable(std::string key, std::string sentence, std::vector<Expr> headings,
                         std::vector<Expr> legend, std::size_t rows) {
  // IsTable is true only when headings is non-empty, so a table without columns would pass for an
  // ordinary step.
  if (headings.empty()) throw std::logic_error("a table step needs its columns");
  if (steps_.empty()) steps_.reserve(64);
  // The placeholder symbol, formula and value are never read for a table step.
  Step step{std::move(key),
            Expr::Symbol(""),
            std::move(sentence),
            Expr::Integer(0),
            Expr::Integer(0),
            0,
            std::string(),
            {},
            false,
            {}};
  step.table.headings = std::move(headings);
  step.table.legend = std::move(legend);
  step.table.rows.reserve(rows);
  // A formula names a handful of the row's numbers in each column.
  step.table.frames.reserve(rows * step.table.headings.size() * 4);
  step.table.frameIds.reserve(rows * step.table.headings.size() * 4);
  steps_.push_back(std::move(step));
}

StepTable& Working::OpenTable() {
  // The open table is always the last step, so any Add, State or AddEquation closes it.
  if (steps_.empty() || !steps_.back().IsTable()) throw std::logic_error("no table step is open");
  return steps_.back().table;
}

void Working::Row() {
  StepTable& table = OpenTable();
  // The row starts with one Empty cell per heading, so every row has exactly as many cells as
  // there are columns.
  table.rows.emplace_back(table.headings.size());
}

TableCell& Working::PlaceCell(std::size_t column) {
  StepTable& table = OpenTable();
  // Cells go into the last row only, so Row must come before the first cell.
  if (table.rows.empty() || column >= table.headings.size())
    throw std::logic_error("a table cell outside its table");
  return table.rows.back()[column];
}

void Working::TextCell(std::size_t column, std::string text) {
  TableCell& cell = PlaceCell(column);
  cell.kind = TableCell::Kind::Text;
  cell.shown = std::move(text);
}

// A keyed quantity of a table is owned by the table's step: a later step
// that uses it links there.
void Working::Own(const Expr& symbol, const Expr& number) {
  const auto id = static_cast<std::size_t>(numbers_.Bind(symbol, number));
  if (id >= owner_.size()) owner_.resize(std::max(id + 1, 2 * owner_.size()), 0);
  // The owner is the table step, which is steps_.back(): its 1-based index is steps_.size().
  owner_[id] = static_cast<int>(steps_.size());
}

void Working::BindCell(TableCell& cell, const Expr& symbol, std::string key) {
  // Only a plain symbol can be bound; the cell still keeps the key, so FindCell and Find can reach
  // it.
  if (symbol.kind() != Expr::Kind::Symbol) {
    cell.key = std::move(key);  // a product heads the column: nothing to bind
    return;
  }
  const Expr number = Expr::Number(cell.value, cell.shown);
  // An unkeyed cell binds its symbol, so the row's later cells can name it, but leaves owner_ as
  // it was, so steps that use it do not link to the table.
  if (key.empty()) {
    numbers_.Bind(symbol, number);
  } else {
    cell.key = std::move(key);
    Own(symbol, number);
  }
}

const std::vector<const Expr*>& Working::SymbolsOf(const Expr& formula) {
  // The cache is keyed by the formula's identity, so every row passing the same formula object
  // lists its symbols only once.
  const auto found = templates_.find(formula.Identity());
  if (found != templates_.end()) return found->second;
  // Listed from a copy the working keeps: the list points into it.
  kept_.push_back(formula);
  std::vector<const Expr*> symbols;
  // Substituting with empty bindings changes no symbol; it is called here only to list them.
  kept_.back().Substitute(Bindings(), symbols);
  return templates_.emplace(formula.Identity(), std::move(symbols)).first->second;
}

double Working::Cell(std::size_t column, const Expr& symbol, const Expr& formula, double value,
                     std::string shown, std::string key) {
  TableCell& cell = PlaceCell(column);
  StepTable& table = steps_.back().table;
  const std::vector<const Expr*>& symbols = SymbolsOf(formula);
  cell.frameStart = table.frames.size();
  cell.frameCount = symbols.size();
  // The numbers are copied at this moment because the next row binds the same symbols again; each
  // cell's run is frames[frameStart, frameStart + frameCount).
  for (const Expr* name : symbols) {
    const Expr* number = numbers_.Find(name->SymbolId());
    if (!number) throw std::logic_error("the working has no number for " + name->Name());
    table.frameIds.push_back(name->SymbolId());
    table.frames.push_back(*number);
  }
  Step& step = steps_.back();
  for (const Expr* name : symbols) {
    const auto id = static_cast<std::size_t>(name->SymbolId());
    if (id >= owner_.size() || owner_[id] == 0) continue;
    const std::string& used = steps_[owner_[id] - 1].key;
    // The table's own key is skipped, so a cell that uses an earlier keyed cell of the same table
    // adds no link to itself.
    if (used != step.key && std::find(step.uses.begin(), step.uses.end(), used) == step.uses.end())
      step.uses.push_back(used);
  }
  cell.kind = TableCell::Kind::Value;
  cell.value = value;
  cell.shown = std::move(shown);
  cell.formula = formula;
  BindCell(cell, symbol, std::move(key));
  return value;
}

std::optional<Expr> StepTable::Substituted(const TableCell& cell) const {
  if (cell.kind != TableCell::Kind::Value || !cell.formula) return std::nullopt;
  Bindings numbers;
  // Only this cell's own run of frames is bound, so its formula gets its row's numbers and not
  // those of the last row.
  for (std::size_t i = cell.frameStart; i < cell.frameStart + cell.frameCount; ++i)
    numbers.Bind(frameIds[i], frames[i]);
  return cell.formula->Substitute(numbers);
}

std::optional<Expr> StepTable::SumSubstituted(std::size_t column) const {
  if (column >= sums.size() || sums[column].kind != TableCell::Kind::Value) return std::nullopt;
  // The column's values as shown, added: what a student adds by hand.
  std::optional<Expr> terms;
  for (const auto& row : rows) {
    const TableCell& cell = row[column];
    if (cell.kind != TableCell::Kind::Value) continue;
    Expr number = Expr::Number(cell.value, cell.shown);
    // The shown texts are added, not the doubles: cells shown as 1.50 and 2.25 give "1.50 + 2.25".
    // A column without any value cell gives 0.
    terms = terms ? *terms + std::move(number) : std::move(number);
  }
  return terms ? *terms : Expr::Integer(0);
}

double Working::StatedCell(std::size_t column, const Expr& symbol, double value, std::string shown,
                           std::string key) {
  TableCell& cell = PlaceCell(column);
  cell.kind = TableCell::Kind::Value;
  cell.value = value;
  cell.shown = std::move(shown);
  BindCell(cell, symbol, std::move(key));
  return value;
}

double Working::ColumnSum(std::size_t column) const {
  // The values are summed in long double and rounded to a double once; a column index past a row's
  // end is skipped.
  long double sum = 0;
  for (const auto& row : steps_.back().table.rows)
    if (column < row.size() && row[column].kind == TableCell::Kind::Value) sum += row[column].value;
  return static_cast<double>(sum);
}

void Working::SumCell(std::size_t column, std::string key, const Expr& symbol, double value,
                      std::string shown) {
  StepTable& table = OpenTable();
  if (column >= table.headings.size()) throw std::logic_error("a sum outside its table");
  // sums is sized to the columns only on the first sum, so an empty sums means the table has no
  // sums row.
  if (table.sums.empty()) table.sums.resize(table.headings.size());
  TableCell& cell = table.sums[column];
  cell.kind = TableCell::Kind::Value;
  cell.key = std::move(key);
  cell.value = value;
  cell.shown = std::move(shown);
  cell.symbol = symbol;
  // The formula is the sum's own symbol, so Substituted rebuilds nothing for it; SumSubstituted
  // gives the column's terms instead.
  cell.formula = symbol;
  Own(symbol, Expr::Number(value, cell.shown));
}

std::string PlainText(const StepTable& table, const TableCell& cell, bool sum) {
  switch (cell.kind) {
    case TableCell::Kind::Empty:
      return {};
    case TableCell::Kind::Text:
      return cell.shown;
    case TableCell::Kind::Value:
      break;
  }
  // A sum reads "ΣA = 12.5", its symbol beside the value.
  if (sum && cell.symbol) return PlainText(*cell.symbol) + " = " + cell.shown;
  const std::optional<Expr> numbers = table.Substituted(cell);
  if (!numbers) return cell.shown;
  const std::string substituted = PlainText(*numbers);
  // When the numbers read like the value, as for a cell that copies a single number, only the
  // value is written.
  return substituted == cell.shown ? cell.shown : substituted + " = " + cell.shown;
}

namespace {

// Characters as a terminal lays them out: a combining mark (the bar of x̄)
// takes no column of its own.
std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8 continuation bytes (10xxxxxx) take no column, so each character is counted at its lead
    // byte.
    if ((byte & 0xC0) == 0x80) continue;
    // U+0300..U+036F: combining diacritical marks, 0xCC 0x80 .. 0xCD 0xAF.
    if (byte == 0xCC ||
        (byte == 0xCD && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0xAF))
      continue;
    ++columns;
  }
  return columns;
}

std::string PlainTable(const StepTable& table) {
  std::string out;
  for (const Expr& line : table.legend) out += PlainText(line) + "\n";
  const std::size_t n = table.headings.size();
  std::vector<std::vector<std::string>> lines;
  lines.reserve(table.rows.size() + 2);
  std::vector<std::string> heading;
  for (const Expr& symbol : table.headings) heading.push_back(PlainText(symbol));
  lines.push_back(std::move(heading));
  for (const auto& row : table.rows) {
    std::vector<std::string> line;
    line.reserve(n);
    for (const TableCell& cell : row) line.push_back(PlainText(table, cell));
    lines.push_back(std::move(line));
  }
  if (!table.sums.empty()) {
    std::vector<std::string> line;
    for (const TableCell& cell : table.sums) line.push_back(PlainText(table, cell, true));
    // An empty first cell of the sums row gets "Σ", to mark the row.
    if (line[0].empty()) line[0] = "Σ";
    lines.push_back(std::move(line));
  }
  std::vector<std::size_t> widths(n, 0);
  for (const auto& line : lines)
    for (std::size_t c = 0; c < n; ++c) widths[c] = std::max(widths[c], Columns(line[c]));
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t c = 0; c < n; ++c) {
      if (c) text += " | ";
      text += line[c];
      // Every column but the last is padded to its widest text. Widths count columns, not bytes:
      // "x̄" and "a" both pad to one column.
      if (c + 1 < n) text.append(widths[c] - Columns(line[c]), ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
  return out;
}

}  // namespace

std::string PlainText(const Step& step) {
  std::string out;
  if (!step.sentence.empty()) out += step.sentence + "\n";
  if (step.IsTable()) return out + PlainTable(step.table);
  if (step.equation)
    return out + PlainText(step.formula) + "  ⇒  " + PlainText(step.substituted) + "\n";
  std::string line = PlainText(step.symbol);
  const std::string formula = PlainText(step.formula);
  const std::string substituted = PlainText(step.substituted);
  // For σ1 with formula "C + R", numbers "20.000 + 50.000" and value 70.000, each part that
  // differs is written: "σ1 = C + R = 20.000 + 50.000 = 70.000".
  if (formula != step.shown) line += " = " + formula;
  if (substituted != formula && substituted != step.shown) line += " = " + substituted;
  return out + line + " = " + step.shown + "\n";
}

std::string PlainText(const Working& working) {
  std::string out;
  for (const Step& step : working.Steps()) out += PlainText(step);
  // The fault that stopped the calculation is written after every step reached.
  if (!working.Fault().empty()) out += working.Fault() + "\n";
  return out;
}

}  // namespace resmat
