#include "common/core/batch.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/numbers.h"

namespace resmat::batch {
namespace {

std::string WrongFieldCount(std::size_t want, std::size_t count) {
  return Translate("esperados %1 campos, há %2.", {std::to_string(want), std::to_string(count)});
}

std::string NotANumber(std::string_view text) {
  return Translate("'%1' não é um número válido.", {text});
}

// A text as the window shows it, with a point whatever the number settings.
void AppendShown(std::string& out, std::string_view text) {
  const char separator = DecimalSeparator();
  if (separator == '.' || text.find(separator) == std::string_view::npos) {
    csv::AppendText(out, text);
    return;
  }
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), separator, '.');
  csv::AppendText(out, pointed);
}

// A line waiting for its solver: its fields (each followed by a NUL-free end
// offset), then its row or the message that skips it. Slots are kept from
// block to block, so a long input allocates nothing more.
struct Slot {
  std::size_t line = 0;
  std::string fields;
  std::vector<std::size_t> ends;
  std::string message;
  std::string row;
};

// A block ends at so many lines, or at so many bytes of fields and messages:
// long lines are held a few at a time too.
constexpr std::size_t kBlockRows = 1024, kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kKeptCapacity = 4096;

// Drops what a long line left behind, so that the slots stay small.
void Shrink(std::string& text) {
  text.clear();
  if (text.capacity() > kKeptCapacity) std::string().swap(text);
}

class Formatter {
 public:
  Formatter(const Table& table, const Solver& solve)
      : table_(table), solve_(solve), detail_{table.asShown, false} {}

  // Solves one slot into its row, or its message.
  void Solve(Slot& slot) {
    views_.clear();
    std::size_t begin = 0;
    for (const std::size_t end : slot.ends) {
      views_.emplace_back(slot.fields.data() + begin, end - begin);
      begin = end;
    }
    // Checked here, on the workers: converting the fields is a large part of
    // reading a case.
    if (table_.numeric) {
      for (std::size_t i = 0; i < views_.size(); ++i) {
        if (!csv::ParseNumber(views_[i])) {
          slot.message = csv::CellMessage(slot.line, table_.inputKeys[i], NotANumber(views_[i]));
          return;
        }
      }
    }
    calculation_.results.clear();
    calculation_.fault.clear();
    calculation_.place = {};
    solve_(views_, detail_, calculation_);
    if (!calculation_.Finished()) {
      slot.message = csv::LineMessage(slot.line, calculation_.fault);
      if (!table_.faultingRows) return;
    }
    std::string& row = slot.row;
    for (const std::string_view field : views_) {
      csv::AppendText(row, field);
      row += ',';
    }
    // The results come in the header's order; a cursor finds each in one pass.
    const ResultTexts& results = calculation_.results;
    auto next = results.begin();
    for (const std::string& key : table_.resultKeys) {
      const auto found =
          std::find_if(next, results.end(), [&](const ResultText& r) { return r.key == key; });
      if (found != results.end()) {
        if (table_.asShown)
          AppendShown(row, found->text);
        else if (!std::isnan(found->value))
          csv::AppendNumber(row, found->value);
        next = found + 1;
      }
      row += ',';
    }
    row.back() = '\n';
  }

 private:
  const Table& table_;
  const Solver& solve_;
  Detail detail_;
  std::vector<std::string_view> views_;
  Calculation calculation_;
};

}  // namespace

int Run(const Table& table, const Solver& solve, std::istream& in, std::ostream& out,
        std::ostream& err) {
  csv::ReaderOptions options;
  options.detectHeader = table.numeric;
  csv::Reader reader(in, options);
  csv::Writer writer(out);
  for (const std::string& key : table.inputKeys) writer.Text(key);
  for (const std::string& key : table.resultKeys) writer.Text(key);
  writer.EndRow();

  const unsigned threads =
      table.parallel ? std::clamp(std::thread::hardware_concurrency(), 1u, 8u) : 1u;
  std::vector<Formatter> formatters(threads, Formatter(table, solve));
  // Two blocks: while the workers solve one, this thread reads the next.
  std::vector<Slot> blocks[2] = {std::vector<Slot>(kBlockRows), std::vector<Slot>(kBlockRows)};
  std::vector<std::size_t> pending;
  std::vector<std::thread> workers;
  std::vector<Slot>* solving = nullptr;
  std::size_t solvingCount = 0;
  bool bad = false;
  bool first = true;
  const std::size_t want = table.inputKeys.size();

  // Sets the block's first `count` slots solving, split among the workers.
  const auto start = [&](std::vector<Slot>& block, std::size_t count) {
    solving = &block;
    solvingCount = count;
    pending.clear();
    for (std::size_t i = 0; i < count; ++i)
      if (block[i].message.empty()) pending.push_back(i);
    if (threads == 1 || pending.size() < 64) {
      for (const std::size_t i : pending) formatters[0].Solve(block[i]);
      return;
    }
    const std::size_t share = (pending.size() + threads - 1) / threads;
    Slot* const slots = block.data();
    for (unsigned t = 0; t < threads; ++t)
      workers.emplace_back([&formatters, &pending, slots, share, t] {
        const std::size_t from = std::min(pending.size(), t * share);
        const std::size_t to = std::min(pending.size(), from + share);
        for (std::size_t k = from; k < to; ++k) formatters[t].Solve(slots[pending[k]]);
      });
  };
  // Waits for the block being solved and writes its rows and messages in order.
  const auto finish = [&] {
    for (std::thread& w : workers) w.join();
    workers.clear();
    if (!solving) return;
    for (std::size_t i = 0; i < solvingCount; ++i) {
      Slot& slot = (*solving)[i];
      if (!slot.message.empty()) {
        err << slot.message << '\n';
        bad = true;
      }
      if (!slot.row.empty()) writer.Rows(slot.row);
      Shrink(slot.message);
      Shrink(slot.row);
      Shrink(slot.fields);
    }
    solving = nullptr;
  };

  std::vector<Slot>* filling = &blocks[0];
  std::size_t filled = 0, bytes = 0;
  while (reader.Next()) {
    if (filled == kBlockRows || bytes >= kBlockBytes) {
      finish();
      start(*filling, filled);
      filling = filling == &blocks[0] ? &blocks[1] : &blocks[0];
      filled = bytes = 0;
    }
    const std::size_t line = reader.Line();
    const auto fields = reader.Fields();
    const bool firstRow = std::exchange(first, false);
    // Texts have no header of their own kind: the keys written as the output's.
    if (!table.numeric && firstRow && reader.Fault().empty() &&
        std::equal(fields.begin(), fields.end(), table.inputKeys.begin(), table.inputKeys.end()))
      continue;
    Slot& slot = (*filling)[filled++];
    slot.line = line;
    slot.fields.clear();
    slot.ends.clear();
    if (!reader.Fault().empty()) {
      slot.message = csv::LineMessage(line, reader.Fault());
      continue;
    }
    if (fields.size() != want) {
      slot.message = csv::LineMessage(line, WrongFieldCount(want, fields.size()));
      continue;
    }
    for (std::size_t i = 0; i < want; ++i) {
      slot.fields.append(fields[i]);
      slot.ends.push_back(slot.fields.size());
    }
    bytes += slot.fields.size() + slot.message.size();
  }
  finish();
  start(*filling, filled);
  finish();

  int status = bad ? kExitFault : 0;
  if (reader.ReadFailed()) {
    err << Translate("Erro ao ler a entrada: as linhas seguintes não foram lidas.") << '\n';
    status = kExitFault;
  }
  if (!writer.Flush()) {
    err << Translate("Não foi possível escrever a saída.") << '\n';
    status = kExitFault;
  }
  return status;
}

}  // namespace resmat::batch
