#pragma once
// The section data file: one value a line, the count, the table column by
// column, then the loads Vy, Coord. Y, Vx, Coord. X.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "thinwall/core/section.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

inline constexpr std::size_t kMaxLineChars = 30;           // characters kept of a line
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;  // beyond this a file is refused

// Everything a data file puts into the window: the count box's text, rows
// 1..count (each of the 12 cells filled from the file, or empty where the
// file ended), and the four load texts (empty where the file ended).
struct SectionFile {
  std::string countText;
  std::vector<SegmentRow> rows;
  LoadTexts loads;
};

// Reads the whole file before anything changes. Faults: "Arquivo não encontrado: NAME" for a
// missing file; a FileFault with a message in the user's language for a folder, a file
// that cannot be read, binary content or a file above kMaxFileBytes; a PlacedFault at
// its line for a first line that is not an integer ("Linha 1: 'x' não é um número
// inteiro válido."), a count outside 0..50 and a file that ends before its loads (at
// its last line).
SectionFile ReadSectionFile(const std::string& path);

// The same from the file's bytes (no disk).
SectionFile ParseSectionFile(std::string_view content);

// The line of the file each value of a file of `count` segments comes from
// ("Linha 14", "Line 14"), so that a value that does not convert names its line;
// as places, Place::FileLine of the same line.
InputPlaces FilePlaces(int count);

// The file text for a table (LF line ends); reading it gives the table back.
std::string FormatSectionFile(const SectionFile& file);

// Writes the table as FormatSectionFile gives it. The old file stays whole
// until the new one is: the text goes to a temporary file in the same folder,
// which then takes the old one's place (a link is followed, the old file's
// permissions are kept). Faults, each a FileFault with a Portuguese message
// naming the file, leave the old file as it was and no temporary behind: an
// empty name, a folder, a missing or unwritable folder, a failed write, and a
// text that would not read back as it is (one holding a line break or another
// control character, or longer than kMaxLineChars characters).
void WriteSectionFile(const std::string& path, const SectionFile& file);

}  // namespace thinwall
