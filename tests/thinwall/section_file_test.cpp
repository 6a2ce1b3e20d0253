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
  SectionModel m;
  SectionResults r;
  Calculate(file.loads, file.rows, CountValue(file.countText), m, r);
  EXPECT_EQ(m.segmentCount, 25);
  EXPECT_EQ(r.rows.size(), 49u);
  EXPECT_EQ(r.rows.back().node, 25);
}

// A short file fills what it has; everything after its end is empty, and the
// calculation then stops on the first empty cell.
TEST_F(SectionFileTest, ShortFileLeavesTheRestEmpty) {
  const std::string whole = Slurp(Data("example.txt"));
  // count + Trecho, início, fim, Xi (9 lines), then only the first Yi
  std::size_t cut = 0;
  for (int line = 0; line < 10; ++line) cut = whole.find('\n', cut) + 1;
  const SectionFile file = ParseSectionFile(whole.substr(0, cut));
  EXPECT_EQ(file.rows[0].cells[4], "0");
  EXPECT_EQ(file.rows[1].cells[4], "");
  EXPECT_EQ(file.rows[1].cells[11], "");
  EXPECT_EQ(file.loads, LoadTexts{});
  SectionModel m;
  SectionResults r;
  EXPECT_EQ(MessageOf([&] { Calculate(ExampleLoads(), file.rows, 2, m, r); }),
            "Linha 1, coluna Xf: '' não é um número válido.");

  const SectionFile onlyCount = ParseSectionFile("3");
  EXPECT_EQ(onlyCount.countText, "3");
  ASSERT_EQ(onlyCount.rows.size(), 3u);
  EXPECT_EQ(onlyCount.rows[2].cells[0], "");
}

TEST_F(SectionFileTest, LinesKeepTheirFirstThirtyCharacters) {
  const std::string forty = "1234567890123456789012345678901234567890";
  const SectionFile file = ParseSectionFile("1\n" + forty + "\r\n" + std::string(30, 'a') + "\n" +
                                            "ééééééééééééééééééééééééééééééé\n");
  EXPECT_EQ(file.rows[0].cells[0], forty.substr(0, 30));
  EXPECT_EQ(file.rows[0].cells[1], std::string(30, 'a'));
  // 31 two-byte letters: 30 letters stay, none cut in half
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "é";
  EXPECT_EQ(file.rows[0].cells[2], thirty);
}

TEST_F(SectionFileTest, LineEndsAreLfOrCrLf) {
  const SectionFile file = ParseSectionFile("1\r\n7\n8\r\n\r\n a \r\nx\ry\n");
  EXPECT_EQ(file.rows[0].cells[0], "7");
  EXPECT_EQ(file.rows[0].cells[1], "8");
  EXPECT_EQ(file.rows[0].cells[2], "");                           // an empty line
  EXPECT_EQ(file.rows[0].cells[3], " a ");                        // nothing is trimmed
  EXPECT_EQ(file.rows[0].cells[4], "x\ry");                       // a lone CR does not end a line
  EXPECT_EQ(ParseSectionFile("1\r\n7\r").rows[0].cells[0], "7");  // no final LF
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
        BadContent{"Empty", "", "Linha 1: '' não é um número inteiro válido."},
        BadContent{"CountNotInteger", "2.5\n1\n", "Linha 1: '2.5' não é um número inteiro válido."},
        BadContent{"CountWithBlank", "2 \n1\n", "Linha 1: '2 ' não é um número inteiro válido."},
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
      return "Linha " + std::to_string(at - lines.begin() + 1);
    };
    const InputPlaces places = FilePlaces(count);
    for (int row = 1; row <= count; ++row)
      for (int column = 0; column < 12; ++column)
        ASSERT_EQ(places.cell(row, column), lineOf(file.rows[row - 1].cells[column]))
            << count << " segments, row " << row << ", column " << column;
    EXPECT_EQ(places.loads,
              (std::array<std::string, 4>{lineOf("vy"), lineOf("cy"), lineOf("vx"), lineOf("cx")}));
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
  big.resize(kMaxFileBytes);  // exactly the limit is read (one long line, cut to 30)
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
  SectionModel m;
  SectionResults r;
  Calculate(file.loads, file.rows, CountValue(file.countText), m, r);
  return SectionTexts(r);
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
        BadSave{"LineBreakInACell", kOld, [](SectionFile& t) { t.rows[1].cells[3] = "1\n0"; },
                CannotWrite("Linha 2, coluna Xi: o texto contém uma quebra de linha ou outro "
                            "caractere de controle")},
        BadSave{"CarriageReturnInALoad", kOld, [](SectionFile& t) { t.loads.vx = "1\r"; },
                CannotWrite("Vx: o texto contém uma quebra de linha ou outro caractere de "
                            "controle")},
        BadSave{"TextTooLongToReadBack", kOld,
                [](SectionFile& t) { t.rows[0].cells[11] = std::string(31, '1'); },
                CannotWrite("Linha 1, coluna e: o texto tem mais de 30 caracteres")}),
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
