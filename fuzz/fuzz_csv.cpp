// Any bytes as a batch input: the reader names lines in increasing order,
// never returns both fields and a fault, holds no more than its limits, and
// every row it returns, written by the writer, reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace resmat::csv;
  const ReaderOptions options{.detectHeader = true, .maxLineLength = 64, .maxFields = 6};
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Reader reader(in, options);
  std::vector<std::vector<std::string>> rows;
  std::size_t lastLine = 0;
  while (reader.Next()) {
    if (reader.Line() <= lastLine) std::abort();
    lastLine = reader.Line();
    if (!reader.Fault().empty()) {
      if (!reader.Fields().empty()) std::abort();
      continue;
    }
    if (reader.Fields().empty() || reader.Fields().size() > options.maxFields) std::abort();
    std::vector<std::string> row;
    for (const std::string_view field : reader.Fields()) {
      if (field.size() > options.maxLineLength) std::abort();
      if (const auto value = ParseNumber(field); value && !std::isfinite(*value)) std::abort();
      row.emplace_back(field);
    }
    // A row of one empty field would be written as a blank line.
    if (row.size() == 1 && row[0].empty()) continue;
    rows.push_back(std::move(row));
  }

  std::ostringstream out;
  {
    Writer writer(out);
    for (const auto& row : rows) {
      for (const auto& field : row) writer.Text(field);
      writer.EndRow();
    }
    if (!writer.Flush()) std::abort();
  }
  std::istringstream back(out.str());
  Reader again(back, {.detectHeader = false, .maxLineLength = std::size_t{1} << 20});
  std::size_t i = 0;
  while (again.Next()) {
    if (i >= rows.size() || !again.Fault().empty()) std::abort();
    if (again.Fields().size() != rows[i].size()) std::abort();
    for (std::size_t k = 0; k < rows[i].size(); ++k)
      if (again.Fields()[k] != rows[i][k]) std::abort();
    ++i;
  }
  if (i != rows.size()) std::abort();
  return 0;
}
