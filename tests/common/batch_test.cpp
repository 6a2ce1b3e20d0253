// The batch driver on its own: cases in, CSV rows out, bad lines named.
#include "common/core/batch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/core/csv.h"
#include "common/core/language.h"
#include "common/core/numbers.h"

namespace resmat::batch {
namespace {

// Two inputs a and b; the results are their sum (shown with three decimals)
// and their quotient, which faults for b = 0, and a key reached only when
// a > 0.
// Texts are made only when the driver asks for them, and it asks only for
// --as-shown: a row of numbers never holds a text.
void Solve(std::span<const std::string_view> fields, const Detail& detail, Calculation& out) {
  const double a = *csv::ParseNumber(fields[0]), b = *csv::ParseNumber(fields[1]);
  if (b == 0) return out.Stop("Divisão por zero.");
  const auto text = [&](double v) { return detail.texts ? FormatFloat("0.000", v) : "no text"; };
  out.results.push_back({"sum", text(a + b), a + b});
  out.results.push_back({"ignored", "x", 1});
  if (a > 0) out.results.push_back({"ratio", text(a / b), a / b});
  EXPECT_FALSE(detail.working);
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome RunTable(const std::string& input, bool asShown = false) {
  Table table{{"a", "b"}, {"sum", "ratio"}, true, asShown};
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = batch::Run(table, Solve, in, out, err);
  return {status, out.str(), err.str()};
}

struct Case {
  const char* name;
  std::string input;
  int status;
  std::string out, err;
};

class Driver : public ::testing::TestWithParam<Case> {};

TEST_P(Driver, WritesGoodRowsInOrder) {
  SetDecimalSeparator('.');
  const Case& c = GetParam();
  const Outcome run = RunTable(c.input);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Driver,
    ::testing::Values(
        Case{"empty", "", 0, "a,b,sum,ratio\n", ""},
        Case{"header_only", "a;b\n", 0, "a,b,sum,ratio\n", ""},
        Case{"header_commas", "a,b\n1,3\n", 0, "a,b,sum,ratio\n1,3,4,0.3333333333333333\n", ""},
        Case{"no_header_semicolons", "1;3\r\n0.5;2\r\n", 0,
             "a,b,sum,ratio\n1,3,4,0.3333333333333333\n0.5,2,2.5,0.25\n", ""},
        Case{"tabs_and_blanks", " 1e1\t 2 \n\n+4\t-1", 0, "a,b,sum,ratio\n1e1,2,12,5\n+4,-1,3,-4\n",
             ""},
        // A key the case did not reach is an empty field.
        Case{"missing_key_empty", "-1,4\n", 0, "a,b,sum,ratio\n-1,4,3,\n", ""},
        Case{"bad_lines_in_the_middle", "a,b\n1,1\n1,x\n1\n2,0\n\"1,2\n3,1\n1,2,3\n2,2\n", 1,
             "a,b,sum,ratio\n1,1,2,1\n3,1,4,3\n2,2,4,1\n",
             "Linha 3, coluna b: 'x' não é um número válido.\n"
             "Linha 4: esperados 2 campos, há 1.\n"
             "Linha 5: Divisão por zero.\n"
             "Linha 6: aspas sem fechamento.\n"
             "Linha 8: esperados 2 campos, há 3.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Driver, AsShownWritesTheTextsWithAPointWhateverTheSettings) {
  SetDecimalSeparator(',');
  const Outcome run = RunTable("1;3\n", true);
  SetDecimalSeparator('.');
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "a,b,sum,ratio\n1,3,4.000,0.333\n");
}

// Texts (file names) have no header of numbers: a first line of the input
// keys is the header, any other first line a case.
TEST(Driver, TextFieldsTakeTheKeysAsHeader) {
  Table table{{"file"}, {"size"}, false, false};
  const Solver solve = [](std::span<const std::string_view> fields, const Detail&,
                          Calculation& out) {
    if (fields[0] == "missing") return out.Stop("Arquivo não encontrado: missing");
    out.results.push_back({"size", "", static_cast<double>(fields[0].size())});
  };
  for (const auto& [input, expected] : std::vector<std::pair<std::string, std::string>>{
           {"file\nab\n", "file,size\nab,2\n"},
           {"abc\nmissing\n\"a, b\"\n", "file,size\nabc,3\n\"a, b\",4\n"}}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = batch::Run(table, solve, in, out, err);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(status, input.find("missing") != std::string::npos ? 1 : 0);
  }
}

// The driver's own words in English; the solver's message (here a fixed
// text) is put after the line as it comes.
TEST(Driver, NamesBadLinesInTheUsersLanguage) {
  SetDecimalSeparator('.');
  SetLanguage(Language::English);
  std::string manyFields = "1";
  for (int i = 0; i < 300; ++i) manyFields += ",1";
  const Outcome run = RunTable("a,b\n1,x\n1\n\"1,2\n\"1\"x,2\n" + manyFields + "\n2,0\n3,1\n");
  SetLanguage(Language::Portuguese);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "a,b,sum,ratio\n3,1,4,3\n");
  EXPECT_EQ(run.err,
            "Line 2, column b: 'x' is not a valid number.\n"
            "Line 3: expected 2 fields, found 1.\n"
            "Line 4: a quote that is not closed.\n"
            "Line 5: text after a quoted field.\n"
            "Line 6: more than 256 fields.\n"
            "Line 7: Divisão por zero.\n");
}

}  // namespace
}  // namespace resmat::batch

namespace resmat::batch {
namespace {

// Blocks solved on several threads still come out in line order, the
// messages of bad lines among them.
TEST(Driver, ParallelBlocksKeepLineOrder) {
  SetDecimalSeparator('.');
  Table table{{"a", "b"}, {"sum", "ratio"}, true, false, true};
  std::string input, expectedOut = "a,b,sum,ratio\n", expectedErr;
  for (int i = 1; i <= 7000; ++i) {
    if (i % 7 == 0) {
      input += std::to_string(i) + ",0\n";
      expectedErr += "Linha " + std::to_string(i) + ": Divisão por zero.\n";
    } else if (i % 11 == 0) {
      input += "x,1\n";
      expectedErr += "Linha " + std::to_string(i) + ", coluna a: 'x' não é um número válido.\n";
    } else {
      input += std::to_string(i) + ",2\n";
      std::string row = std::to_string(i) + ",2,";
      csv::AppendNumber(row, i + 2.0);
      row += ',';
      csv::AppendNumber(row, i / 2.0);
      expectedOut += row + "\n";
    }
  }
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(batch::Run(table, Solve, in, out, err), 1);
  EXPECT_EQ(out.str(), expectedOut);
  EXPECT_EQ(err.str(), expectedErr);
}

}  // namespace
}  // namespace resmat::batch

namespace resmat::batch {
namespace {

// With faultingRows a faulting case keeps its row, with what it reached and
// its other fields empty, beside its message; bad lines still have none.
TEST(Driver, FaultingRowsKeepWhatTheCaseReached) {
  SetDecimalSeparator('.');
  Table table{{"a", "b"}, {"sum", "ratio"}, true, false};
  table.faultingRows = true;
  const Solver solve = [](std::span<const std::string_view> fields, const Detail&,
                          Calculation& out) {
    const double a = *csv::ParseNumber(fields[0]), b = *csv::ParseNumber(fields[1]);
    out.results.push_back({"sum", "", a + b});
    if (b == 0) return out.Stop("Divisão por zero.");
    out.results.push_back({"ratio", "", a / b});
  };
  std::istringstream in("1,2\n3,0\n1\n4,4\n");
  std::ostringstream out, err;
  EXPECT_EQ(batch::Run(table, solve, in, out, err), 1);
  EXPECT_EQ(out.str(), "a,b,sum,ratio\n1,2,3,0.5\n3,0,3,\n4,4,8,1\n");
  EXPECT_EQ(err.str(), "Linha 2: Divisão por zero.\nLinha 3: esperados 2 campos, há 1.\n");
}

}  // namespace
}  // namespace resmat::batch
