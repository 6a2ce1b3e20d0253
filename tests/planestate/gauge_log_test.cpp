// The gauge-log reduction over many blocks of rows: whatever the number of
// workers, the rows and the messages come out in the order of the log.
#include "planestate/core/gauge_log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <sstream>

#include "common/core/csv.h"
#include "common/core/faults.h"

// Every allocation of this test program is counted, to show that a longer
// log makes no more of them.
namespace {
std::atomic<std::size_t> gAllocations{0};
}  // namespace

// Every form that pairs with another is replaced, so that what one allocates
// another frees (the sanitizer checks the pairs).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace planestate {
namespace {

struct Reduced {
  int status;
  std::string out, err;
};

Reduced Reduce(const std::string& log, unsigned threads) {
  const GaugeRosette rosette(0, 60, 120, StrainUnit::Microstrain);
  std::istringstream in(log);
  std::ostringstream out, err;
  const int status = ReduceGaugeLog(rosette, 70000, 0.33, in, out, err, threads);
  return {status, out.str(), err.str()};
}

// A long log with bad rows of every kind scattered through it; the time
// column carries the line number, so the order of the rows is checked too.
TEST(GaugeLog, RowsAndMessagesInTheLogsOrderWithAnyNumberOfWorkers) {
  std::mt19937 random(9);
  std::uniform_real_distribution<double> reading(-3000, 3000);
  std::string log = "t;ea;eb;ec\n";
  std::vector<std::size_t> goodLines;
  std::string expectedErr;
  char text[160];
  for (std::size_t line = 2; line <= 25000; ++line) {
    const unsigned kind = random() % 200;
    if (kind == 0) {
      log += "\n";  // blank: neither a row nor a message
      continue;
    }
    if (kind == 1) {
      std::snprintf(text, sizeof text, "%zu;1;2\n", line);
      expectedErr += resmat::csv::LineMessage(line, "esperados 4 campos (t, ea, eb, ec), há 3.\n");
    } else if (kind == 2) {
      std::snprintf(text, sizeof text, "%zu;1;abc;2\n", line);
      expectedErr += resmat::csv::CellMessage(line, "eb", "'abc' não é um número válido.\n");
    } else if (kind == 3) {
      std::snprintf(text, sizeof text, "%zu;1e308;-1e308;1e308\n", line);
      // The row's readings and the result that overflowed are named.
      expectedErr += resmat::csv::LineMessage(
          line,
          "Não foi possível calcular as deformações a partir de ea = 1e+308, eb = -1e+308, "
          "ec = 1e+308: o resultado excede o maior número representável.\n");
    } else {
      std::snprintf(text, sizeof text, "%zu;%.3f;%.3f;%.3f\n", line, reading(random),
                    reading(random), reading(random));
      goodLines.push_back(line);
    }
    log += text;
  }

  const Reduced one = Reduce(log, 1);
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(one.err, expectedErr);
  std::istringstream out(one.out);
  resmat::csv::Reader rows(out);
  std::size_t i = 0;
  while (rows.Next()) {
    ASSERT_LT(i, goodLines.size());
    ASSERT_EQ(rows.Fields().size(), 19u);
    EXPECT_EQ(rows.Fields()[0], std::to_string(goodLines[i]));
    ++i;
  }
  EXPECT_EQ(i, goodLines.size());
  EXPECT_EQ(rows.Header().front(), "t");

  for (const unsigned threads : {2u, 5u}) {
    const Reduced many = Reduce(log, threads);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out) << threads << " workers";
    EXPECT_EQ(many.err, one.err) << threads << " workers";
  }
}

// A log of nothing but bad rows is named line by line, with only the header
// written.
TEST(GaugeLog, OnlyBadRows) {
  std::string log;
  std::string expectedErr;
  for (std::size_t line = 1; line <= 5000; ++line) {
    log += "x,1,2\n";
    expectedErr += resmat::csv::CellMessage(line, "ea", "'x' não é um número válido.\n");
  }
  const Reduced reduced = Reduce(log, 0);
  EXPECT_EQ(reduced.status, 1);
  EXPECT_EQ(reduced.err, expectedErr);
  EXPECT_EQ(reduced.out.find('\n'), reduced.out.size() - 1) << "the header alone";
}

// Discards what it is given, allocating nothing.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int overflow(int c) override { return c; }
};

// Buffers are kept from block to block: ten times the rows, the same
// allocations, give or take a buffer grown once more.
TEST(GaugeLog, NoAllocationPerRow) {
  const auto allocationsFor = [](int rows) {
    std::string log = "t,ea,eb,ec\n";
    char text[96];
    for (int i = 0; i < rows; ++i) {
      std::snprintf(text, sizeof text, "%d,%d.5,-%d.25,%d\n", i, i % 977, i % 613, i % 89);
      log += text;
    }
    std::istringstream in(log);
    NullBuffer discard;
    std::ostream out(&discard), err(&discard);
    const GaugeRosette rosette(0, 45, 90, StrainUnit::Microstrain);
    const std::size_t before = gAllocations.load();
    EXPECT_EQ(ReduceGaugeLog(rosette, 200000, 0.3, in, out, err, 2), 0);
    return gAllocations.load() - before;
  };
  const std::size_t some = allocationsFor(20000), many = allocationsFor(200000);
  EXPECT_LE(many, some + 16) << some << " allocations for 20000 rows";
}

TEST(GaugeLog, AFailingInputIsAFaultAfterTheRowsRead) {
  std::istringstream in("1e-4,2e-4,3e-4\n");
  in.setstate(std::ios::badbit);
  std::ostringstream out, err;
  const GaugeRosette rosette(0, 45, 90);
  EXPECT_EQ(ReduceGaugeLog(rosette, 200000, 0.3, in, out, err), 1);
  EXPECT_EQ(err.str(), "Erro ao ler a entrada: as linhas seguintes não foram lidas.\n");
}

}  // namespace
}  // namespace planestate
