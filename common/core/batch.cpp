#include "common/core/batch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/core/csv.h"
#include "common/core/numbers.h"

namespace resmat::batch {
namespace {

std::string WrongFieldCount(std::size_t want, std::size_t count) {
  return "esperados " + std::to_string(want) + " campos, há " + std::to_string(count) + ".";
}

std::string NotANumber(std::string_view text) {
  std::string message(1, '\'');
  message.append(text).append("' não é um número válido.");
  return message;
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

}  // namespace

bool TakeAsShown(std::vector<std::string>& args) {
  const auto at = std::find(args.begin() + (args.empty() ? 0 : 1), args.end(), "--as-shown");
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

int Run(const Table& table, const Solver& solve, std::istream& in, std::ostream& out,
        std::ostream& err) {
  csv::ReaderOptions options;
  options.detectHeader = table.numeric;
  csv::Reader reader(in, options);
  csv::Writer writer(out);
  for (const std::string& key : table.inputKeys) writer.Text(key);
  for (const std::string& key : table.resultKeys) writer.Text(key);
  writer.EndRow();

  bool bad = false;
  bool first = true;
  ResultTexts results;
  std::string row;
  const std::size_t want = table.inputKeys.size();
  while (reader.Next()) {
    const std::size_t line = reader.Line();
    const auto fields = reader.Fields();
    const bool firstRow = std::exchange(first, false);
    if (!reader.Fault().empty()) {
      err << csv::LineMessage(line, reader.Fault()) << '\n';
      bad = true;
      continue;
    }
    // Texts have no header of their own kind: the keys written as the output's.
    if (!table.numeric && firstRow &&
        std::equal(fields.begin(), fields.end(), table.inputKeys.begin(), table.inputKeys.end()))
      continue;
    if (fields.size() != want) {
      err << csv::LineMessage(line, WrongFieldCount(want, fields.size())) << '\n';
      bad = true;
      continue;
    }
    if (table.numeric) {
      std::size_t i = 0;
      while (i < want && csv::ParseNumber(fields[i])) ++i;
      if (i < want) {
        err << csv::CellMessage(line, table.inputKeys[i], NotANumber(fields[i])) << '\n';
        bad = true;
        continue;
      }
    }
    results.clear();
    const std::string fault = solve(fields, results);
    if (!fault.empty()) {
      err << csv::LineMessage(line, fault) << '\n';
      bad = true;
      continue;
    }
    row.clear();
    for (const std::string_view field : fields) {
      csv::AppendText(row, field);
      row += ',';
    }
    // The results come in the header's order; a cursor finds each in one pass.
    auto next = results.begin();
    for (const std::string& key : table.resultKeys) {
      const auto found =
          std::find_if(next, results.end(), [&](const ResultText& r) { return r.key == key; });
      if (found != results.end()) {
        if (table.asShown)
          AppendShown(row, found->text);
        else if (!std::isnan(found->value))
          csv::AppendNumber(row, found->value);
        next = found + 1;
      }
      row += ',';
    }
    row.back() = '\n';
    writer.Rows(row);
  }
  int status = bad ? kExitFault : 0;
  if (reader.ReadFailed()) {
    err << "Erro ao ler a entrada: as linhas seguintes não foram lidas.\n";
    status = kExitFault;
  }
  if (!writer.Flush()) {
    err << "Não foi possível escrever a saída.\n";
    status = kExitFault;
  }
  return status;
}

}  // namespace resmat::batch
