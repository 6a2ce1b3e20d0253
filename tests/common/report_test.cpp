// The reports' formulas and the report document: each tree typeset as MathML
// and as LaTeX, the prose escaped for pdflatex, and the three files a report
// is written as. Random trees check what no table can list: the MathML stays
// well-formed, the LaTeX's braces balance and every number keeps its text.
#include "common/core/report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/formula_markup.h"
#include "common/core/language.h"
#include "tests/common/xml_check.h"

namespace resmat {
namespace {

using testing::XmlCheck;

Expr S(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// Each test chooses its languages; the others start in Portuguese.
class FormulaMarkup : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage(Language::Portuguese); }
};
class ReportDocument : public FormulaMarkup {};

struct MarkupCase {
  const char* name;
  Expr expr;
  const char* mathml;  // inside <math>
  const char* latex;
};

TEST_F(FormulaMarkup, TypesetsEachNodeAsATextbookDoes) {
  SetLanguage(Language::English);
  const Expr a = S("a"), b = S("b"), c = S("c"), two = Expr::Integer(2);
  const Expr minus40 = Expr::Number(-40, "-40.000");
  const MarkupCase cases[] = {
      {"indexed Greek symbol", S("σ", "x"), "<msub><mi>σ</mi><mi>x</mi></msub>", "{{\\sigma}}_{x}"},
      {"numeric index", S("ε", "1"), "<msub><mi>ε</mi><mn>1</mn></msub>", "{{\\varepsilon}}_{1}"},
      {"two coordinates", S("τ", "xz"), "<msub><mi>τ</mi><mrow><mi>x</mi><mi>z</mi></mrow></msub>",
       "{{\\tau}}_{xz}"},
      {"word index, accented", S("τ", "máx"), "<msub><mi>τ</mi><mi>máx</mi></msub>",
       "{{\\tau}}_{\\mathrm{m\\acute{a}x}}"},
      {"fraction", (a + b) / two,
       "<mfrac><mrow><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow></mrow><mrow><mn>2</mn></mrow>"
       "</mfrac>",
       "\\frac{a + b}{2}"},
      {"negative number after minus", Expr::Number(30, "30.000") - minus40,
       "<mrow><mn>30.000</mn><mo>−</mo><mrow><mo>(</mo><mn>-40.000</mn><mo>)</mo></mrow></mrow>",
       "30.000 - (-40.000)"},
      {"grouped right operand", a - (b + c),
       "<mrow><mi>a</mi><mo>−</mo><mrow><mo>(</mo><mrow><mi>b</mi><mo>+</mo><mi>c</mi></mrow>"
       "<mo>)</mo></mrow></mrow>",
       "a - \\left(b + c\\right)"},
      {"product", two * c, "<mrow><mn>2</mn><mo>·</mo><mi>c</mi></mrow>", "2 \\cdot c"},
      {"power of a sum", Pow(a + b, two),
       "<msup><mrow><mo>(</mo><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mo>)</mo></mrow><mrow>"
       "<mn>2</mn></mrow></msup>",
       "{\\left(a + b\\right)}^{2}"},
      {"root", Sqrt(a), "<msqrt><mi>a</mi></msqrt>", "\\sqrt{a}"},
      {"negated sum", -(a + b),
       "<mrow><mo>−</mo><mrow><mo>(</mo><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mo>)</mo>"
       "</mrow></mrow>",
       "-\\left(a + b\\right)"},
      {"absolute value", Call(Function::Abs, {a - b}),
       "<mrow><mo>|</mo><mrow><mi>a</mi><mo>−</mo><mi>b</mi></mrow><mo>|</mo></mrow>",
       "\\left|a - b\\right|"},
      {"sine", Call(Function::Sin, {two * S("θ")}),
       "<mrow><mi>sin</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>2</mn><mo>·</mo><mi>θ</mi>"
       "</mrow><mo>)</mo></mrow></mrow>",
       "\\sin\\left(2 \\cdot {\\theta}\\right)"},
      {"two arguments", Call(Function::Atan2, {a, b}),
       "<mrow><mi>atan2</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>a</mi><mo>;</mo><mi>b</mi>"
       "<mo>)</mo></mrow></mrow>",
       "\\operatorname{atan2}\\left(a; b\\right)"},
      {"equation", Equation(a, b), "<mrow><mi>a</mi><mo>=</mo><mi>b</mi></mrow>", "a = b"},
      {"special characters", S("a&b<c"), "<mi>a&amp;b&lt;c</mi>", "a\\&b<c"},
      {"power of ten", Expr::Number(-0.0012, "-1.200E-03"), "<mn>-1.200E-03</mn>",
       "-1.200\\mathrm{E}{-}03"},
      {"power of ten squared", Pow(Expr::Number(200, "2.000E+02"), two),
       "<msup><mrow><mo>(</mo><mn>2.000E+02</mn><mo>)</mo></mrow><mrow><mn>2</mn></mrow></msup>",
       "{\\left(2.000\\mathrm{E}{+}02\\right)}^{2}"},
  };
  for (const MarkupCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(MathML(test.expr), std::string("<math>") + test.mathml + "</math>");
    EXPECT_EQ(Latex(test.expr), test.latex);
  }
  EXPECT_EQ(MathML(a, true), "<math display=\"block\"><mi>a</mi></math>");
}

// Portuguese writes sen and tg, which LaTeX has no command for; a decimal
// comma stays one number in math mode.
TEST_F(FormulaMarkup, FunctionsAndNumbersInEachLanguage) {
  const Expr angle = Expr::Number(30.5, "30,5");
  SetLanguage(Language::Portuguese);
  EXPECT_EQ(Latex(Call(Function::Sin, {angle})), "\\operatorname{sen}\\left(30{,}5\\right)");
  EXPECT_EQ(Latex(Call(Function::Tan, {angle})), "\\operatorname{tg}\\left(30{,}5\\right)");
  EXPECT_EQ(Latex(Call(Function::Max, {angle, angle})),
            "\\operatorname{m\\acute{a}x}\\left(30{,}5; 30{,}5\\right)");
  EXPECT_EQ(MathML(Call(Function::Sin, {angle})),
            "<math><mrow><mi>sen</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>30,5</mn><mo>)</mo>"
            "</mrow></mrow></math>");
  SetLanguage(Language::English);
  EXPECT_EQ(Latex(Call(Function::Tan, {angle})), "\\tan\\left(30{,}5\\right)");
  EXPECT_EQ(Latex(Call(Function::Atan, {angle})), "\\arctan\\left(30{,}5\\right)");
  EXPECT_EQ(Latex(Call(Function::Acos, {angle})), "\\arccos\\left(30{,}5\\right)");
  EXPECT_EQ(Latex(Call(Function::Max, {angle, angle})), "\\max\\left(30{,}5; 30{,}5\\right)");
}

TEST_F(FormulaMarkup, ProseCompilesWithoutAFontEncoding) {
  const struct {
    const char* text;
    const char* latex;
  } cases[] = {
      {"Direção e posição", "Dire\\c{c}\\~{a}o e posi\\c{c}\\~{a}o"},
      {"círculo, ângulo, três, média", "c\\'{\\i}rculo, \\^{a}ngulo, tr\\^{e}s, m\\'{e}dia"},
      {"σ1 ≥ σ2", "${\\sigma}$1 ${\\geq}$ ${\\sigma}$2"},
      {"×10⁻⁶ µε", "${\\times}$10$^{-6}$ ${\\mu}{\\varepsilon}$"},
      {"50% & $3 #1 a_b {x} ~ ^ \\",
       "50\\% \\& \\$3 \\#1 a\\_b \\{x\\} \\~{} \\^{} \\textbackslash{}"},
      {"θ = 30°", "${\\theta}$ = 30${^\\circ}$"},
      {"〒", "?"},
  };
  for (const auto& test : cases) EXPECT_EQ(LatexText(test.text), test.latex) << test.text;
}

// ---- random trees ----

constexpr Function kOneArgument[] = {Function::Sin,  Function::Cos,  Function::Tan,
                                     Function::Atan, Function::Acos, Function::Abs};

struct RandomTrees {
  std::mt19937 rng{20261217};
  std::vector<std::string> numbers;  // the texts of the numbers put in

  Expr Number() {
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    const double v = value(rng);
    char text[40];
    std::snprintf(text, sizeof text, rng() % 3 ? "%.3f" : "%.4E", v);
    std::string shown = text;
    if (rng() % 2)
      for (char& c : shown)
        if (c == '.') c = ',';  // as the Portuguese windows show it
    numbers.push_back(shown);
    return Expr::Number(v, shown);
  }
  Expr Symbol() {
    static const char* const bases[] = {"σ", "τ", "ε", "γ", "θ", "ν", "E", "C", "R", "|n|"};
    static const char* const indices[] = {"", "x", "xz", "1", "oct", "máx", "θ0", "vM"};
    return Expr::Symbol(bases[rng() % 10], indices[rng() % 8]);
  }
  Expr Tree(int depth) {
    const int pick = depth <= 0 ? static_cast<int>(rng() % 2) : static_cast<int>(rng() % 13);
    const auto next = [&] { return Tree(depth - 1); };
    switch (pick) {
      case 0:
        return Number();
      case 1:
        return Symbol();
      case 2:
        return next() + next();
      case 3:
        return next() - next();
      case 4:
        return next() * next();
      case 5:
        return next() / next();
      case 6:
        return -next();
      case 7:
        return Pow(next(), Expr::Integer(2));
      case 8:
        return Sqrt(next());
      case 9:
        return Call(Function::Abs, {next()});
      case 10:
        return Call(Function::Max, {next(), next(), next()});
      case 11:
        return Call(kOneArgument[rng() % 6], {next()});
      default:
        return Equation(next(), next());
    }
  }
};

// Braces that open and close in order, counting neither \{ nor \}.
bool BracesBalance(const std::string& latex) {
  int depth = 0;
  for (std::size_t i = 0; i < latex.size(); ++i) {
    if (latex[i] == '\\' && i + 1 < latex.size() && (latex[i + 1] == '{' || latex[i + 1] == '}')) {
      ++i;
      continue;
    }
    if (latex[i] == '{') ++depth;
    if (latex[i] == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

// \left and \right pair up as parentheses do.
bool DelimitersPair(const std::string& latex) {
  int depth = 0;
  for (std::size_t at = 0; (at = latex.find('\\', at)) != std::string::npos; ++at) {
    if (latex.compare(at, 5, "\\left") == 0) ++depth;
    if (latex.compare(at, 6, "\\right") == 0 && --depth < 0) return false;
  }
  return depth == 0;
}

TEST_F(FormulaMarkup, RandomTreesStayWellFormedWithEveryNumber) {
  for (Language language : {Language::Portuguese, Language::English}) {
    SetLanguage(language);
    RandomTrees random;
    for (int n = 0; n < 1500; ++n) {
      random.numbers.clear();
      const Expr tree = random.Tree(4);
      const std::string mathml = MathML(tree, n % 2 == 0);
      const std::string latex = Latex(tree);
      ASSERT_EQ(XmlCheck::Problem(mathml), "") << mathml;
      ASSERT_TRUE(BracesBalance(latex)) << latex;
      ASSERT_TRUE(DelimitersPair(latex)) << latex;
      for (const std::string& number : random.numbers) {
        ASSERT_NE(mathml.find("<mn>" + number + "</mn>"), std::string::npos) << number << mathml;
        // The decimal comma kept whole, the power of ten upright with its sign.
        std::string inLatex;
        for (std::size_t k = 0; k < number.size(); ++k)
          inLatex += number[k] == ','   ? std::string("{,}")
                     : number[k] == 'E' ? std::string("\\mathrm{E}")
                     : k > 0 && (number[k] == '+' || number[k] == '-')
                         ? "{" + std::string(1, number[k]) + "}"
                         : std::string(1, number[k]);
        ASSERT_NE(latex.find(inLatex), std::string::npos) << number << " in " << latex;
      }
    }
  }
}

// ---- the report ----

// σx = 80, σz = -40: the centre and the radius of Mohr's circle, an equation,
// then a fault, as a calculation that stopped there leaves it.
Report SampleReport() {
  Report report;
  report.program = "planestate";
  report.calculator = "Estado plano de tensões";
  report.date = "2026-01-02";
  report.inputs = {{"SigmaX", "80", ""}, {"SigmaZ", "-40", ""}, {"Módulo & <E>", "2e5", ""}};
  report.results = {{"Centro do círculo", "20,000", "C"}, {"Raio & <R>", "60,000", "R"}};
  report.figures.push_back({"Círculo & <figura>", {500, 300}, [](Canvas& canvas) {
                              canvas.MoveTo(0, 0);
                              canvas.LineTo(10, 10);
                            }});
  Working& w = report.working;
  w.Given(S("σ", "x"), 80, "80,000");
  w.Given(S("σ", "z"), -40, "-40,000");
  w.Add("C", S("C"), (S("σ", "x") + S("σ", "z")) / Expr::Integer(2), 20, "20,000",
        "Centro do círculo de Mohr (ação):");
  w.Add("R", S("R"), Call(Function::Abs, {S("σ", "x") - S("C")}), 60, "60,000");
  w.AddEquation("check", S("C") + S("R"), S("σ", "x"), "Verificação, ×10⁻⁶ % & σ:");
  w.Stop("Não foi possível calcular τ: divisão por zero & <nada>.");
  return report;
}

TEST_F(ReportDocument, HtmlIsOneWellFormedPageWithEverything) {
  for (Language language : {Language::Portuguese, Language::English}) {
    SetLanguage(language);
    const Report report = SampleReport();
    const std::string html = ReportHtml(report);
    ASSERT_EQ(XmlCheck::Problem(html), "") << html;
    EXPECT_NE(html.find(language == Language::English ? "lang=\"en\"" : "lang=\"pt-BR\""),
              std::string::npos);
    for (const ReportRow& row : report.inputs) {
      EXPECT_NE(html.find(XmlEscaped(row.caption)), std::string::npos) << row.caption;
      EXPECT_NE(html.find(XmlEscaped(row.text)), std::string::npos) << row.text;
    }
    // Each result: its caption, its key, its value, on one line of the table.
    for (const ReportRow& row : report.results)
      EXPECT_NE(html.find("<tr><td>" + XmlEscaped(row.caption) + "</td><td class=\"key\">" +
                          row.key + "</td><td class=\"value\">" + row.text + "</td></tr>"),
                std::string::npos)
          << row.key;
    // A figure is written only from the drawing's SVG.
    EXPECT_EQ(html.find("<figure"), std::string::npos);
    // Self-contained and printable: no script, nothing fetched.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_NE(html.find("@page{size:A4"), std::string::npos);
    const std::vector<std::string> elements = XmlCheck::Elements(html);
    EXPECT_EQ(std::count(elements.begin(), elements.end(), "math"), 3);
    // The centre's formula and the same with its numbers.
    EXPECT_EQ(std::count(elements.begin(), elements.end(), "mfrac"), 2);
    // The step that uses the centre links to it, and the fault comes last.
    EXPECT_NE(html.find("<a href=\"#step1\">C</a>"), std::string::npos);
    const std::size_t fault = html.find(XmlEscaped(report.working.Fault()));
    ASSERT_NE(fault, std::string::npos);
    EXPECT_GT(fault, html.rfind("<math"));
    EXPECT_NE(html.find("⇒"), std::string::npos);
    EXPECT_NE(html.find(language == Language::English ? "Step by step" : "Passo a passo"),
              std::string::npos);
  }
}

// The SVG that the drawing side made goes in whole, without its XML
// declaration, after the results and before the working, with its caption.
TEST_F(ReportDocument, HtmlInlinesEachFigureBetweenResultsAndWorking) {
  SetLanguage(Language::Portuguese);
  const Report report = SampleReport();
  const std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"500\" "
      "height=\"300\" xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"0\" y1=\"0\" x2=\"10\" "
      "y2=\"10\"/><text>&lt;σ&gt;</text></svg>\n";
  const std::string html = ReportHtml(report, {svg});
  ASSERT_EQ(XmlCheck::Problem(html), "") << html;
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  const std::size_t figure = html.find("<figure id=\"fig1\"><svg width=\"500\"");
  ASSERT_NE(figure, std::string::npos) << html;
  EXPECT_GT(figure, html.find("<td class=\"value\">60,000</td>"));
  EXPECT_LT(figure, html.find("<div class=\"step\""));
  EXPECT_NE(html.find("</svg><figcaption>Círculo &amp; &lt;figura&gt;</figcaption></figure>"),
            std::string::npos);
  const std::vector<std::string> elements = XmlCheck::Elements(html);
  EXPECT_EQ(std::count(elements.begin(), elements.end(), "svg"), 1);
}

// The .tex names each figure's PDF beside it, by the file's name alone, at the
// size the window draws it, never wider than the text.
TEST_F(ReportDocument, LatexIncludesTheFigureFilesBesideIt) {
  SetLanguage(Language::English);
  Report report = SampleReport();
  report.figures.push_back({"Wide", {1200, 300}, [](Canvas&) {}});
  const std::vector<std::string> files = LatexFigureFiles("out/dir/memo.tex", 2);
  EXPECT_EQ(files, (std::vector<std::string>{"out/dir/memo-fig1.pdf", "out/dir/memo-fig2.pdf"}));
  const std::string tex = ReportLatex(report, files);
  EXPECT_TRUE(BracesBalance(tex));
  // 500 pixels at 96 to the inch; 1200 would pass the 16 cm of text.
  const std::size_t first = tex.find("\\includegraphics[width=13.23cm]{memo-fig1.pdf}");
  const std::size_t second = tex.find("\\includegraphics[width=16.00cm]{memo-fig2.pdf}");
  ASSERT_NE(first, std::string::npos) << tex;
  EXPECT_NE(second, std::string::npos) << tex;
  EXPECT_GT(first, tex.find("60,000"));
  EXPECT_LT(second, tex.find("\\begin{align*}"));
  EXPECT_NE(tex.find("C\\'{\\i}rculo \\& \\textless{}figura\\textgreater{}"), std::string::npos);
  // Without the files, no figure.
  EXPECT_EQ(ReportLatex(report).find("\\includegraphics"), std::string::npos);
}

TEST_F(ReportDocument, LatexUsesOnlyTheBasePackagesAndEscapesItsProse) {
  for (Language language : {Language::Portuguese, Language::English}) {
    SetLanguage(language);
    const std::string tex = ReportLatex(SampleReport());
    EXPECT_TRUE(BracesBalance(tex));
    EXPECT_TRUE(DelimitersPair(tex));
    // Only amsmath, graphicx and longtable; prose in ASCII with accents as
    // commands, so no font encoding or input encoding is needed.
    std::vector<std::string> packages;
    for (std::size_t at = 0; (at = tex.find("\\usepackage{", at)) != std::string::npos; ++at)
      packages.push_back(tex.substr(at + 12, tex.find('}', at) - at - 12));
    EXPECT_EQ(packages, (std::vector<std::string>{"amsmath", "graphicx", "longtable"}));
    for (unsigned char c : tex) ASSERT_LT(c, 0x80) << "non-ASCII byte in the .tex";
    EXPECT_NE(tex.find("Centro do c\\'{\\i}rculo de Mohr (a\\c{c}\\~{a}o):"), std::string::npos);
    EXPECT_NE(tex.find("M\\'{o}dulo \\& \\textless{}E\\textgreater{}"), std::string::npos);
    EXPECT_NE(tex.find("C &= \\frac{{{\\sigma}}_{x} + {{\\sigma}}_{z}}{2}"), std::string::npos);
    EXPECT_NE(tex.find("&= \\frac{80{,}000 + (-40{,}000)}{2}"), std::string::npos);
    EXPECT_NE(tex.find("Centro do c\\'{\\i}rculo & \\texttt{C} & 20,000 \\\\"),
              std::string::npos);  // the results table: caption, key, as shown
    EXPECT_NE(tex.find("\\Rightarrow"), std::string::npos);
    EXPECT_GT(tex.find("divis\\~{a}o por zero \\& \\textless{}nada\\textgreater{}"),
              tex.rfind("\\end{align*}"));
  }
}

TEST_F(ReportDocument, TextIsThePlainWorkingAfterTheTables) {
  SetLanguage(Language::English);
  const Report report = SampleReport();
  const std::string text = ReportText(report);
  EXPECT_EQ(
      text.find("Estado plano de tensões\nCalculation report · planestate · Date: 2026-01-02\n"),
      0u);
  EXPECT_NE(text.find("\nInputs\nSigmaX\t80\nSigmaZ\t-40\n"), std::string::npos);
  EXPECT_NE(text.find("\nResults\nC\t20,000\nR\t60,000\n"), std::string::npos);
  const std::string working = PlainText(report.working);
  ASSERT_GE(text.size(), working.size());
  EXPECT_EQ(text.substr(text.size() - working.size()), working);
}

// A report with a table and a figure in each part: the segment-like table of
// the inputs with its drawing, then the results with a figure and a wide
// table of many rows.
Report ReportWithTables() {
  Report report = SampleReport();
  report.figures.front().part = ReportPart::Results;
  report.figures.insert(report.figures.begin(),
                        {"Desenho & <seção>", {400, 200}, [](Canvas&) {}, ReportPart::Inputs});
  report.tables.push_back({"Tabela de resultados & <largos>",
                           {"Trecho", "τmáx (Vy)", "posição", "a", "b", "c", "d", "σ"},
                           {},
                           ReportPart::Results});
  for (int k = 1; k <= 60; ++k) {
    std::vector<std::string> row;
    for (int c = 0; c < 8; ++c) row.push_back(std::to_string(k) + "." + std::to_string(c));
    report.tables.back().rows.push_back(row);
  }
  report.tables.insert(report.tables.begin(), {"Geometria & <dados>",
                                               {"Trecho", "Xi", "tipo"},
                                               {{"1", "-2.5", "r"}, {"2", "1e3", "c"}},
                                               ReportPart::Inputs});
  return report;
}

TEST_F(ReportDocument, OutlinePutsEachTableAndFigureInItsPart) {
  using Kind = ReportBlock::Kind;
  const Report report = ReportWithTables();
  std::vector<std::pair<Kind, std::size_t>> outline;
  for (const ReportBlock& block : ReportOutline(report))
    outline.emplace_back(
        block.kind, block.kind == Kind::Table || block.kind == Kind::Figure ? block.index : 99);
  const std::vector<std::pair<Kind, std::size_t>> expected = {
      {Kind::Inputs, 99}, {Kind::Table, 0}, {Kind::Figure, 0},  {Kind::Results, 99},
      {Kind::Figure, 1},  {Kind::Table, 1}, {Kind::Working, 99}};
  EXPECT_EQ(outline, expected);
  // A working with neither a step nor a fault has no part of its own.
  Report plain = report;
  plain.working = Working();
  EXPECT_EQ(ReportOutline(plain).back().kind, Kind::Table);
  for (const std::string& text : {ReportHtml(plain), ReportLatex(plain), ReportText(plain)})
    EXPECT_EQ(text.find("Passo a passo"), std::string::npos);
}

// Every format writes the tables where the outline puts them: the caption,
// the headings once at the head (repeated by the browser, by longtable, by
// the page painter), then each row's cells in order.
TEST_F(ReportDocument, TablesAreWrittenInEveryFormatInTheirPlace) {
  for (Language language : {Language::Portuguese, Language::English}) {
    SetLanguage(language);
    const Report report = ReportWithTables();
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><line/></svg>";
    const std::string html = ReportHtml(report, {svg, svg});
    ASSERT_EQ(XmlCheck::Problem(html), "") << html;
    const std::vector<std::string> marks = {
        "<h2>" + std::string(Translate("Dados")) + "</h2>",
        "<caption>Geometria &amp; &lt;dados&gt;</caption>",
        "<figure id=\"fig1\">",
        "<h2>" + std::string(Translate("Resultados")) + "</h2>",
        "<figure id=\"fig2\">",
        "<caption>Tabela de resultados &amp; &lt;largos&gt;</caption>",
        "<h2>" + std::string(Translate("Passo a passo")) + "</h2>"};
    std::size_t at = 0;
    for (const std::string& mark : marks) {
      const std::size_t found = html.find(mark);
      ASSERT_NE(found, std::string::npos) << mark;
      EXPECT_GT(found, at) << mark;
      at = found;
    }
    EXPECT_NE(html.find("<table class=\"grid\"><caption>Geometria &amp; &lt;dados&gt;</caption>"
                        "<thead><tr><th>Trecho</th><th>Xi</th><th>tipo</th></tr></thead><tbody>"
                        "<tr><td>1</td><td>-2.5</td><td>r</td></tr>"
                        "<tr><td>2</td><td>1e3</td><td>c</td></tr></tbody></table>"),
              std::string::npos)
        << html;
    // Eight columns are set smaller; the head is written once.
    EXPECT_NE(html.find("<table class=\"grid wide\">"), std::string::npos);
    const std::vector<std::string> elements = XmlCheck::Elements(html);
    // The inputs', the results', and the two tables.
    EXPECT_EQ(std::count(elements.begin(), elements.end(), "thead"), 4);
    EXPECT_NE(html.find("<tr><td>60.0</td><td>60.1</td><td>60.2</td><td>60.3</td><td>60.4</td>"
                        "<td>60.5</td><td>60.6</td><td>60.7</td></tr>"),
              std::string::npos);

    const std::string tex = ReportLatex(report, {"m-fig1.pdf", "m-fig2.pdf"});
    EXPECT_TRUE(BracesBalance(tex));
    for (unsigned char c : tex) ASSERT_LT(c, 0x80) << "non-ASCII byte in the .tex";
    // The first head with the caption, the head of every later page with the
    // caption continued, both with the headings.
    const std::string headings = "\\textbf{Trecho} & \\textbf{Xi} & \\textbf{tipo} \\\\\n\\hline\n";
    const std::string continued = LatexText(ContinuedCaption("Geometria & <dados>"));
    const std::size_t first = tex.find("\\textbf{Geometria \\& \\textless{}dados\\textgreater{}}");
    ASSERT_NE(first, std::string::npos) << tex;
    const std::size_t firstHead = tex.find(headings + "\\endfirsthead\n", first);
    const std::size_t again = tex.find("{\\textbf{" + continued + "}", first);
    const std::size_t head = tex.find(headings + "\\endhead\n", first);
    ASSERT_NE(firstHead, std::string::npos) << tex;
    ASSERT_NE(again, std::string::npos) << tex;
    ASSERT_NE(head, std::string::npos) << tex;
    EXPECT_LT(firstHead, again);
    EXPECT_LT(again, head);
    EXPECT_NE(tex.find("\\begin{longtable}{|r|r|r|}", first - 200), std::string::npos);
    EXPECT_NE(tex.find("1 & -2.5 & r \\\\\n2 & 1e3 & c \\\\\n\\end{longtable}"), std::string::npos);
    EXPECT_NE(tex.find("{\\footnotesize"), std::string::npos);
    EXPECT_NE(tex.find("\\textbf{${\\tau}$m\\'{a}x (Vy)}"), std::string::npos) << tex;
    // The inputs' drawing after their table, the results' figure before theirs.
    EXPECT_LT(first, tex.find("{m-fig1.pdf}"));
    EXPECT_LT(tex.find("{m-fig1.pdf}"),
              tex.find("\\subsection*{" + LatexText(Translate("Resultados"))));
    EXPECT_LT(tex.find("{m-fig2.pdf}"), tex.find("\\textbf{Tabela de resultados"));
    EXPECT_LT(tex.find("\\textbf{Tabela de resultados"), tex.find("\\begin{align*}"));

    const std::string text = ReportText(report);
    EXPECT_NE(text.find("\nGeometria & <dados>\nTrecho\tXi\ttipo\n1\t-2.5\tr\n2\t1e3\tc\n"),
              std::string::npos)
        << text;
    EXPECT_LT(text.find("\nGeometria"), text.find("\n" + std::string(Translate("Resultados"))));
    EXPECT_LT(text.find("\n" + std::string(Translate("Resultados"))), text.find("\nTabela"));
    EXPECT_NE(text.find("\n60.0\t60.1\t60.2\t60.3\t60.4\t60.5\t60.6\t60.7\n"), std::string::npos);
  }
}

TEST_F(ReportDocument, FormatFollowsTheSuffix) {
  EXPECT_EQ(ReportFormatOf("a/b.html"), ReportFormat::Html);
  EXPECT_EQ(ReportFormatOf("REPORT.HTM"), ReportFormat::Html);
  EXPECT_EQ(ReportFormatOf("x.tex"), ReportFormat::Latex);
  EXPECT_EQ(ReportFormatOf("x.Txt"), ReportFormat::Text);
  EXPECT_EQ(ReportFormatOf("x.PDF"), ReportFormat::Pdf);
  EXPECT_EQ(ReportFormatOf("x.doc"), std::nullopt);
  EXPECT_EQ(ReportFormatOf("x"), std::nullopt);
  EXPECT_EQ(ReportFormatOf("dir.html/x"), std::nullopt);
}

TEST_F(ReportDocument, DateComesFromSourceDateEpoch) {
  const char* old = std::getenv("SOURCE_DATE_EPOCH");
  const std::string saved = old ? old : "";
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  EXPECT_EQ(ReportDate(), "2023-11-14");
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  EXPECT_EQ(ReportDate(), "1970-01-01");
  // Not a number of seconds: today's date.
  setenv("SOURCE_DATE_EPOCH", "soon", 1);
  const std::string today = ReportDate();
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(today, ReportDate());
  if (old) setenv("SOURCE_DATE_EPOCH", saved.c_str(), 1);
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ReportDocument, ReplacingAFileWritesItWholeOrLeavesTheOldOne) {
  SetLanguage(Language::Portuguese);
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("resmat-report-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const Report report = SampleReport();
  const fs::path target = dir / "memorial.txt";
  { std::ofstream(target) << "old"; }
  const auto save = [&report](const fs::path& path) {
    return ReplaceFile(path.string(), ReportText(report));
  };
  ASSERT_TRUE(save(target));
  EXPECT_EQ(Read(target), ReportText(report));
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IRUSR, 0u);
  // A folder that cannot take the temporary file: the old file stays whole,
  // and nothing is left beside it.
  if (geteuid() != 0) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(save(target));
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Read(target), ReportText(report));
  }
  // The target is a folder: the rename fails and the temporary file goes.
  const fs::path folder = dir / "taken.html";
  fs::create_directories(folder / "inside");
  EXPECT_FALSE(save(folder));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"memorial.txt", "taken.html"}));
  EXPECT_FALSE(save(dir / "no-such-folder" / "x.html"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace resmat

// ---- a table step ----

namespace resmat {
namespace {

// Two segments of a section: a legend, a row each with a word, a formula with
// its numbers and a value given; a sum; a later step that uses the sum.
Working TableWorking() {
  Working w;
  const Expr L = S("L", "k"), e = S("e", "k"), A = S("A", "k"), x = S("x̄", "k");
  w.BeginTable("segments", "Cada trecho & sua área <A>:", {S("k"), S("tipo"), L, e, A, x},
               {Equation(A, L * e)});
  const double lengths[] = {10, 20}, thick[] = {1, 0.5}, centres[] = {5, 0};
  for (int k = 0; k < 2; ++k) {
    w.Row();
    w.TextCell(0, std::to_string(k + 1));
    w.TextCell(1, k ? "arco" : "reta");
    w.Given(L, lengths[k], k ? "20.000" : "10.000");
    w.Given(e, thick[k], k ? "0.500" : "1.000");
    w.StatedCell(2, L, lengths[k], k ? "20.000" : "10.000");
    w.StatedCell(3, e, thick[k], k ? "0.500" : "1.000");
    w.Cell(4, A, L * e, lengths[k] * thick[k], "10.000", "A" + std::to_string(k + 1));
    w.StatedCell(5, x, centres[k], k ? "0.000" : "5.000");
  }
  w.SumCell(4, "area", S("A"), w.ColumnSum(4), "20.000");
  w.Add("mean", S("ā"), S("A") / Expr::Integer(2), 10, "10.000");
  return w;
}

TEST(TableStep, CellsBindTheirSymbolsAndSumsTheColumn) {
  const Working w = TableWorking();
  ASSERT_EQ(w.Steps().size(), 2u);
  const Step& table = w.Steps()[0];
  ASSERT_TRUE(table.IsTable());
  EXPECT_EQ(table.table.rows.size(), 2u);
  // Each cell's formula took its own row's numbers.
  EXPECT_EQ(PlainText(*table.table.Substituted(table.table.rows[1][4])), "20.000·0.500");
  EXPECT_EQ(table.table.Substituted(table.table.rows[1][4])->Evaluate(), 10);
  EXPECT_EQ(PlainText(*table.table.Substituted(table.table.rows[0][4])), "10.000·1.000");
  EXPECT_FALSE(table.table.Substituted(table.table.rows[0][1]).has_value());  // a word
  // The sum adds the column's values as shown, and a later step links to it.
  EXPECT_EQ(table.table.SumSubstituted(4)->Evaluate(), 20);
  EXPECT_EQ(w.Steps()[1].uses, (std::vector<std::string>{"segments"}));
  EXPECT_EQ(PlainText(w.Steps()[1].substituted), "20.000/2");
  // Keys find the cell and the table that holds it.
  EXPECT_EQ(w.Find("A2"), &w.Steps()[0]);
  ASSERT_NE(w.FindCell("area"), nullptr);
  EXPECT_EQ(w.FindCell("area")->value, 20);
  EXPECT_EQ(w.FindCell("nothing"), nullptr);
}

TEST(TableStep, ACellNamingAnUnknownNumberIsAProgrammingError) {
  Working w;
  EXPECT_THROW(w.Row(), std::logic_error);  // no table open
  w.BeginTable("t", "", {S("k"), S("A")});
  w.Row();
  EXPECT_THROW(w.Cell(1, S("A"), S("L") * S("e"), 1, "1"), std::logic_error);
  EXPECT_THROW(w.TextCell(2, "beyond"), std::logic_error);
}

TEST(TableStep, PlainTextAlignsTheColumnsUnderTheLegend) {
  const Working w = TableWorking();
  EXPECT_EQ(PlainText(w.Steps()[0]),
            "Cada trecho & sua área <A>:\n"
            "Ak = Lk·ek\n"
            "k | tipo | Lk     | ek    | Ak                    | x̄k\n"
            "1 | reta | 10.000 | 1.000 | 10.000·1.000 = 10.000 | 5.000\n"
            "2 | arco | 20.000 | 0.500 | 20.000·0.500 = 10.000 | 0.000\n"
            "Σ |      |        |       | A = 20.000            |\n");
}

TEST_F(ReportDocument, TableStepIsWellFormedHtmlWithItsCellsAndSums) {
  Report report = SampleReport();
  report.working = TableWorking();
  const std::string html = ReportHtml(report);
  ASSERT_EQ(XmlCheck::Problem(html), "") << html;
  const std::vector<std::string> elements = XmlCheck::Elements(html);
  // A heading cell a column, a cell a row and column, the sums' row.
  // The inputs' table (2 columns, 3 rows), the results' (3 columns, 2 rows),
  // the working's (6 columns, 2 rows and the sums).
  EXPECT_EQ(std::count(elements.begin(), elements.end(), "th"), 2 + 3 + 6);
  EXPECT_EQ(std::count(elements.begin(), elements.end(), "tr"), (1 + 3) + (1 + 2) + (1 + 2 + 1));
  EXPECT_NE(
      html.find("<mrow><mn>20.000</mn><mo>·</mo><mn>0.500</mn></mrow><mo>=</mo><mn>10.000</mn>"),
      std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>reta</td>"), std::string::npos);
  EXPECT_NE(html.find("Cada trecho &amp; sua área &lt;A&gt;:"), std::string::npos);
  // The step after the table links to it.
  EXPECT_NE(html.find("<a href=\"#step1\">"), std::string::npos);
}

// The .tex of a report with a long table: it compiles with pdflatex alone
// (skipped where pdflatex is not installed), the table's heading repeated on
// each page.
TEST_F(ReportDocument, TableStepCompilesWithPdflatex) {
  if (std::system("command -v pdflatex > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdflatex is not installed (texlive-latex-base)";
  Report report = SampleReport();
  report.figures.clear();
  Working& w = report.working;
  w = TableWorking();
  w.BeginTable("long", "ω̄ e x̄ em tabela longa:", {S("m"), S("ω", "G,m"), S("x̄", "k")});
  for (int m = 1; m <= 120; ++m) {
    w.Row();
    w.TextCell(0, std::to_string(m));
    w.StatedCell(1, S("ω", "G,m"), m * 1.5, std::to_string(m) + ",500");
    w.Cell(2, S("x̄", "k"), S("ω", "G,m") / Expr::Integer(3), m * 0.5, "0,5");
  }
  const std::string latex = ReportLatex(report);
  EXPECT_NE(latex.find("\\bar{x}"), std::string::npos);
  EXPECT_NE(latex.find("\\endhead"), std::string::npos);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("resmat_table_tex_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "table.tex") << latex; }
  const std::string command = "cd '" + folder.string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error "
                              "-no-shell-escape table.tex > table.out 2>&1 && "
                              "pdflatex -interaction=nonstopmode -halt-on-error "
                              "-no-shell-escape table.tex > table.out 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream log(folder / "table.log");
  const std::string logText((std::istreambuf_iterator<char>(log)),
                            std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << logText.substr(logText.size() > 3000 ? logText.size() - 3000 : 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "table.pdf"));
  // Every character found its glyph.
  EXPECT_EQ(logText.find("Missing character"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace resmat
