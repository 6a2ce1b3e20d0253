#include "planestate/core/gauge_log.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "common/core/catalogue.h"
#include "common/core/csv.h"
#include "common/core/faults.h"
#include "common/core/headless.h"
#include "common/core/numbers.h"
#include "planestate/core/calculation.h"
#include "planestate/core/command_line.h"
#include "planestate/core/limits.h"

namespace planestate {
namespace {

constexpr const char* kReadingKeys[] = {"ea", "eb", "ec"};
constexpr const char* kTimeKey = "t";

// How many fields a row has: three readings, or a time and three readings.
enum class Layout { Unknown, Readings, Timed };

std::size_t FieldsOf(Layout layout) { return layout == Layout::Timed ? 4 : 3; }

std::string WrongFieldCount(Layout layout, std::size_t count) {
  const char* what = layout == Layout::Timed      ? "esperados 4 campos (t, ea, eb, ec), há %1."
                     : layout == Layout::Readings ? "esperados 3 campos (ea, eb, ec), há %1."
                                                  : "esperados 3 campos (ea, eb, ec) ou 4 "
                                                    "(t, ea, eb, ec), há %1.";
  return resmat::Translate(what, {std::to_string(count)});
}

std::string NotANumber(std::string_view text) {
  return resmat::Translate("'%1' não é um número válido.", {text});
}

void WriteHeader(resmat::csv::Writer& writer, Layout layout) {
  if (layout == Layout::Timed) writer.Text(kTimeKey);
  for (const char* key : kReadingKeys) writer.Text(key);
  for (const char* key : kGaugeLogKeys) writer.Text(key);
  writer.EndRow();
}

// A reading waiting for the solver: its line, its values, and where its
// inputs (as CSV, each followed by a comma) end in the block's echoes.
struct Reading {
  std::size_t line;
  double values[3];
  std::size_t echoEnd;
};

struct Message {
  std::size_t line;
  std::string text;
};

// Rows travel in blocks: read and checked on the calling thread, solved and
// formatted on a worker, written back on the calling thread in order. Every
// buffer is kept from block to block, so a long log allocates nothing more.
struct Block {
  std::vector<Reading> readings;
  std::string echoes;
  std::vector<Message> skipped;  // named while reading
  std::vector<Message> refused;  // faults of the solver
  std::string out;
  std::size_t skippedBytes = 0;  // the texts of `skipped`
  bool done = false;

  void Clear() {
    readings.clear();
    echoes.clear();
    skipped.clear();
    skippedBytes = 0;
    refused.clear();
    out.clear();
    done = false;
  }
  bool Empty() const { return readings.empty() && skipped.empty(); }
  // Rows of any kind count, and so do the bytes they hold: a log of bad rows,
  // or of rows with long times, stays as flat as any other.
  bool Full() const {
    return readings.size() + skipped.size() == kBlockRows ||
           echoes.size() + skippedBytes >= kBlockBytes;
  }

  static constexpr std::size_t kBlockRows = 1024, kBlockBytes = std::size_t{1} << 20;
};

class Pipeline {
 public:
  Pipeline(const GaugeRosette& rosette, double e, double nu, unsigned threads)
      : rosette_(rosette), e_(e), nu_(nu) {
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    blocks_.resize(2 * threads + 2);
    for (Block& b : blocks_) b.readings.reserve(Block::kBlockRows);
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
  }

  ~Pipeline() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  // The block to fill; the one it held before is written out first.
  Block& Current(resmat::csv::Writer& writer, std::ostream& err, bool& skipped) {
    if (filled_ - written_ == blocks_.size()) WriteNext(writer, err, skipped);
    return blocks_[filled_ % blocks_.size()];
  }

  void Submit() {
    {
      const std::lock_guard lock(mutex_);
      ++filled_;
    }
    work_.notify_one();
  }

  void WriteAll(resmat::csv::Writer& writer, std::ostream& err, bool& skipped) {
    while (written_ < filled_) WriteNext(writer, err, skipped);
  }

 private:
  void WriteNext(resmat::csv::Writer& writer, std::ostream& err, bool& skipped) {
    Block& b = blocks_[written_ % blocks_.size()];
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return b.done; });
    }
    // The two kinds of messages, each in line order, merged.
    auto s = b.skipped.begin();
    auto r = b.refused.begin();
    while (s != b.skipped.end() || r != b.refused.end()) {
      const bool takeSkipped = r == b.refused.end() || (s != b.skipped.end() && s->line < r->line);
      err << (takeSkipped ? s++ : r++)->text << '\n';
      skipped = true;
    }
    writer.Rows(b.out);
    b.Clear();
    ++written_;
  }

  void Work() {
    for (;;) {
      Block* b = nullptr;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stop_ || claimed_ < filled_; });
        if (claimed_ == filled_) return;
        b = &blocks_[claimed_++ % blocks_.size()];
      }
      Solve(*b);
      {
        const std::lock_guard lock(mutex_);
        b->done = true;
      }
      done_.notify_all();
    }
  }

  void Solve(Block& b) const {
    GaugeResult r;
    std::size_t echoBegin = 0;
    for (const Reading& reading : b.readings) {
      const std::size_t echoEnd = reading.echoEnd;
      int done = kGaugeNothing;
      try {
        rosette_.Solve(reading.values[0], reading.values[1], reading.values[2], e_, nu_, r, &done);
      } catch (const resmat::MathFault& fault) {
        b.refused.push_back(
            {reading.line, resmat::csv::LineMessage(reading.line, Refusal(reading, done, fault))});
        echoBegin = echoEnd;
        continue;
      } catch (const resmat::Fault& fault) {
        b.refused.push_back({reading.line, resmat::csv::LineMessage(reading.line, fault.what())});
        echoBegin = echoEnd;
        continue;
      }
      // The inputs as typed, then the results, in room made once a row.
      const double values[] = {r.epsx,   r.epsz,    r.gamaxz,   r.eps1,   r.eps2,
                               r.tetap,  r.gamamax, r.sigmax,   r.sigmaz, r.tauxz,
                               r.sigma1, r.sigma2,  r.vonmises, r.tresca, r.tauabs};
      const std::size_t at = b.out.size(), echo = echoEnd - echoBegin;
      b.out.resize(at + echo + std::size(values) * (resmat::csv::kNumberRoom + 1));
      char* p = b.out.data() + at;
      std::memcpy(p, b.echoes.data() + echoBegin, echo);
      p += echo;
      for (const double v : values) {
        p = resmat::csv::PutNumber(p, v);
        *p++ = ',';
      }
      p[-1] = '\n';
      b.out.resize(static_cast<std::size_t>(p - b.out.data()));
      echoBegin = echoEnd;
    }
  }

  // Which results of a row could not be computed, and from what: its
  // readings, and the constants for the stresses.
  std::string Refusal(const Reading& reading, int done, const resmat::MathFault& fault) const {
    std::vector<NamedValue> inputs;
    for (std::size_t i = 0; i < 3; ++i)
      inputs.push_back({kReadingKeys[i], NumberText(reading.values[i])});
    if (done >= kGaugeStrains) {
      inputs.push_back({resmat::Translate(kModulusCaption), NumberText(e_)});
      inputs.push_back({resmat::Translate(kPoissonCaption), NumberText(nu_)});
    }
    const char* what = done < kGaugeStrains    ? "as deformações"
                       : done < kGaugeStresses ? "as tensões"
                                               : "as tensões equivalentes";
    return ArithmeticFaultMessage(what, inputs, fault);
  }

  const GaugeRosette& rosette_;
  const double e_, nu_;
  std::vector<Block> blocks_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable work_, done_;
  // Blocks counted from the start: handed to the workers, taken by one, and
  // written out. Only the calling thread changes filled_ and written_.
  std::size_t filled_ = 0, claimed_ = 0, written_ = 0;
  bool stop_ = false;
};

}  // namespace

int ReduceGaugeLog(const GaugeRosette& rosette, double e, double nu, std::istream& in,
                   std::ostream& out, std::ostream& err, unsigned threads) {
  using resmat::csv::LineMessage;
  resmat::csv::Reader reader(in);
  resmat::csv::Writer writer(out);
  Layout layout = Layout::Unknown;
  bool headerWritten = false;
  bool skipped = false;
  const auto fix = [&](Layout chosen) {
    layout = chosen;
    WriteHeader(writer, layout);
    headerWritten = true;
  };
  Pipeline pipeline(rosette, e, nu, threads);
  Block* block = &pipeline.Current(writer, err, skipped);
  const auto skip = [&](std::string message) {
    block->skippedBytes += message.size();
    block->skipped.push_back({reader.Line(), std::move(message)});
  };
  bool more = reader.Next();
  // A header of three or four names tells whether there is a time column.
  if (const std::size_t n = reader.Header().size(); n == 3 || n == 4)
    fix(n == 4 ? Layout::Timed : Layout::Readings);
  for (; more; more = reader.Next()) {
    if (block->Full()) {
      pipeline.Submit();
      block = &pipeline.Current(writer, err, skipped);
    }
    const std::size_t line = reader.Line();
    if (!reader.Fault().empty()) {
      skip(LineMessage(line, reader.Fault()));
      continue;
    }
    const auto fields = reader.Fields();
    // Else the first row of three or four fields tells.
    if (layout == Layout::Unknown && (fields.size() == 3 || fields.size() == 4))
      fix(fields.size() == 4 ? Layout::Timed : Layout::Readings);
    if (layout == Layout::Unknown || fields.size() != FieldsOf(layout)) {
      skip(LineMessage(line, WrongFieldCount(layout, fields.size())));
      continue;
    }
    const std::size_t first = layout == Layout::Timed ? 1 : 0;
    Reading reading{line, {}, 0};
    bool numbers = true;
    for (std::size_t i = 0; i < 3 && numbers; ++i) {
      const std::string_view field = fields[first + i];
      const auto value = resmat::csv::ParseNumber(field);
      if (!value) {
        skip(resmat::csv::CellMessage(line, kReadingKeys[i], NotANumber(field)));
        numbers = false;
      } else {
        reading.values[i] = *value;
      }
    }
    if (!numbers) continue;
    for (const std::string_view field : fields) {
      resmat::csv::AppendText(block->echoes, field);
      block->echoes += ',';
    }
    reading.echoEnd = block->echoes.size();
    block->readings.push_back(reading);
  }
  if (!block->Empty()) pipeline.Submit();
  // An empty log still gets its header, before any row.
  if (!headerWritten) WriteHeader(writer, Layout::Readings);
  pipeline.WriteAll(writer, err, skipped);

  int status = skipped ? resmat::kExitFault : 0;
  if (reader.ReadFailed()) {
    err << resmat::Translate("Erro ao ler a entrada: as linhas seguintes não foram lidas.") << '\n';
    status = resmat::kExitFault;
  }
  if (!writer.Flush()) {
    err << resmat::Translate("Não foi possível escrever a saída.") << '\n';
    status = resmat::kExitFault;
  }
  return status;
}

int RunGaugeLog(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const resmat::arguments::Reading reading = resmat::arguments::Read(args, CommandLineGrammar());
  if (reading.help) {
    out << resmat::Translate(kUsage);
    return 0;
  }
  if (!reading.problem.empty() || reading.action != kGaugeLogAction)
    return resmat::arguments::Refuse(
        err,
        !reading.problem.empty() ? reading.problem : resmat::arguments::MissingAction({"--gauges"}),
        resmat::Translate(kUsage));
  const bool micro = reading.Has("--micro");
  const std::vector<std::string>& values = reading.values;
  try {
    // Named by the gauge calculator's boxes, as `--gaugecalc` names them.
    const std::vector<InputBox>& boxes = Inputs(Calculator::Gauges);
    const auto read = [&](std::size_t box, const std::string& text) {
      return resmat::ReadNumber(resmat::Translate(boxes[box].caption), text);
    };
    const GaugeRosette rosette(read(0, values[0]), read(1, values[1]), read(2, values[2]),
                               micro ? StrainUnit::Microstrain : StrainUnit::Strain);
    const double e = read(6, values[3]);
    const double nu = read(7, values[4]);
    // Constants that fail for any readings (E ≤ 0, ν out of range) are told
    // once, not once a row.
    CheckMaterial(e, nu);
    return ReduceGaugeLog(rosette, e, nu, in, out, err);
  } catch (const resmat::Fault& fault) {
    err << fault.what() << '\n';
    return resmat::kExitFault;
  }
}

}  // namespace planestate
