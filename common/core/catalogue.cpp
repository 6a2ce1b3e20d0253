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
