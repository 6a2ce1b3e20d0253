#include "common/core/batch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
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

// Worker threads kept for the whole run. The slots handed to them are taken a
// few at a time by whoever is free, the reading thread too once it has read
// the next block, so no thread waits while another has a long share.
class Pool {
 public:
  // One formatter a thread: the first is the caller's.
  explicit Pool(std::vector<Formatter>& formatters) : formatters_(formatters) {
    for (std::size_t t = 1; t < formatters_.size(); ++t)
      threads_.emplace_back([this, t] { Work(t); });
  }
  ~Pool() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    handed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Hand(Slot* slots, const std::vector<std::size_t>& which) {
    {
      const std::lock_guard lock(mutex_);
      slots_ = slots;
      which_ = &which;
      taken_ = 0;
      busy_ = threads_.size();
      ++round_;
    }
    handed_.notify_all();
  }
  // Solves what is left of the slots handed, then waits for the workers.
  void Finish() {
    if (!which_) return;
    SolveSome(formatters_[0]);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    which_ = nullptr;
  }

 private:
  static constexpr std::size_t kTake = 16;

  void SolveSome(Formatter& formatter) {
    const std::vector<std::size_t>& which = *which_;
    for (std::size_t from; (from = taken_.fetch_add(kTake)) < which.size();) {
      const std::size_t to = std::min(which.size(), from + kTake);
      for (std::size_t k = from; k < to; ++k) formatter.Solve(slots_[which[k]]);
    }
  }
  void Work(std::size_t t) {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        handed_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
      }
      SolveSome(formatters_[t]);
      bool last;
      {
        const std::lock_guard lock(mutex_);
        last = --busy_ == 0;
      }
      if (last) done_.notify_one();
    }
  }

  std::vector<Formatter>& formatters_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable handed_, done_;
  // What is being solved; set under the mutex before a round starts, read by
  // the workers only during it.
  Slot* slots_ = nullptr;
  const std::vector<std::size_t>* which_ = nullptr;
  std::atomic<std::size_t> taken_ = 0;
  std::size_t busy_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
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
  // One formatter a worker, and the reading thread's.
  std::vector<Formatter> formatters(threads > 1 ? threads + 1 : 1, Formatter(table, solve));
  // Two blocks: while the workers solve one, this thread reads the next.
  std::vector<Slot> blocks[2] = {std::vector<Slot>(kBlockRows), std::vector<Slot>(kBlockRows)};
  std::vector<std::size_t> pending;
  std::optional<Pool> pool;  // started by the first block worth handing out
  std::vector<Slot>* solving = nullptr;
  std::size_t solvingCount = 0;
  bool bad = false;
  bool first = true;
  const std::size_t want = table.inputKeys.size();

  // Sets the block's first `count` slots solving. A small block is solved
  // here and then: handing it out costs more than it saves.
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
    if (!pool) pool.emplace(formatters);
    pool->Hand(block.data(), pending);
  };
  // Writes a solved block's rows and messages in order.
  const auto write = [&](std::vector<Slot>& block, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      Slot& slot = block[i];
      if (!slot.message.empty()) {
        err << slot.message << '\n';
        bad = true;
      }
      if (!slot.row.empty()) writer.Rows(slot.row);
      Shrink(slot.message);
      Shrink(slot.row);
      Shrink(slot.fields);
    }
  };
  // Waits for the block being solved, starts the one just read, and writes
  // the solved one while the new one is solving.
  const auto next = [&](std::vector<Slot>& read, std::size_t count) {
    if (pool) pool->Finish();
    std::vector<Slot>* const solved = solving;
    const std::size_t solvedCount = solvingCount;
    start(read, count);
    if (solved) write(*solved, solvedCount);
  };

  std::vector<Slot>* filling = &blocks[0];
  std::size_t filled = 0, bytes = 0;
  while (reader.Next()) {
    if (filled == kBlockRows || bytes >= kBlockBytes) {
      next(*filling, filled);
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
  next(*filling, filled);
  if (pool) pool->Finish();
  write(*solving, solvingCount);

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
