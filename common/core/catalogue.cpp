#include "common/core/catalogue.h"

#include <string>
#include <unordered_map>

#include "common/core/language.h"

namespace resmat {
namespace {

// Portuguese, then English. One entry for each text, grouped by the part that
// makes it; keep the placeholders of both the same.
constexpr Twin kTwins[] = {
    // common/core: checked arithmetic and files (faults.cpp)
    {"Divisão por zero.", "Division by zero."},
    {"Operação de ponto flutuante inválida.", "Invalid floating-point operation."},
    {"Estouro de ponto flutuante.", "Floating-point overflow."},
    {"Nenhum nome de arquivo foi informado.", "No file name was given."},
    {"Arquivo não encontrado: %1", "File not found: %1"},
    // common/core: numbers as typed (numbers.cpp)
    {"'%1' não é um número válido.", "'%1' is not a valid number."},
    {"'%1' não é um número inteiro válido.", "'%1' is not a valid integer."},
    // common/core and common/qt: the command line of every program
    {"--lang precisa de um idioma: pt (português) ou en (inglês).",
     "--lang needs a language: pt (Portuguese) or en (English)."},
    {"%1: falta o nome do arquivo da figura.", "%1: the picture's file name is missing."},
    {"Não foi possível gravar a figura em '%1'.", "Could not write the picture to '%1'."},
    // common/core: the yield stress box of the equivalent stresses (equivalent_stress.cpp)
    {"Tensão de escoamento", "Yield stress"},
    {"%1: '%2' deve ser uma tensão positiva.", "%1: '%2' must be a positive stress."},
    // common/core: the lines that a batch or a log skips (csv.cpp, batch.cpp)
    {"Linha %1: %2", "Line %1: %2"},
    {"Linha %1, coluna %2: %3", "Line %1, column %2: %3"},
    {"mais de %1 caracteres.", "more than %1 characters."},
    {"mais de %1 campos.", "more than %1 fields."},
    {"texto depois de um campo entre aspas.", "text after a quoted field."},
    {"aspas sem fechamento.", "a quote that is not closed."},
    {"esperados %1 campos, há %2.", "expected %1 fields, found %2."},
    {"Erro ao ler a entrada: as linhas seguintes não foram lidas.",
     "Error reading the input: the lines after it were not read."},
    {"Não foi possível escrever a saída.", "Could not write the output."},

    // triax/core: the boxes' captions as messages name them
    {"alfa (x)", "alpha (x)"},
    {"gama (z)", "gamma (z)"},
    {"Gama XY", "Gamma XY"},
    {"Gama YZ", "Gamma YZ"},
    {"Gama XZ", "Gamma XZ"},
    // triax/core: inputs refused
    {"Os ângulos alfa, beta e gama não definem uma direção.",
     "The angles alpha, beta and gamma do not define a direction."},
    {"O versor %1 é nulo.", "The unit vector %1 is zero."},
    // triax/core: the command line
    {"--calc dado duas vezes", "--calc given twice"},
    {"--calc precisa de 12 valores", "--calc needs 12 values"},
    {"--png precisa de um nome de arquivo", "--png needs a file name"},
    {"--png-size precisa de um tamanho, LARGURAxALTURA em pixels",
     "--png-size needs a size, WIDTHxHEIGHT in pixels"},
    {"--png-size precisa de --png", "--png-size needs --png"},
    {"argumento inesperado '%1'", "unexpected argument '%1'"},
    {"falta --calc", "--calc is missing"},
    {"--batch não grava figuras (--png, --window-png).",
     "--batch writes no pictures (--png, --window-png)."},
    {"--yield precisa de uma tensão de escoamento", "--yield needs a yield stress"},
    {"     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n",
     "       --yield: yield stress (safety factors of von Mises and Tresca)\n"},
    // %1 the program, %2 its twelve values, %3 the batch's options
    {"uso: %1                       (abre as janelas)\n"
     "     %1 --window-png ARQUIVO  (grava a janela de abertura)\n"
     "     %1 --calc %2\n"
     "                 [--png ARQUIVO [--png-size LARGURAxALTURA]] [--window-png ARQUIVO]\n"
     "     %1 --batch%3 [--as-shown] < CASOS  (12 valores por linha; CSV na saída)\n",
     "usage: %1                    (opens the windows)\n"
     "       %1 --window-png FILE  (writes the opening window)\n"
     "       %1 --calc %2\n"
     "                   [--png FILE [--png-size WIDTHxHEIGHT]] [--window-png FILE]\n"
     "       %1 --batch%3 [--as-shown] < CASES  (12 values a line; CSV out)\n"},

    // planestate/core: the input boxes' captions as windows and messages name them
    {"teta (z)", "theta (z)"},
    {"Módulo de elasticidade", "Modulus of elasticity"},
    {"Coeficiente de Poisson", "Poisson's ratio"},
    {"alfa (graus)", "alpha (degrees)"},
    {"beta (graus)", "beta (degrees)"},
    {"teta", "theta"},
    {"teta a", "theta a"},
    {"teta b", "theta b"},
    {"teta c", "theta c"},
    // planestate/core: inputs refused (rosette.h, gauge_rosette.cpp)
    {"As tensões dadas não determinam o estado plano: informe pelo menos três tensões, "
     "e não apenas as três tangenciais.",
     "The given stresses do not determine the plane state: give at least three stresses, "
     "and not only the three shear stresses."},
    {"As tensões dadas não determinam o estado plano com estes ângulos: "
     "informe outra combinação de tensões.",
     "The given stresses do not determine the plane state at these angles: "
     "give another combination of stresses."},
    {"Os ângulos alfa e beta não formam um triângulo: devem ser positivos "
     "e somar menos de 180 graus.",
     "The angles alpha and beta do not make a triangle: they must be positive "
     "and add up to less than 180 degrees."},
    {"Os ângulos dos extensômetros estão próximos demais: as três leituras não "
     "determinam o estado plano.",
     "The gauges' angles are too close together: the three readings do not "
     "determine the plane state."},
    {"Os extensômetros %1 e %2 estão na mesma direção (ângulos iguais a menos de 180 graus): "
     "as três leituras não determinam o estado plano.",
     "The gauges %1 and %2 lie in the same direction (angles equal but for 180 degrees): "
     "the three readings do not determine the plane state."},
    // planestate/core: the Mohr figure's words
    {"Polo", "Pole"},
    // planestate/core: the log of gauge readings (gauge_log.cpp)
    {"esperados 4 campos (t, ea, eb, ec), há %1.", "expected 4 fields (t, ea, eb, ec), found %1."},
    {"esperados 3 campos (ea, eb, ec), há %1.", "expected 3 fields (ea, eb, ec), found %1."},
    {"esperados 3 campos (ea, eb, ec) ou 4 (t, ea, eb, ec), há %1.",
     "expected 3 fields (ea, eb, ec) or 4 (t, ea, eb, ec), found %1."},
    // planestate/core: the command line's usage (command_line.cpp)
    {"uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] "
     "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] "
     "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] "
     "[--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png ARQUIVO"
     "  (figura da janela)\n"
     "     planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASOS"
     "  (os valores de --calc, --rosette ou --gaugecalc por linha; CSV na saída)\n"
     "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
     "Na roseta, uma tensão não dada é escrita 10E+10. --yield dá a tensão de escoamento "
     "(fatores de segurança); --micro lê as deformações em microstrain.\n",
     "usage: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] "
     "[--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] "
     "[--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] "
     "[--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png FILE"
     "  (picture of the window)\n"
     "       planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASES"
     "  (the values of --calc, --rosette or --gaugecalc a line; CSV out)\n"
     "       planestate --gauges THA THB THC E NU [--micro] < READINGS  (CSV out)\n"
     "In the rosette, a stress not given is written 10E+10. --yield gives the yield stress "
     "(safety factors); --micro reads the strains in microstrain.\n"},
};

const std::unordered_map<std::string_view, const char*>& EnglishByPortuguese() {
  static const std::unordered_map<std::string_view, const char*> table = [] {
    std::unordered_map<std::string_view, const char*> t;
    for (const Twin& twin : kTwins) t.emplace(twin.portuguese, twin.english);
    return t;
  }();
  return table;
}

}  // namespace

const char* Translate(const char* portuguese) {
  if (CurrentLanguage() == Language::Portuguese) return portuguese;
  const auto& table = EnglishByPortuguese();
  const auto found = table.find(portuguese);
  return found == table.end() ? portuguese : found->second;
}

std::string Translate(const char* portuguese, std::initializer_list<std::string_view> parts) {
  return FillPlaceholders(Translate(portuguese), parts);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> parts) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
      out += parts.begin()[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::span<const Twin> CatalogueEntries() { return kTwins; }

}  // namespace resmat
