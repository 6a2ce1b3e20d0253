#include "thinwall/core/section_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_table.h"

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

// Characters as a line's cut counts them: a UTF-8 sequence is one.
std::size_t CharCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  }));
}

std::string FileLine(long long line) {
  return resmat::Translate("Linha %1 do arquivo", {IntToStr(line)});
}

// Lines as the reader counts them: a last line without its LF is one.
long long LineCount(std::string_view content) {
  const auto breaks = static_cast<long long>(std::count(content.begin(), content.end(), '\n'));
  return breaks + (!content.empty() && content.back() != '\n' ? 1 : 0);
}

// What a line of a file of `count` segments holds, as "falta …" names it.
std::string ItemOfLine(long long line, long long count) {
  if (line == 1) return resmat::Translate("o número de trechos");
  const long long table = 12 * count;
  if (line - 2 < table) {
    const long long column = (line - 2) / count, segment = (line - 2) % count + 1;
    if (column == 0) return resmat::Translate("o número do trecho %1", {IntToStr(segment)});
    return resmat::Translate(
        "o %1 do trecho %2",
        {resmat::Translate(kSegmentCaptions[static_cast<std::size_t>(column)].c_str()),
         IntToStr(segment)});
  }
  static const char* const kLoads[] = {"o Vy", "a Coord. Y", "o Vx", "a Coord. X"};
  return resmat::Translate(kLoads[std::min<long long>(line - 2 - table, 3)]);
}

// Columns of the table that hold numbers with decimals (Xi, Yi, Xf, Yf, Xo,
// Yo, e).
bool IsDecimalColumn(std::size_t column) {
  return (column >= 3 && column <= 6) || column == 8 || column == 9 || column == 11;
}

// A number written on a system with the other decimal separator, in the
// user's: a file saved on a Portuguese system opens anywhere, and the
// reverse. Each number has its line to itself, so a lone point or comma can
// only be the decimal separator. Texts that would not read either way stay as
// they are, so that their message quotes the file.
std::string InUserSeparator(std::string text) {
  const char own = resmat::DecimalSeparator(), other = own == ',' ? '.' : ',';
  const std::size_t at = text.find(other);
  if (at == std::string::npos || text.find(other, at + 1) != std::string::npos ||
      text.find(own) != std::string::npos)
    return text;
  std::string local = text;
  local[at] = own;
  try {
    resmat::StrToFloat(local);
  } catch (const resmat::ConversionFault&) {
    return text;
  }
  return local;
}

bool LooksBinary(std::string_view content) {
  for (char ch : content) {
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte < 0x20 && ch != '\n' && ch != '\r' && ch != '\t') || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

SectionFile ParseSectionFile(std::string_view content) {
  // A byte-order mark, as some editors put before UTF-8 text.
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  if (LooksBinary(content))
    throw FileFault(resmat::Translate(
        "O arquivo não é um arquivo de texto de seção (contém caracteres de controle)."));
  const long long lineCount = LineCount(content);
  if (lineCount == 0) throw resmat::InputFault(resmat::Translate("O arquivo está vazio."));
  LineReader lines(content);
  SectionFile file;
  file.countText = lines.Next();
  int count = 0;
  try {
    count = resmat::ReadInteger(FileLine(1), file.countText);
  } catch (const resmat::ConversionFault& fault) {
    throw PlacedFault(fault.what(), resmat::Place::FileLine(1));
  }
  if (count < 0 || count > kMaxSegments)
    throw PlacedFault(
        resmat::Translate("O número de trechos do arquivo (%1) deve estar entre 0 e %2.",
                          {IntToStr(count), IntToStr(kMaxSegments)}),
        resmat::Place::FileLine(1));
  // The count, the table and the four loads: a file that ends before them
  // says what it lacks, rather than leaving empty values to be named by lines
  // it does not have. Its place is the last line there is, the one the
  // message names.
  if (const long long needed = 12LL * count + 5; lineCount < needed)
    throw PlacedFault(resmat::Translate("O arquivo termina na linha %1; falta %2.",
                                        {IntToStr(lineCount), ItemOfLine(lineCount + 1, count)}),
                      resmat::Place::FileLine(static_cast<int>(lineCount)));
  file.rows.assign(static_cast<std::size_t>(count), SegmentRow{});
  for (std::size_t column = 0; column < 12; ++column)
    for (SegmentRow& row : file.rows)
      row.cells[column] = IsDecimalColumn(column) ? InUserSeparator(lines.Next()) : lines.Next();
  for (std::string* load : {&file.loads.vy, &file.loads.coordY, &file.loads.vx, &file.loads.coordX})
    *load = InUserSeparator(lines.Next());
  return file;
}

SectionFile ReadSectionFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (path.empty() || status.type() == fs::file_type::not_found)
    throw FileFault(resmat::FileNotFound(path));
  if (status.type() == fs::file_type::directory)
    throw FileFault(resmat::Translate("\"%1\" é uma pasta, não um arquivo.", {path}));
  if (ec) throw FileFault(resmat::Translate("Não foi possível ler o arquivo \"%1\".", {path}));
  if (status.type() != fs::file_type::regular)
    throw FileFault(resmat::Translate("\"%1\" não é um arquivo comum.", {path}));

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == EACCES)
      throw FileFault(resmat::Translate("Sem permissão para ler o arquivo \"%1\".", {path}));
    throw FileFault(resmat::Translate("Não foi possível abrir o arquivo \"%1\".", {path}));
  }
  // Read one byte beyond the limit to tell a file of exactly the limit from a
  // larger one, without trusting a size that may change while we read.
  std::string content(kMaxFileBytes + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.bad())
    throw FileFault(resmat::Translate("Não foi possível ler o arquivo \"%1\".", {path}));
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() > kMaxFileBytes)
    throw FileFault(
        resmat::Translate("O arquivo \"%1\" é grande demais para uma seção (mais de %2 KiB).",
                          {path, IntToStr(kMaxFileBytes / 1024)}));
  return ParseSectionFile(content);
}

namespace {
// The loads as a file's places name them, without the window's spacing.
constexpr const char* kLoadNames[] = {"Vy", "Coord. Y", "Vx", "Coord. X"};
}  // namespace

InputPlaces FilePlaces(int count) {
  const long long n = count;
  // Line 1 is the count; column c of row j follows at 2 + c·n + (j − 1), the
  // loads after the last column.
  const auto load = [n](int i) {
    return resmat::Translate("Linha %1 do arquivo (%2)",
                             {IntToStr(12 * n + 2 + i), resmat::Translate(kLoadNames[i])});
  };
  const auto lineOf = [n](int row, int column) {
    return static_cast<int>(2 + column * n + row - 1);
  };
  const auto loadLine = [n](int i) {
    return resmat::Place::FileLine(static_cast<int>(12 * n + 2 + i));
  };
  return {
      [lineOf](int row, int column) {
        const std::string line = IntToStr(lineOf(row, column));
        if (column == 0)
          return resmat::Translate("Linha %1 do arquivo (número do trecho %2)",
                                   {line, IntToStr(row)});
        return resmat::Translate(
            "Linha %1 do arquivo (%2 do trecho %3)",
            {line, resmat::Translate(kSegmentCaptions[static_cast<std::size_t>(column)].c_str()),
             IntToStr(row)});
      },
      {load(0), load(1), load(2), load(3)},
      [lineOf](int row, int column) { return resmat::Place::FileLine(lineOf(row, column)); },
      {loadLine(0), loadLine(1), loadLine(2), loadLine(3)}};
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

namespace {

// Why a text would not come back from the file as the table shows it, or
// empty when it would.
std::string TextProblem(std::string_view text) {
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte < 0x20 && ch != '\t') || byte == 0x7F)
      return resmat::Translate("contém uma quebra de linha ou outro caractere de controle");
  }
  if (CharCount(text) > kMaxLineChars)
    return resmat::Translate("tem mais de %1 caracteres",
                             {IntToStr(static_cast<long long>(kMaxLineChars))});
  return {};
}

// Every text of the table, each named as the window shows it, checked before
// any byte is written.
void CheckTexts(const std::string& path, const SectionFile& file) {
  const auto refuse = [&path](const std::string& place, const std::string& problem) {
    throw FileFault(resmat::Translate("Não foi possível gravar o arquivo \"%1\": %2: o texto %3.",
                                      {path, place, problem}));
  };
  if (std::string p = TextProblem(file.countText); !p.empty())
    refuse(resmat::Translate("Número de trechos"), p);
  const InputPlaces places = TablePlaces();
  for (std::size_t r = 0; r < file.rows.size(); ++r)
    for (std::size_t c = 0; c < 12; ++c)
      if (std::string p = TextProblem(file.rows[r].cells[c]); !p.empty())
        refuse(places.cell(static_cast<int>(r) + 1, static_cast<int>(c)), p);
  const std::array<const std::string*, 4> loads = {&file.loads.vy, &file.loads.coordY,
                                                   &file.loads.vx, &file.loads.coordX};
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (std::string p = TextProblem(*loads[i]); !p.empty()) refuse(places.loads[i], p);
}

std::string WriteProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return resmat::Translate("a pasta não existe");
    case EACCES:
    case EPERM:
    case EROFS:
      return resmat::Translate("sem permissão para gravar na pasta");
    case ENOSPC:
    case EDQUOT:
      return resmat::Translate("não há espaço no disco");
    case ENAMETOOLONG:
      return resmat::Translate("o nome é longo demais");
    default:
      return resmat::Translate("erro do sistema (%1)", {std::strerror(error)});
  }
}

// A file descriptor closed on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closing can report a write that failed late (a full disk over NFS).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

void WriteSectionFile(const std::string& path, const SectionFile& file) {
  namespace fs = std::filesystem;
  if (path.empty()) throw FileFault(resmat::FileNotFound(path));
  CheckTexts(path, file);
  const std::string text = FormatSectionFile(file);
  const auto cannot = [&path](const std::string& why) {
    return FileFault(
        resmat::Translate("Não foi possível gravar o arquivo \"%1\": %2.", {path, why}));
  };

  std::error_code ec;
  // A link keeps pointing at the file it names: its target gets the new text.
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  const fs::file_status status = fs::status(target, ec);
  if (status.type() == fs::file_type::directory)
    throw FileFault(resmat::Translate("\"%1\" é uma pasta, não um arquivo.", {path}));
  const bool replacing = status.type() != fs::file_type::not_found && !ec;
  if (replacing && status.type() != fs::file_type::regular)
    throw FileFault(resmat::Translate("\"%1\" não é um arquivo comum.", {path}));

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // A hidden name of its own in the same folder, so that the rename stays on
  // one file system and is atomic; O_EXCL never reuses a file someone else made.
  // The name does not grow from the file's own, which may be as long as a
  // name can be.
  const std::string base = ".thinwall-save." + IntToStr(::getpid()) + ".";
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = folder / (base + IntToStr(attempt) + ".tmp");
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) throw cannot(WriteProblem(errno));
  }
  if (fd < 0) throw cannot(WriteProblem(EEXIST));
  Descriptor out(fd);
  const auto fail = [&](int error) {
    fs::remove(temporary, ec);
    return cannot(WriteProblem(error));
  };

  if (replacing) {
    // The new file reads and writes for the same people as the old one.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) ::fchmod(out.Get(), old.st_mode & 07777);
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t written = ::write(out.Get(), rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw fail(errno);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(out.Get()) != 0 && errno != EINVAL) throw fail(errno);
  if (!out.Close()) throw fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) throw fail(errno);
}

}  // namespace thinwall
