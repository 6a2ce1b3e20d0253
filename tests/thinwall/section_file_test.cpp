// The section data file: reading it whole, its line rules, and every way a
// file can be refused without changing anything.
#include "thinwall/core/section_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "tests/thinwall/section_builders.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_table.h"

namespace thinwall {
namespace {

namespace fs = std::filesystem;
using testing::MessageOf;

std::string Data(const std::string& name) { return std::string(THINWALL_TEST_DATA) + "/" + name; }

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SectionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resmat::SetDecimalSeparator('.');
    dir_ = fs::temp_directory_path() /
           ("thinwall_file_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  fs::path dir_;
};

// The 29-line example file holds the window's example table and loads, and
// writing that table gives the same file back.
TEST_F(SectionFileTest, ExampleFileRoundTrips) {
  for (const char* name : {"example.txt", "example_crlf.txt"}) {
    const SectionFile file = ReadSectionFile(Data(name));
    EXPECT_EQ(file.countText, ExampleCountText()) << name;
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0].cells, ExampleRows()[0].cells) << name;
    EXPECT_EQ(file.rows[1].cells, ExampleRows()[1].cells) << name;
    EXPECT_EQ(file.loads, ExampleLoads()) << name;
  }
  const SectionFile example{ExampleCountText(), ExampleRows(), ExampleLoads()};
  EXPECT_EQ(FormatSectionFile(example), Slurp(Data("example.txt")));
}

TEST_F(SectionFileTest, TwentyFiveSegmentsAreReadBeyondTheRowsOnView) {
  const SectionFile file = ReadSectionFile(Data("zigzag_25.txt"));
  ASSERT_EQ(file.rows.size(), 25u);
  EXPECT_EQ(file.rows[24].cells[0], "25");
  EXPECT_EQ(file.rows[24].cells[2], "26");
  EXPECT_EQ(file.rows[24].cells[11], "0.5");
  EXPECT_EQ(file.loads, (LoadTexts{"2", "12.5", "-1", "5"}));
  const SectionCalculation c = Calculate(file.loads, file.rows, CountValue(file.countText));
  ASSERT_TRUE(c.Finished()) << c.fault;
  EXPECT_EQ(c.model.segmentCount, 25);
  EXPECT_EQ(c.section.rows.size(), 49u);
  EXPECT_EQ(c.section.rows.back().node, 25);
}

// The first lines of a file, then empty lines up to the whole of a file of
// one segment (17 lines).
std::string OneSegmentFile(const std::string& firstLines) {
  std::string content = firstLines;
  const auto lines = [&] {
    return std::count(content.begin(), content.end(), '\n') +
           (!content.empty() && content.back() != '\n');
  };
  while (lines() < 17) content += '\n';
  return content;
}

// A file that ends before its count, its table and its loads says which
// value it lacks first, by the line it would stand on; nothing is read.
struct ShortFile {
  const char* name;
  int lines;  // kept of the example (2 segments, 29 lines)
  std::string message;
};

void PrintTo(const ShortFile& c, std::ostream* os) { *os << c.name; }

class ShortFileTest : public SectionFileTest, public ::testing::WithParamInterface<ShortFile> {};

TEST_P(ShortFileTest, NamesTheFirstMissingValue) {
  const std::string whole = Slurp(Data("example.txt"));
  std::size_t cut = 0;
  for (int line = 0; line < GetParam().lines; ++line) cut = whole.find('\n', cut) + 1;
  EXPECT_EQ(MessageOf([&] { ParseSectionFile(whole.substr(0, cut)); }), GetParam().message);
  // The same without the last line's LF.
  EXPECT_EQ(MessageOf([&] { ParseSectionFile(whole.substr(0, cut - 1)); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Example, ShortFileTest,
    ::testing::Values(
        ShortFile{"OnlyTheCount", 1, "O arquivo termina na linha 1; falta o número do trecho 1."},
        ShortFile{"SecondSegmentNumber", 2,
                  "O arquivo termina na linha 2; falta o número do trecho 2."},
        ShortFile{"FirstYi", 9, "O arquivo termina na linha 9; falta o Yi do trecho 1."},
        ShortFile{"SecondThickness", 24, "O arquivo termina na linha 24; falta o e do trecho 2."},
        ShortFile{"Vy", 25, "O arquivo termina na linha 25; falta o Vy."},
        ShortFile{"CoordX", 28, "O arquivo termina na linha 28; falta a Coord. X."}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers are read with either decimal separator, whatever the user's: a file
// saved on a system with a decimal comma opens on one with a point, and the
// reverse. They reach the table in the user's separator; other texts stay
// as the file has them.
TEST_F(SectionFileTest, EitherDecimalSeparatorOpens) {
  struct Case {
    char user;
    std::string file, table;
  };
  for (const Case& c :
       {Case{'.', "0,5", "0.5"}, Case{'.', "-1,25E+3", "-1.25E+3"}, Case{'.', "0.5", "0.5"},
        Case{',', "0.5", "0,5"}, Case{',', "0,5", "0,5"}, Case{'.', "1,000,5", "1,000,5"},
        Case{'.', "1.0,5", "1.0,5"}, Case{'.', "a,5", "a,5"}, Case{',', "12", "12"}}) {
    resmat::SetDecimalSeparator(c.user);
    const SectionFile file = ParseSectionFile(
        OneSegmentFile("1\n1\n1\n2\n" + c.file + "\n0\n10\n0\ns\n" + c.file + "\n0\nr\n" + c.file +
                       "\n" + c.file + "\n1\n0\n" + c.file + "\n"));
    EXPECT_EQ(file.rows[0].cells[3], c.table) << c.file << " with " << c.user;  // Xi
    EXPECT_EQ(file.rows[0].cells[8], c.table) << c.file;                        // Xo
    EXPECT_EQ(file.rows[0].cells[11], c.table) << c.file;                       // e
    EXPECT_EQ(file.loads.vy, c.table) << c.file;
    EXPECT_EQ(file.loads.coordX, c.table) << c.file;
    EXPECT_EQ(file.rows[0].cells[7], "s");  // pos. is not a number
  }
  // A comma file computes on a point system as the point file does.
  resmat::SetDecimalSeparator('.');
  const std::string point = Slurp(Data("lipped_semicircle.txt"));
  std::string comma = point;
  std::replace(comma.begin(), comma.end(), '.', ',');
  ASSERT_NE(comma, point);
  const auto calculated = [](const std::string& content) {
    const SectionFile file = ParseSectionFile(content);
    return Calculate(file.loads, file.rows, CountValue(file.countText)).results;
  };
  EXPECT_EQ(calculated(comma), calculated(point));
}

TEST_F(SectionFileTest, AByteOrderMarkIsSkipped) {
  const std::string plain = Slurp(Data("example.txt"));
  const SectionFile withMark = ParseSectionFile("\xEF\xBB\xBF" + plain);
  const SectionFile without = ParseSectionFile(plain);
  EXPECT_EQ(withMark.countText, "2");
  EXPECT_EQ(withMark.loads, without.loads);
  for (std::size_t r = 0; r < 2; ++r) EXPECT_EQ(withMark.rows[r].cells, without.rows[r].cells);
}

TEST_F(SectionFileTest, LinesKeepTheirFirstThirtyCharacters) {
  const std::string forty = "1234567890123456789012345678901234567890";
  const SectionFile file = ParseSectionFile(OneSegmentFile(
      "1\n" + forty + "\r\n" + std::string(30, 'a') + "\n" + "ééééééééééééééééééééééééééééééé\n"));
  EXPECT_EQ(file.rows[0].cells[0], forty.substr(0, 30));
  EXPECT_EQ(file.rows[0].cells[1], std::string(30, 'a'));
  // 31 two-byte letters: 30 letters stay, none cut in half
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "é";
  EXPECT_EQ(file.rows[0].cells[2], thirty);
}

TEST_F(SectionFileTest, LineEndsAreLfOrCrLf) {
  const SectionFile file = ParseSectionFile(OneSegmentFile("1\r\n7\n8\r\n\r\n a \r\nx\ry\n"));
  EXPECT_EQ(file.rows[0].cells[0], "7");
  EXPECT_EQ(file.rows[0].cells[1], "8");
  EXPECT_EQ(file.rows[0].cells[2], "");      // an empty line
  EXPECT_EQ(file.rows[0].cells[3], " a ");   // nothing is trimmed
  EXPECT_EQ(file.rows[0].cells[4], "x\ry");  // a lone CR does not end a line
  // no final LF
  std::string unended = OneSegmentFile("1\r\n7\r\n");
  unended.pop_back();  // the empty 17th line, in place of which
  EXPECT_EQ(ParseSectionFile(unended + "4\r").loads.coordX, "4");
}

TEST_F(SectionFileTest, ACountOfZeroReadsOnlyTheLoads) {
  const SectionFile file = ParseSectionFile("0\n1\n2\n3\n4\n");
  EXPECT_TRUE(file.rows.empty());
  EXPECT_EQ(file.loads, (LoadTexts{"1", "2", "3", "4"}));
}

struct BadContent {
  const char* name;
  std::string content, message;
};

// The case by its name in the test log.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

class BadContentTest : public SectionFileTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadContentTest, IsRefusedWithItsMessage) {
  const std::string path = Write("bad.txt", GetParam().content);
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(path); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadContentTest,
    ::testing::Values(
        BadContent{"Empty", "", "O arquivo está vazio."},
        BadContent{"EmptyFirstLine", "\n1\n",
                   "Linha 1 do arquivo: '' não é um número inteiro válido."},
        BadContent{"CountNotInteger", "2.5\n1\n",
                   "Linha 1 do arquivo: '2.5' não é um número inteiro válido."},
        BadContent{"CountWithBlank", "2 \n1\n",
                   "Linha 1 do arquivo: '2 ' não é um número inteiro válido."},
        BadContent{"CountAbove", "51\n",
                   "O número de trechos do arquivo (51) deve estar entre 0 e 50."},
        BadContent{"CountNegative", "-3\n",
                   "O número de trechos do arquivo (-3) deve estar entre 0 e 50."},
        BadContent{
            "Binary", std::string("2\n1\0\0\x01\x02\n", 8),
            "O arquivo não é um arquivo de texto de seção (contém caracteres de controle)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value of a file is named by the line it stands on: each cell and
// load of a table with texts of their own is looked up in the file text that
// FormatSectionFile writes.
TEST_F(SectionFileTest, FilePlacesNameTheLineOfEachValue) {
  for (const int count : {0, 1, 3, 50}) {
    SectionFile file{
        std::to_string(count), std::vector<SegmentRow>(count), {"vy", "cy", "vx", "cx"}};
    for (int row = 1; row <= count; ++row)
      for (int column = 0; column < 12; ++column)
        file.rows[row - 1].cells[column] = std::to_string(row) + ":" + std::to_string(column);
    std::vector<std::string> lines;
    std::istringstream text(FormatSectionFile(file));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const auto lineOf = [&](const std::string& value) {
      const auto at = std::find(lines.begin(), lines.end(), value);
      return "Linha " + std::to_string(at - lines.begin() + 1) + " do arquivo (";
    };
    const InputPlaces places = FilePlaces(count);
    for (int row = 1; row <= count; ++row)
      for (int column = 0; column < 12; ++column)
        ASSERT_EQ(places.cell(row, column).rfind(lineOf(file.rows[row - 1].cells[column]), 0), 0u)
            << count << " segments, row " << row << ", column " << column;
    // ... and by what it is.
    if (count == 3) {
      EXPECT_EQ(places.cell(2, 0), "Linha 3 do arquivo (número do trecho 2)");
      EXPECT_EQ(places.cell(3, 10), "Linha 34 do arquivo (tipo do trecho 3)");
    }
    const std::array<std::string, 4> names = {"Vy)", "Coord. Y)", "Vx)", "Coord. X)"};
    const std::array<std::string, 4> loads = {lineOf("vy"), lineOf("cy"), lineOf("vx"),
                                              lineOf("cx")};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(places.loads[i], loads[i] + names[i]);
  }
}

TEST_F(SectionFileTest, MissingFileIsNotFound) {
  const std::string absent = (dir_ / "absent.txt").string();
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(absent); }), "Arquivo não encontrado: " + absent);
  EXPECT_EQ(MessageOf([] { ReadSectionFile(""); }), "Nenhum nome de arquivo foi informado.");
}

TEST_F(SectionFileTest, FolderIsRefused) {
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(dir_.string()); }),
            "\"" + dir_.string() + "\" é uma pasta, não um arquivo.");
}

TEST_F(SectionFileTest, HugeFileIsRefused) {
  std::string big = "2\n";
  big.resize(kMaxFileBytes + 1, '7');
  const std::string path = Write("big.txt", big);
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(path); }),
            "O arquivo \"" + path + "\" é grande demais para uma seção (mais de 1024 KiB).");
  // Exactly the limit is read: a whole file of one segment whose first value
  // is one long line, cut to 30.
  const std::string rest(16, '\n');
  big.resize(kMaxFileBytes - rest.size());
  big = "1" + big.substr(1) + rest;
  ASSERT_EQ(big.size(), kMaxFileBytes);
  EXPECT_EQ(ReadSectionFile(Write("limit.txt", big)).rows[0].cells[0], std::string(30, '7'));
}

TEST_F(SectionFileTest, UnreadableFileIsRefused) {
  const std::string path = Write("locked.txt", Slurp(Data("example.txt")));
  fs::permissions(path, fs::perms::none);
  if (std::ifstream(path).is_open()) GTEST_SKIP() << "running with rights that read any file";
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(path); }),
            "Sem permissão para ler o arquivo \"" + path + "\".");
}

TEST_F(SectionFileTest, SpecialFileIsRefused) {
  const std::string fifo = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(MessageOf([&] { ReadSectionFile(fifo); }), "\"" + fifo + "\" não é um arquivo comum.");
}

// Saving

std::vector<std::string> FolderListing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Shortest(double value) {
  char text[32];
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  return std::string(text, end);
}

// A calculable section of 50 segments as a user would type it: a chain of
// walls of several lengths and thicknesses, each number in the shortest text
// that reads back to it.
SectionFile FiftySegments() {
  SectionFile file{"50", std::vector<SegmentRow>(50), {"2.5", "-3", "1e3", "0.125"}};
  const auto x = [](int node) { return 1.5 * node + 0.1 * (node % 3); };
  const auto y = [](int node) { return node % 2 == 0 ? 0.0 : 2.25 + 0.01 * node; };
  for (int k = 1; k <= 50; ++k)
    file.rows[k - 1].cells = {std::to_string(k),
                              std::to_string(k),
                              std::to_string(k + 1),
                              Shortest(x(k)),
                              Shortest(y(k)),
                              Shortest(x(k + 1)),
                              Shortest(y(k + 1)),
                              k == 1 ? "s" : "n",
                              "0",
                              "0",
                              "r",
                              Shortest(0.5 + 0.03 * k)};
  return file;
}

resmat::ResultTexts ResultsOf(const SectionFile& file) {
  return Calculate(file.loads, file.rows, CountValue(file.countText)).results;
}

void ExpectSameTable(const SectionFile& a, const SectionFile& b) {
  EXPECT_EQ(a.countText, b.countText);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t r = 0; r < a.rows.size(); ++r) EXPECT_EQ(a.rows[r].cells, b.rows[r].cells) << r;
  EXPECT_EQ(a.loads, b.loads);
}

// Open, save, open: the same table and loads, and the same results.
TEST_F(SectionFileTest, SavedTableOpensAsItWas) {
  const std::string fifty = (dir_ / "fifty.txt").string();
  WriteSectionFile(fifty, FiftySegments());
  for (const std::string& source : {Data("example.txt"), Data("zigzag_25.txt"), fifty}) {
    const SectionFile opened = ReadSectionFile(source);
    const std::string saved = (dir_ / "saved.txt").string();
    WriteSectionFile(saved, opened);
    const SectionFile again = ReadSectionFile(saved);
    ExpectSameTable(opened, again);
    EXPECT_EQ(ResultsOf(opened), ResultsOf(again)) << source;
    // Files with LF ends and the program's own texts come back byte for byte.
    EXPECT_EQ(Slurp(saved), Slurp(source)) << source;
  }
  ExpectSameTable(ReadSectionFile(fifty), FiftySegments());
  EXPECT_EQ(ResultsOf(ReadSectionFile(fifty)), ResultsOf(FiftySegments()));
}

// A file with CR LF ends reads the same table and is saved with LF ends.
TEST_F(SectionFileTest, CrLfFileIsSavedWithLf) {
  const std::string saved = (dir_ / "saved.txt").string();
  WriteSectionFile(saved, ReadSectionFile(Data("example_crlf.txt")));
  EXPECT_EQ(Slurp(saved), Slurp(Data("example.txt")));
}

TEST_F(SectionFileTest, SavingReplacesTheOldFileAndKeepsItsPermissions) {
  const std::string path = Write("section.txt", "old text");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const SectionFile example{ExampleCountText(), ExampleRows(), ExampleLoads()};
  WriteSectionFile(path, example);
  EXPECT_EQ(Slurp(path), FormatSectionFile(example));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FolderListing(dir_), std::vector<std::string>{"section.txt"});
}

// A link to a section file stays a link; the file it names gets the text.
TEST_F(SectionFileTest, TheLongestNameIsSaved) {
  const std::string path = (dir_ / std::string(255, 'n')).string();
  const SectionFile example{ExampleCountText(), ExampleRows(), ExampleLoads()};
  WriteSectionFile(path, example);
  EXPECT_EQ(Slurp(path), FormatSectionFile(example));
}

TEST_F(SectionFileTest, SavingThroughALinkWritesItsTarget) {
  const std::string target = Write("target.txt", "old text");
  const fs::path link = dir_ / "link.txt";
  fs::create_symlink(target, link);
  const SectionFile example{ExampleCountText(), ExampleRows(), ExampleLoads()};
  WriteSectionFile(link.string(), example);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(target), FormatSectionFile(example));
}

struct BadSave {
  const char* name;
  std::function<std::string(const fs::path& dir)> place;  // the name given to save
  std::function<void(SectionFile&)> edit;                 // what the table holds
  std::function<std::string(const std::string& path)> message;
};

void PrintTo(const BadSave& c, std::ostream* os) { *os << c.name; }

class BadSaveTest : public SectionFileTest, public ::testing::WithParamInterface<BadSave> {};

// Nothing in the folder changes: the old file keeps its text and no
// temporary is left behind.
TEST_P(BadSaveTest, IsRefusedAndChangesNothing) {
  const std::string old = Write("old.txt", Slurp(Data("zigzag_25.txt")));
  fs::create_directory(dir_ / "folder");
  const std::vector<std::string> before = FolderListing(dir_);
  SectionFile table{ExampleCountText(), ExampleRows(), ExampleLoads()};
  GetParam().edit(table);
  const std::string path = GetParam().place(dir_);
  EXPECT_EQ(MessageOf([&] { WriteSectionFile(path, table); }), GetParam().message(path));
  EXPECT_EQ(FolderListing(dir_), before);
  EXPECT_TRUE(FolderListing(dir_ / "folder").empty());
  EXPECT_EQ(Slurp(old), Slurp(Data("zigzag_25.txt")));
}

const auto kAsIs = [](SectionFile&) {};
const auto kOld = [](const fs::path& dir) { return (dir / "old.txt").string(); };
std::function<std::string(const std::string&)> CannotWrite(const std::string& why) {
  return [why](const std::string& path) {
    return "Não foi possível gravar o arquivo \"" + path + "\": " + why + ".";
  };
}

INSTANTIATE_TEST_SUITE_P(
    Places, BadSaveTest,
    ::testing::Values(
        BadSave{"NameIsAFolder", [](const fs::path& dir) { return (dir / "folder").string(); },
                kAsIs,
                [](const std::string& path) {
                  return "\"" + path + "\" é uma pasta, não um arquivo.";
                }},
        BadSave{"ParentIsAFile",
                [](const fs::path& dir) { return (dir / "old.txt" / "section.txt").string(); },
                kAsIs, CannotWrite("a pasta não existe")},
        BadSave{"MissingFolder",
                [](const fs::path& dir) { return (dir / "absent" / "section.txt").string(); },
                kAsIs, CannotWrite("a pasta não existe")},
        // Refused only when the new file takes the old one's place.
        BadSave{"NameTooLong",
                [](const fs::path& dir) { return (dir / std::string(256, 'n')).string(); }, kAsIs,
                CannotWrite("o nome é longo demais")},
        BadSave{"EmptyName", [](const fs::path&) { return std::string(); }, kAsIs,
                [](const std::string&) {
                  return std::string("Nenhum nome de arquivo foi informado.");
                }},
        BadSave{
            "LineBreakInACell", kOld, [](SectionFile& t) { t.rows[1].cells[3] = "1\n0"; },
            CannotWrite("Linha 2 da tabela, coluna Xi: o texto contém uma quebra de linha ou outro "
                        "caractere de controle")},
        BadSave{"CarriageReturnInALoad", kOld, [](SectionFile& t) { t.loads.vx = "1\r"; },
                CannotWrite("Vx: o texto contém uma quebra de linha ou outro caractere de "
                            "controle")},
        BadSave{"TextTooLongToReadBack", kOld,
                [](SectionFile& t) { t.rows[0].cells[11] = std::string(31, '1'); },
                CannotWrite("Linha 1 da tabela, coluna e: o texto tem mais de 30 caracteres")}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the rights to write into the folder (rights a superuser does not need).
TEST_F(SectionFileTest, ReadOnlyFolderIsRefused) {
  const std::string old = Write("old.txt", Slurp(Data("example.txt")));
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  if (std::ofstream((dir_ / "probe").string()).is_open()) {
    fs::remove(dir_ / "probe");
    GTEST_SKIP() << "running with rights that write into any folder";
  }
  EXPECT_EQ(
      MessageOf([&] { WriteSectionFile(old, ReadSectionFile(Data("zigzag_25.txt"))); }),
      "Não foi possível gravar o arquivo \"" + old + "\": sem permissão para gravar na pasta.");
  EXPECT_EQ(Slurp(old), Slurp(Data("example.txt")));
  EXPECT_EQ(FolderListing(dir_), std::vector<std::string>{"old.txt"});
}

}  // namespace
}  // namespace thinwall
