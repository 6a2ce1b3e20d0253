#include "common/core/csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>

#include "common/core/catalogue.h"

namespace resmat::csv {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Quoted, a text reads back as given: a separator of any kind inside it
// splits nothing (nor makes the reader choose another separator), blanks at
// its ends are kept, and a byte order mark at its start is not dropped.
bool NeedsQuotes(std::string_view text) {
  // A plain loop: find_first_of searches the set once a character, and every
  // echoed field of a batch passes here.
  for (const char c : text)
    if (c == ',' || c == ';' || c == '\t' || c == '"' || c == '\r' || c == '\n') return true;
  return (!text.empty() && (text.front() == ' ' || text.back() == ' ')) ||
         text.starts_with(kByteOrderMark);
}

// A quoted text, handed to `put` in pieces: the quotes inside doubled.
template <typename Put>
void PutQuoted(std::string_view text, Put&& put) {
  put(std::string_view("\""));
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    put(text.substr(0, quote + 1));
    put(std::string_view("\""));
    text.remove_prefix(quote + 1);
  }
  put(text);
  put(std::string_view("\""));
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBlank(const char* begin, const char* end) {
  return std::all_of(begin, end, [](char c) { return IsSpace(c) || c == '\r'; });
}

// The first tab, else semicolon, else comma outside quotes.
char DetectSeparator(const char* begin, const char* end) {
  bool quoted = false, semicolon = false;
  for (const char* p = begin; p != end; ++p) {
    if (*p == '"') quoted = !quoted;
    if (quoted) continue;
    if (*p == '\t') return '\t';
    if (*p == ';') semicolon = true;
  }
  return semicolon ? ';' : ',';
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign; one before a digit or point is accepted.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string LineMessage(std::size_t line, std::string_view what) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, line);
  return Translate("Linha %1: %2", {std::string_view(digits, r.ptr), what});
}

std::string CellMessage(std::size_t line, std::string_view column, std::string_view what) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, line);
  return Translate("Linha %1, coluna %2: %3", {std::string_view(digits, r.ptr), column, what});
}

// ---------------------------------------------------------------- Reader

Reader::Reader(std::istream& in, ReaderOptions options) : stream_(&in), options_(options) {
  capacity_ = kChunk;
  buffer_ = std::make_unique<char[]>(capacity_);
  fields_.reserve(16);
}

Reader::Reader(std::FILE* in, ReaderOptions options) : file_(in), options_(options) {
  capacity_ = kChunk;
  buffer_ = std::make_unique<char[]>(capacity_);
  fields_.reserve(16);
}

Reader::~Reader() = default;

// Reads as much as fits after the unread bytes, moved to the front first. A
// short read means the end of the input: both sources loop until the request
// is met or the input ends.
void Reader::Fill() {
  if (atEnd_) return;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    scanned_ -= begin_;
    begin_ = 0;
  }
  const std::size_t want = capacity_ - end_;
  if (want == 0) return;
  std::size_t got = 0;
  if (stream_) {
    stream_->read(buffer_.get() + end_, static_cast<std::streamsize>(want));
    got = static_cast<std::size_t>(stream_->gcount());
    if (got < want && stream_->bad()) failed_ = true;
  } else {
    got = std::fread(buffer_.get() + end_, 1, want, file_);
    if (got < want && std::ferror(file_)) failed_ = true;
  }
  end_ += got;
  if (got < want) atEnd_ = true;
}

void Reader::SkipRestOfLine() {
  for (;;) {
    const char* const from = buffer_.get() + begin_;
    if (const void* nl = std::memchr(from, '\n', end_ - begin_)) {
      begin_ = static_cast<std::size_t>(static_cast<const char*>(nl) - buffer_.get()) + 1;
      scanned_ = begin_;
      return;
    }
    begin_ = end_ = scanned_ = 0;
    if (atEnd_) return;
    Fill();
    if (end_ == 0 && atEnd_) return;
  }
}

// The next line without its LF; false at the end of the input.
bool Reader::NextLine(char*& lineBegin, char*& lineEnd, bool& tooLong) {
  tooLong = false;
  for (;;) {
    char* const base = buffer_.get();
    if (scanned_ < begin_) scanned_ = begin_;
    if (void* nl = std::memchr(base + scanned_, '\n', end_ - scanned_)) {
      lineBegin = base + begin_;
      lineEnd = static_cast<char*>(nl);
      begin_ = scanned_ = static_cast<std::size_t>(lineEnd - base) + 1;
      ++linesRead_;
      return true;
    }
    scanned_ = end_;
    // Past the longest line, with room for a CR before the LF.
    if (end_ - begin_ > options_.maxLineLength + 1) {
      tooLong = true;
      ++linesRead_;
      begin_ = end_;
      SkipRestOfLine();
      return true;
    }
    if (atEnd_) {
      if (begin_ == end_) return false;
      lineBegin = base + begin_;
      lineEnd = base + end_;
      begin_ = scanned_ = end_;
      ++linesRead_;
      return true;
    }
    if (begin_ == 0 && end_ == capacity_) {
      // A line longer than the buffer: it grows, up to the longest line.
      const std::size_t grown =
          std::min(capacity_ * 2, std::max(kChunk, options_.maxLineLength + 2));
      auto bigger = std::make_unique<char[]>(grown);
      std::memcpy(bigger.get(), buffer_.get(), end_);
      buffer_ = std::move(bigger);
      capacity_ = grown;
    }
    Fill();
  }
}

bool Reader::Next() {
  fields_.clear();
  fault_.clear();
  for (;;) {
    char* begin = nullptr;
    char* end = nullptr;
    bool tooLong = false;
    if (!NextLine(begin, end, tooLong)) return false;
    line_ = linesRead_;
    if (!tooLong) {
      if (end != begin && end[-1] == '\r') --end;
      if (linesRead_ == 1 && std::string_view(begin, end).starts_with(kByteOrderMark)) begin += 3;
      tooLong = static_cast<std::size_t>(end - begin) > options_.maxLineLength;
    }
    if (tooLong) {
      headerChecked_ = true;
      fault_ = Translate("mais de %1 caracteres.", {std::to_string(options_.maxLineLength)});
      return true;
    }
    if (IsBlank(begin, end)) continue;
    if (separator_ == '\0') separator_ = DetectSeparator(begin, end);
    Split(begin, end);
    if (!headerChecked_) {
      headerChecked_ = true;
      const bool header = options_.detectHeader && fault_.empty() &&
                          std::none_of(fields_.begin(), fields_.end(), [](std::string_view f) {
                            return ParseNumber(f).has_value();
                          });
      if (header) {
        header_.assign(fields_.begin(), fields_.end());
        fields_.clear();
        continue;
      }
    }
    return true;
  }
}

// Splits in place: a quoted field is unquoted over its own bytes, never longer.
void Reader::Split(char* p, char* const end) {
  const char sep = separator_;
  const auto skipBlanks = [&](char* q) {
    while (q != end && (*q == ' ' || (*q == '\t' && sep != '\t'))) ++q;
    return q;
  };
  for (;;) {
    if (fields_.size() == options_.maxFields) {
      fields_.clear();
      fault_ = Translate("mais de %1 campos.", {std::to_string(options_.maxFields)});
      return;
    }
    p = skipBlanks(p);
    if (p != end && *p == '"') {
      char* out = p;
      char* q = p + 1;
      bool closed = false;
      while (q != end) {
        if (*q == '"') {
          if (q + 1 != end && q[1] == '"') {
            *out++ = '"';
            q += 2;
            continue;
          }
          closed = true;
          ++q;
          break;
        }
        *out++ = *q++;
      }
      q = skipBlanks(q);
      if (!closed || (q != end && *q != sep)) {
        fields_.clear();
        fault_ =
            Translate(closed ? "texto depois de um campo entre aspas." : "aspas sem fechamento.");
        return;
      }
      fields_.emplace_back(p, static_cast<std::size_t>(out - p));
      p = q;
    } else {
      char* q = static_cast<char*>(std::memchr(p, sep, static_cast<std::size_t>(end - p)));
      if (!q) q = end;
      char* last = q;
      while (last != p && IsSpace(last[-1])) --last;
      fields_.emplace_back(p, static_cast<std::size_t>(last - p));
      p = q;
    }
    if (p == end) return;
    ++p;  // the separator; a separator at the end leaves an empty last field
  }
}

// ---------------------------------------------------------------- Writer

Writer::Writer(std::ostream& out) : stream_(&out), buffer_(std::make_unique<char[]>(kChunk)) {}

Writer::Writer(std::FILE* out) : file_(out), buffer_(std::make_unique<char[]>(kChunk)) {}

Writer::~Writer() { Flush(); }

void Writer::Drain() {
  if (used_ == 0) return;
  if (!failed_) {
    if (stream_) {
      stream_->write(buffer_.get(), static_cast<std::streamsize>(used_));
      if (!*stream_) failed_ = true;
    } else if (std::fwrite(buffer_.get(), 1, used_, file_) != used_) {
      failed_ = true;
    }
  }
  used_ = 0;
}

bool Writer::Flush() {
  Drain();
  if (!failed_) {
    if (stream_) {
      stream_->flush();
      if (!*stream_) failed_ = true;
    } else if (std::fflush(file_) != 0) {
      failed_ = true;
    }
  }
  return !failed_;
}

void Writer::Separate() {
  if (rowStarted_) {
    if (used_ == kChunk) Drain();
    buffer_[used_++] = ',';
  }
  rowStarted_ = true;
}

void Writer::Put(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kChunk) Drain();
    const std::size_t n = std::min(text.size(), kChunk - used_);
    std::memcpy(buffer_.get() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void Writer::Number(double value) {
  Separate();
  if (kChunk - used_ < kNumberRoom) Drain();
  char* const at = buffer_.get() + used_;
  used_ += static_cast<std::size_t>(PutNumber(at, value) - at);
}

void Writer::Text(std::string_view text) {
  Separate();
  if (!NeedsQuotes(text)) {
    Put(text);
    return;
  }
  PutQuoted(text, [this](std::string_view piece) { Put(piece); });
}

void Writer::Rows(std::string_view rows) {
  rowStarted_ = false;
  if (rows.size() < kChunk) {
    Put(rows);
    return;
  }
  // A large block goes straight to the stream, after what was gathered.
  Drain();
  if (failed_) return;
  if (stream_) {
    stream_->write(rows.data(), static_cast<std::streamsize>(rows.size()));
    if (!*stream_) failed_ = true;
  } else if (std::fwrite(rows.data(), 1, rows.size(), file_) != rows.size()) {
    failed_ = true;
  }
}

// The longest shortest-round-trip text of a double is 24 characters.
static_assert(kNumberRoom >= 24);

char* PutNumber(char* at, double value) { return std::to_chars(at, at + kNumberRoom, value).ptr; }

void AppendNumber(std::string& out, double value) {
  const std::size_t at = out.size();
  out.resize(at + kNumberRoom);
  out.resize(static_cast<std::size_t>(PutNumber(out.data() + at, value) - out.data()));
}

void AppendText(std::string& out, std::string_view text) {
  if (!NeedsQuotes(text)) {
    out.append(text);
    return;
  }
  PutQuoted(text, [&out](std::string_view piece) { out.append(piece); });
}

void Writer::EndRow() {
  if (used_ == kChunk) Drain();
  buffer_[used_++] = '\n';
  rowStarted_ = false;
}

}  // namespace resmat::csv
