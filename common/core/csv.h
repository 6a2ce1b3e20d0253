#pragma once
// Tables in a machine format, for the batch modes: one case a line in, one
// row of results a line out. Both directions stream through fixed buffers, so
// memory stays flat for any length of input, and numbers never follow the
// user's number settings: a point is the decimal separator on every machine.
#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resmat::csv {

// Optional blanks, an optional sign, digits with at most one point, an
// optional exponent, optional blanks, and a finite value. Nothing for any
// other text (a comma as decimal separator included).
std::optional<double> ParseNumber(std::string_view text);

// "Linha 7: <what>": how every batch names a line it skips.
std::string LineMessage(std::size_t line, std::string_view what);
// "Linha 7, coluna eb: <what>": a field of a line, named by its column's key.
std::string CellMessage(std::size_t line, std::string_view column, std::string_view what);

struct ReaderOptions {
  // The first line that is not blank is a header when none of its fields is a
  // number; it is kept apart and never returned as a row.
  bool detectHeader = true;
  // A longer line is a bad row, skipped without being held: the buffer never
  // grows past this.
  std::size_t maxLineLength = std::size_t{1} << 20;
  // A line with more fields is a bad row.
  std::size_t maxFields = 256;
};

// Rows of fields, one a line, from a stream read in large chunks.
//
// The separator is the first line's: a tab if it has one, else a semicolon if
// it has one, else a comma. Fixing it once means that a decimal comma under a
// semicolon separator makes a field that is not a number (a bad row, named)
// rather than two fields that are. A field may be quoted ("a;b", with "" for a
// quote inside); blanks around fields are dropped. Line ends are LF or CRLF;
// the last line needs none; blank lines are skipped but counted; a UTF-8 byte
// order mark before the first line is dropped.
class Reader {
 public:
  explicit Reader(std::istream& in, ReaderOptions options = {});
  explicit Reader(std::FILE* in, ReaderOptions options = {});
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader();

  // Moves to the next line that is not blank and not the header; false at the
  // end of the input. A line that cannot be split into fields is still a row:
  // Fault() then says why and Fields() is empty.
  bool Next();

  // The row's fields, valid until the next call of Next().
  std::span<const std::string_view> Fields() const { return fields_; }
  // The row's line in the input, from 1, blank lines and the header counted.
  std::size_t Line() const { return line_; }
  // Empty for a row split into fields; else what is wrong with the line
  // (Portuguese, without the line number).
  const std::string& Fault() const { return fault_; }
  // The header's fields, known after the first call of Next(); empty when
  // the input has none.
  const std::vector<std::string>& Header() const { return header_; }
  // The stream failed (not just ended); the rows before the failure were read.
  bool ReadFailed() const { return failed_; }

 private:
  bool NextLine(char*& begin, char*& end, bool& tooLong);
  void Fill();
  void SkipRestOfLine();
  void Split(char* p, char* end);

  std::istream* stream_ = nullptr;
  std::FILE* file_ = nullptr;
  ReaderOptions options_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0, end_ = 0;  // the unread bytes
  std::size_t scanned_ = 0;          // no line end before this, from begin_
  bool atEnd_ = false, failed_ = false;
  std::size_t linesRead_ = 0, line_ = 0;
  char separator_ = '\0';
  bool headerChecked_ = false;
  std::vector<std::string_view> fields_;
  std::vector<std::string> header_;
  std::string fault_;
};

// The texts the Writer writes, appended to a string: a number in the shortest
// text that reads back to the same double, a text as given (quoted only when
// the Reader would not read it back as it is).
void AppendNumber(std::string& out, double value);
// The number's text written at `at`, which has room for kNumberRoom
// characters; returns its end. For rows formatted in a buffer sized ahead.
inline constexpr std::size_t kNumberRoom = 32;
char* PutNumber(char* at, double value);
void AppendText(std::string& out, std::string_view text);

// Rows of comma-separated fields, gathered in a buffer and handed to the
// stream in large blocks. Numbers are written in the shortest text that reads
// back to the same double; texts as given, quoted only when they hold a
// separator (comma, semicolon, tab), a quote or a line end, or start or end
// with a blank: what the Reader reads back is the text given.
class Writer {
 public:
  explicit Writer(std::ostream& out);
  explicit Writer(std::FILE* out);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // Hands over what is left; call Flush() first to learn whether it went.
  ~Writer();

  void Number(double value);
  void Text(std::string_view text);
  void EndRow();
  // Whole rows formatted apart with AppendNumber and AppendText (on other
  // threads, say), each ended by a line end.
  void Rows(std::string_view rows);
  // Hands everything gathered to the stream and flushes it; false when the
  // stream refused any of it, now or before.
  bool Flush();

 private:
  void Separate();
  void Put(std::string_view text);
  void Drain();

  std::ostream* stream_ = nullptr;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool rowStarted_ = false;
  bool failed_ = false;
};

}  // namespace resmat::csv
