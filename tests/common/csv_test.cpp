// The batch modes' table reader and writer: what a line becomes, which lines
// are named as bad, and numbers that survive the trip out and back.
#include "common/core/csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace resmat::csv {
namespace {

// A row as the reader returns it: its line, and its fields or its fault.
struct Row {
  // The line the row came from, counting blank lines and the header line, as the BlankLinesCounted
  // case expects rows 3 and 6.
  std::size_t line;
  // Left empty when the row has a fault; the fault is empty for a good row.
  std::vector<std::string> fields;
  std::string fault;
  // Defaulted equality lets whole row lists be compared with EXPECT_EQ.
  friend bool operator==(const Row&, const Row&) = default;
};

// Shows a row as its line, its bracketed fields and its fault, so a failed comparison reads
// clearly.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "line " << r.line << " {";
  for (const auto& f : r.fields) *os << "[" << f << "]";
  *os << "} " << r.fault;
}

// Everything one pass of the reader produced: the header, the rows and whether the input failed.
struct Read {
  std::vector<std::string> header;
  std::vector<Row> rows;
  bool failed = false;
};

// Drives a Reader until Next returns false and copies each row's string_view fields into owned
// strings, so the rows outlive the local reader. Header and ReadFailed are read only after the
// loop has ended.
Read ReadAll(const std::string& text, ReaderOptions options = {}) {
  std::istringstream in(text);
  Reader reader(in, options);
  Read read;
  while (reader.Next()) {
    Row row{reader.Line(), {}, reader.Fault()};
    for (const std::string_view f : reader.Fields()) row.fields.emplace_back(f);
    read.rows.push_back(std::move(row));
  }
  read.header = reader.Header();
  read.failed = reader.ReadFailed();
  return read;
}

struct ReadCase {
  const char* name;
  std::string input;
  std::vector<std::string> header;
  std::vector<Row> rows;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReadCase> {};

// Each case needs its header and its rows exactly, and must not fail the read.
TEST_P(ReaderCases, GiveTheRowsWithTheirLines) {
  const Read read = ReadAll(GetParam().input);
  EXPECT_EQ(read.header, GetParam().header);
  EXPECT_EQ(read.rows, GetParam().rows);
  EXPECT_FALSE(read.failed);
}

using V = std::vector<std::string>;

// The first line becomes the header only when none of its fields reads as a number, and it fixes
// the separator for the whole file, tabs winning over semicolons. Quoted fields drop the blanks
// around their quotes and turn doubled quotes into one. A byte order mark is skipped. A bad line
// becomes a row with a fault, and reading goes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderCases,
    ::testing::Values(
        ReadCase{"Empty", "", {}, {}}, ReadCase{"OnlyBlankLines", "\n  \n\t\r\n", {}, {}},
        ReadCase{"OnlyAHeader", "t,ea,eb,ec\n", {"t", "ea", "eb", "ec"}, {}},
        ReadCase{"CommasWithHeader",
                 "ea,eb,ec\n1,2,3\n4.5,-6e-3,7\n",
                 {"ea", "eb", "ec"},
                 {{2, {"1", "2", "3"}, ""}, {3, {"4.5", "-6e-3", "7"}, ""}}},
        ReadCase{"NoHeader",
                 "1,2,3\n4,5,6\n",
                 {},
                 {{1, V{"1", "2", "3"}, ""}, {2, V{"4", "5", "6"}, ""}}},
        // One number makes the first line data: its other fields are bad values,
        // left for the caller to name, not a header to drop silently.
        ReadCase{"FirstLineWithANumberIsData", "t,1,eb\n", {}, {{1, V{"t", "1", "eb"}, ""}}},
        ReadCase{"Semicolons", "a;b\n1;2\n", {"a", "b"}, {{2, V{"1", "2"}, ""}}},
        ReadCase{"Tabs", "1\t2\t3\n", {}, {{1, V{"1", "2", "3"}, ""}}},
        ReadCase{"TabsWinOverSemicolons", "1;2\t3\n", {}, {{1, V{"1;2", "3"}, ""}}},
        // The separator stays the first line's: a decimal comma under
        // semicolons is one field, never two numbers.
        ReadCase{"SeparatorFixedByTheFirstLine",
                 "1;2;3\n1,5;2;3\n4,5,6\n",
                 {},
                 {{1, V{"1", "2", "3"}, ""}, {2, V{"1,5", "2", "3"}, ""}, {3, V{"4,5,6"}, ""}}},
        ReadCase{"Crlf",
                 "ea,eb\r\n1,2\r\n\r\n3,4\r\n",
                 {"ea", "eb"},
                 {{2, V{"1", "2"}, ""}, {4, V{"3", "4"}, ""}}},
        ReadCase{"BlankLinesCounted",
                 "\n\n1,2\n   \n\n3,4\n",
                 {},
                 {{3, V{"1", "2"}, ""}, {6, V{"3", "4"}, ""}}},
        ReadCase{
            "LastLineWithoutLineEnd", "1,2\n3,4", {}, {{1, V{"1", "2"}, ""}, {2, V{"3", "4"}, ""}}},
        ReadCase{"BlanksAroundFieldsDropped", " 1 ,  2  ,3 \n", {}, {{1, V{"1", "2", "3"}, ""}}},
        ReadCase{"EmptyFieldsKept", "1,,3,\n", {}, {{1, V{"1", "", "3", ""}, ""}}},
        ReadCase{"Quoted",
                 "\"t\",\"ea\"\n\"08:00:01,5\",\"say \"\"hi\"\"\"\n \"a\" ,b\n",
                 {"t", "ea"},
                 {{2, V{"08:00:01,5", "say \"hi\""}, ""}, {3, V{"a", "b"}, ""}}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBFt,ea\n1,2\n", {"t", "ea"}, {{2, V{"1", "2"}, ""}}},
        ReadCase{"BadRowsInTheMiddle",
                 "ea,eb\n1,2\n\"open,3\n\"x\"y,4\n5,6\n",
                 {"ea", "eb"},
                 {{2, V{"1", "2"}, ""},
                  {3, {}, "aspas sem fechamento."},
                  {4, {}, "texto depois de um campo entre aspas."},
                  {5, V{"5", "6"}, ""}}},
        // A bad first line is a row, named, not a header.
        ReadCase{"BadFirstLine",
                 "\"a,b\n1,2\n",
                 {},
                 {{1, {}, "aspas sem fechamento."}, {2, V{"1", "2"}, ""}}}));

// With detection on, "perfil.txt" holds no number and would be taken as a header. With detection
// off, both lines come back as rows 1 and 2.
TEST(Reader, HeaderDetectionCanBeTurnedOff) {
  const Read read = ReadAll("perfil.txt\nviga.txt\n", {.detectHeader = false});
  EXPECT_TRUE(read.header.empty());
  EXPECT_EQ(read.rows, (std::vector<Row>{{1, V{"perfil.txt"}, ""}, {2, V{"viga.txt"}, ""}}));
}

// With maxFields at 3, the four-field line is a faulted row whose message names the limit. The
// line after it still reads normally.
TEST(Reader, TooManyFieldsIsABadRow) {
  const Read read = ReadAll("1,2,3\n1,2,3,4\n5,6\n", {.maxFields = 3});
  EXPECT_EQ(read.rows,
            (std::vector<Row>{
                {1, V{"1", "2", "3"}, ""}, {2, {}, "mais de 3 campos."}, {3, V{"5", "6"}, ""}}));
}

// A line longer than the buffer is read whole; one longer than the limit is
// named and skipped without being held, and the next line reads normally.
TEST(Reader, VeryLongLines) {
  // The 300000-character field is kept whole. Both 3000000-character lines exceed the 1000000
  // limit and are faulted, including the last one, which has no line end.
  const std::string longField(300000, '7');
  const std::string tooLong(3 * 1000 * 1000, 'x');
  const std::string input = "1,2\n" + longField + ",3\n" + tooLong + "\n4,5\n" + tooLong;
  const Read read = ReadAll(input, {.maxLineLength = 1000 * 1000});
  EXPECT_EQ(read.rows, (std::vector<Row>{{1, V{"1", "2"}, ""},
                                         {2, V{longField, "3"}, ""},
                                         {3, {}, "mais de 1000000 caracteres."},
                                         {4, V{"4", "5"}, ""},
                                         {5, {}, "mais de 1000000 caracteres."}}));
}

// The limit counts the line without its line end, wherever the line falls.
TEST(Reader, TheLongestLineIsExact) {
  // "ten" is exactly 10 characters and "eleven" is 11. With a limit of 10, every ten passes and
  // every eleven is faulted, whether it ends in \n or \r\n. The final ten, with no line end at
  // all, also passes.
  const std::string ten = "1234567,90", eleven = "1234567,901";
  const Read read = ReadAll(ten + "\n" + eleven + "\n" + ten + "\r\n" + eleven + "\r\n" + ten,
                            {.maxLineLength = 10});
  const std::string fault = "mais de 10 caracteres.";
  EXPECT_EQ(read.rows, (std::vector<Row>{{1, V{"1234567", "90"}, ""},
                                         {2, {}, fault},
                                         {3, V{"1234567", "90"}, ""},
                                         {4, {}, fault},
                                         {5, V{"1234567", "90"}, ""}}));
}

// Many rows of varied lengths cross the chunk boundaries at every offset; the
// rows come back whole and in order, from a stream and from a FILE alike.
TEST(Reader, RowsAcrossChunkBoundaries) {
  // The fixed seed makes the input the same on every run. Each line has one to five fields such as
  // "4213." or "4213.555", joined by ';', and every seventh line ends in \r\n. Every field holds a
  // digit, so the first line is data and numbering starts at 1.
  std::mt19937 random(12);
  std::string input;
  std::vector<Row> expected;
  for (std::size_t line = 1; line <= 30000; ++line) {
    V fields;
    const int n = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < n; ++i)
      fields.push_back(std::to_string(random() % 100000) + "." + std::string(random() % 9, '5'));
    for (int i = 0; i < n; ++i) input += (i ? ";" : "") + fields[static_cast<std::size_t>(i)];
    input += line % 7 == 0 ? "\r\n" : "\n";
    expected.push_back({line, fields, ""});
  }
  EXPECT_EQ(ReadAll(input).rows, expected);

  // The same bytes are read through a FILE* from tmpfile, rewound before reading. Fields are
  // compared one by one as views against the expected strings.
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(input.data(), 1, input.size(), file);
  std::rewind(file);
  Reader reader(file);
  std::size_t count = 0;
  while (reader.Next()) {
    ASSERT_LT(count, expected.size());
    EXPECT_EQ(reader.Line(), expected[count].line);
    ASSERT_EQ(reader.Fields().size(), expected[count].fields.size());
    for (std::size_t i = 0; i < reader.Fields().size(); ++i)
      EXPECT_EQ(reader.Fields()[i], expected[count].fields[i]);
    ++count;
  }
  EXPECT_EQ(count, expected.size());
  EXPECT_FALSE(reader.ReadFailed());
  std::fclose(file);
}

// With badbit set before any read, Next returns false at once and ReadFailed is true. That
// separates a failed stream from the Empty case, which reads nothing but does not fail.
TEST(Reader, AFailingStreamIsReported) {
  std::istringstream in("1,2\n3,4\n");
  in.setstate(std::ios::badbit);
  Reader reader(in);
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.ReadFailed());
}

struct NumberCase {
  const char* text;
  std::optional<double> value;
};

// Only point-decimal text is accepted. Blanks around the number, a leading '+', ".5" and "5." are
// fine. A decimal comma, inf, nan, hex, an inner blank, "1e400" (which overflows) and a lone "."
// are all rejected. The sign bit is compared too, because "-0" must stay negative zero, which
// equality alone cannot show.
TEST(ParseNumber, PointFormatOnly) {
  const NumberCase cases[] = {{"1.5", 1.5},
                              {" -2e3 ", -2000},
                              {"+4", 4},
                              {".5", 0.5},
                              {"5.", 5},
                              {"1E-6", 1e-6},
                              {"-0", -0.0},
                              {"1,5", std::nullopt},
                              {"abc", std::nullopt},
                              {"", std::nullopt},
                              {".", std::nullopt},
                              {"+-1", std::nullopt},
                              {"1.2.3", std::nullopt},
                              {"inf", std::nullopt},
                              {"nan", std::nullopt},
                              {"1e400", std::nullopt},
                              {"0x10", std::nullopt},
                              {"1 2", std::nullopt}};
  for (const auto& c : cases) {
    const auto got = ParseNumber(c.text);
    EXPECT_EQ(got.has_value(), c.value.has_value()) << c.text;
    if (got && c.value) {
      EXPECT_EQ(*got, *c.value) << c.text;
      EXPECT_EQ(std::signbit(*got), std::signbit(*c.value)) << c.text;
    }
  }
}

// LineMessage prefixes "Linha n: ", and CellMessage adds the column name after the line.
TEST(LineMessage, NamesTheLine) {
  EXPECT_EQ(LineMessage(7, "aspas sem fechamento."), "Linha 7: aspas sem fechamento.");
  EXPECT_EQ(CellMessage(12, "eb", "'x' não é um número válido."),
            "Linha 12, coluna eb: 'x' não é um número válido.");
}

// ---------------------------------------------------------------- Writer

TEST(Writer, RowsOfNumbersAndTexts) {
  // The expected output shows the writer's rules. A plain text goes out bare, a text holding a
  // comma or quotes is quoted with its quotes doubled, and an empty text writes nothing, leaving a
  // trailing comma. Numbers use the shortest form that reads back, so 1e21 becomes 1e+21 and 3
  // stays 3.
  std::ostringstream out;
  {
    Writer writer(out);
    writer.Text("t");
    writer.Text("ea");
    writer.EndRow();
    writer.Text("08:00:01,5");
    writer.Number(0.1);
    writer.Number(-2.5e-7);
    writer.Number(1e21);
    writer.Number(3);
    writer.EndRow();
    writer.Text("say \"hi\"");
    writer.Text("");
    writer.EndRow();
    EXPECT_TRUE(writer.Flush());
  }
  EXPECT_EQ(out.str(), "t,ea\n\"08:00:01,5\",0.1,-2.5e-07,1e+21,3\n\"say \"\"hi\"\"\",\n");
}

// Every double, of any magnitude, reads back to the same bits; the rows stay
// whole across the writer's blocks.
TEST(Writer, NumbersReadBackToTheSameDouble) {
  // Random 64-bit patterns, taken as doubles with the non-finite ones skipped, join the edge
  // values: -0, the smallest normal, the largest, and denorm_min. They are written three per row
  // and read back with header detection off. Each is compared bit for bit, so a lost sign of zero
  // or a last-digit rounding would fail.
  std::mt19937_64 random(7);
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::denorm_min(),
                                0.1,
                                1.0 / 3};
  while (values.size() < 60000) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
  }
  std::ostringstream out;
  Writer writer(out);
  for (std::size_t i = 0; i < values.size(); ++i) {
    writer.Number(values[i]);
    if (i % 3 == 2) writer.EndRow();
  }
  writer.EndRow();
  ASSERT_TRUE(writer.Flush());

  std::istringstream in(out.str());
  Reader reader(in, {.detectHeader = false});
  std::size_t i = 0;
  while (reader.Next()) {
    ASSERT_TRUE(reader.Fault().empty());
    for (const std::string_view field : reader.Fields()) {
      ASSERT_LT(i, values.size());
      const auto back = ParseNumber(field);
      ASSERT_TRUE(back.has_value()) << field;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(values[i]))
          << field;
      ++i;
    }
  }
  EXPECT_EQ(i, values.size());
}

// Texts with separators of every kind, quotes and blanks at their ends come
// back from the reader as they went in, the first row's included.
TEST(Writer, TextsReadBackAsGiven) {
  // The alphabet holds every separator, a quote, a blank, a period and '\r', so random texts need
  // quoting in every way. Header detection is off so the first text row is not taken as a header.
  const std::string alphabet = "ab,;\t\"x 1.\r";
  std::mt19937 random(3);
  std::vector<std::string> texts;
  for (int i = 0; i < 2000; ++i) {
    std::string t;
    const int n = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < n; ++k) t += alphabet[random() % alphabet.size()];
    texts.push_back(t);
  }
  std::ostringstream out;
  {
    Writer writer(out);
    for (const auto& t : texts) {
      writer.Text(t);
      writer.Text("1");
      writer.EndRow();
    }
  }
  const Read read = ReadAll(out.str(), {.detectHeader = false});
  ASSERT_EQ(read.rows.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(read.rows[i].fields, (V{texts[i], "1"})) << out.str().substr(0, 200);
  }
}

// Rows formatted apart and handed over whole, in blocks small and large,
// between rows written field by field: the same bytes as all field by field.
TEST(Writer, RowsFormattedApartMatchTheFieldsWrittenInPlace) {
  // Rows in a run of 5000 are written in one of three ways: field by field, in blocks of just over
  // 100 bytes, or in blocks of over 200000 bytes, cycling through runs. Shifting the random value
  // right by 2 clears the sign and top exponent bits, so a lies in [0,2). Every fifth text holds a
  // comma and a quote, which forces quoting.
  std::mt19937_64 random(11);
  std::ostringstream inPlace, apart;
  Writer direct(inPlace), blocks(apart);
  std::string block;
  for (int row = 0; row < 40000; ++row) {
    const int run = (row / 5000) % 3;  // runs of rows of each kind
    const bool handOver = run != 0;
    const double a = std::bit_cast<double>(random() >> 2), b = static_cast<double>(row) / 7;
    const std::string text = row % 5 == 0 ? "t,\"" + std::to_string(row) : std::to_string(row);
    direct.Text(text);
    direct.Number(a);
    direct.Number(b);
    direct.EndRow();
    if (handOver) {
      AppendText(block, text);
      block += ',';
      AppendNumber(block, a);
      block += ',';
      AppendNumber(block, b);
      block += '\n';
      // Blocks of about 100 bytes and of far more than the writer's buffer.
      if (block.size() > (run == 1 ? 100u : 200000u)) {
        blocks.Rows(block);
        block.clear();
      }
    } else {
      // The pending block goes out before the next row is written field by field, so rows keep
      // their order.
      blocks.Rows(block);
      block.clear();
      blocks.Text(text);
      blocks.Number(a);
      blocks.Number(b);
      blocks.EndRow();
    }
  }
  // Hands over the last partial block left when the loop ends.
  blocks.Rows(block);
  ASSERT_TRUE(direct.Flush());
  ASSERT_TRUE(blocks.Flush());
  // Sizes are compared first so a mismatch prints briefly. The full comparison goes through
  // EXPECT_TRUE so gtest never prints megabytes of output.
  EXPECT_EQ(inPlace.str().size(), apart.str().size());
  EXPECT_TRUE(inPlace.str() == apart.str());
}

// Writes to /dev/full fail with no space left. The 100000 rows go through a FILE*, and one row
// goes through an ofstream; either way Flush must return false. The test is skipped where the
// device is missing.
TEST(Writer, AFullDeviceIsReported) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  {
    Writer writer(full);
    for (int i = 0; i < 100000; ++i) {
      writer.Number(i);
      writer.EndRow();
    }
    EXPECT_FALSE(writer.Flush());
  }
  std::fclose(full);

  std::ofstream stream("/dev/full");
  Writer writer(stream);
  writer.Number(1);
  writer.EndRow();
  EXPECT_FALSE(writer.Flush());
}

}  // namespace
}  // namespace resmat::csv
