#include "thinwall/core/section_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/core/faults.h"
#include "common/core/numbers.h"

namespace thinwall {

using resmat::FileFault;
using resmat::IntToStr;

namespace {

// The first kMaxLineChars characters of a line, counting a UTF-8 sequence
// as one character so that a cut never splits one.
std::string KeepFirstChars(std::string_view line) {
  std::size_t chars = 0, i = 0;
  while (i < line.size()) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool continuation = (byte & 0xC0) == 0x80;
    if (!continuation) {
      if (chars == kMaxLineChars) break;
      ++chars;
    }
    ++i;
  }
  return std::string(line.substr(0, i));
}

// Lines end at LF, with or without a CR before it; the last line may lack
// its LF. Reading past the end gives empty texts.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : rest_(content) {}
  std::string Next() {
    if (rest_.empty()) return {};
    const std::size_t lf = rest_.find('\n');
    std::string_view line = rest_.substr(0, lf);
    rest_ = lf == std::string_view::npos ? std::string_view{} : rest_.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return KeepFirstChars(line);
  }

 private:
  std::string_view rest_;
};

std::string FileLine(long long line) { return "Linha " + IntToStr(line); }

bool LooksBinary(std::string_view content) {
  for (char ch : content) {
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte < 0x20 && ch != '\n' && ch != '\r' && ch != '\t') || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

SectionFile ParseSectionFile(std::string_view content) {
  if (LooksBinary(content))
    throw FileFault(
        "O arquivo não é um arquivo de texto de seção (contém caracteres de controle).");
  LineReader lines(content);
  SectionFile file;
  file.countText = lines.Next();
  const int count = resmat::ReadInteger(FileLine(1), file.countText);
  if (count < 0 || count > kMaxSegments)
    throw resmat::InputFault("O número de trechos do arquivo (" + IntToStr(count) +
                             ") deve estar entre 0 e " + IntToStr(kMaxSegments) + ".");
  file.rows.assign(static_cast<std::size_t>(count), SegmentRow{});
  for (std::size_t column = 0; column < 12; ++column)
    for (SegmentRow& row : file.rows) row.cells[column] = lines.Next();
  file.loads.vy = lines.Next();
  file.loads.coordY = lines.Next();
  file.loads.vx = lines.Next();
  file.loads.coordX = lines.Next();
  return file;
}

SectionFile ReadSectionFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (path.empty() || status.type() == fs::file_type::not_found)
    throw FileFault(resmat::FileNotFound(path));
  if (status.type() == fs::file_type::directory)
    throw FileFault("\"" + path + "\" é uma pasta, não um arquivo.");
  if (ec) throw FileFault("Não foi possível ler o arquivo \"" + path + "\".");
  if (status.type() != fs::file_type::regular)
    throw FileFault("\"" + path + "\" não é um arquivo comum.");

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == EACCES) throw FileFault("Sem permissão para ler o arquivo \"" + path + "\".");
    throw FileFault("Não foi possível abrir o arquivo \"" + path + "\".");
  }
  // Read one byte beyond the limit to tell a file of exactly the limit from a
  // larger one, without trusting a size that may change while we read.
  std::string content(kMaxFileBytes + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.bad()) throw FileFault("Não foi possível ler o arquivo \"" + path + "\".");
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() > kMaxFileBytes)
    throw FileFault("O arquivo \"" + path + "\" é grande demais para uma seção (mais de " +
                    IntToStr(kMaxFileBytes / 1024) + " KiB).");
  return ParseSectionFile(content);
}

InputPlaces FilePlaces(int count) {
  const long long n = count;
  // Line 1 is the count; column c of row j follows at 2 + c·n + (j − 1), the
  // loads after the last column.
  return {[n](int row, int column) { return FileLine(2 + column * n + row - 1); },
          {FileLine(12 * n + 2), FileLine(12 * n + 3), FileLine(12 * n + 4), FileLine(12 * n + 5)}};
}

std::string FormatSectionFile(const SectionFile& file) {
  std::string text = file.countText + '\n';
  for (std::size_t column = 0; column < 12; ++column)
    for (const SegmentRow& row : file.rows) text += row.cells[column] + '\n';
  for (const std::string* load :
       {&file.loads.vy, &file.loads.coordY, &file.loads.vx, &file.loads.coordX})
    text += *load + '\n';
  return text;
}

}  // namespace thinwall
