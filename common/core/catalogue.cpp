/*
 * Holds every text the user sees as a Portuguese–English pair, and turns the Portuguese text a
 * caller passes into the text of the current language. Lookup goes through a hash map built from
 * the pair table on the first English request; a Portuguese request returns its argument without
 * building it. A text with no pair comes back unchanged in either language. FillPlaceholders puts
 * the caller's parts into the %1 to %9 markers, and Translate with parts runs the lookup first and
 * the filling second. CatalogueEntries hands out the pairs themselves.
 */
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
    // A result an arithmetic fault stopped: %1 the results, %2 the inputs they
    // come from, %3 the fault (every program)
    {"Não foi possível calcular %1 a partir de %2: %3", "Could not calculate %1 from %2: %3"},
    // common/core: the names of functions in the working's formulas (expression.cpp)
    {"sen", "sin"},
    {"tg", "tan"},
    {"arctg", "arctan"},
    {"máx", "max"},
    {"mín", "min"},
    // common/core: numbers as typed (numbers.cpp)
    {"'%1' não é um número válido.", "'%1' is not a valid number."},
    {"'%1' não é um número inteiro válido.", "'%1' is not a valid integer."},
    // common/core and common/qt: the command line of every program
    {"--lang precisa de um idioma: pt (português) ou en (inglês).",
     "--lang needs a language: pt (Portuguese) or en (English)."},
    // common/core: what was wrong with a command line (arguments.cpp); %1 an
    // option or an action, %2 and %3 what it expects and what it got
    {"Opção desconhecida: %1.", "Unknown option: %1."},
    {"Argumento inesperado: %1.", "Unexpected argument: %1."},
    {"%1 espera %2 valores; recebeu %3.", "%1 expects %2 values; got %3."},
    {"%1 espera um valor.", "%1 expects a value."},
    {"%1 espera o nome de um arquivo.", "%1 expects a file name."},
    {"%1 espera LARGURAxALTURA em pixels, de %2 a %3.",
     "%1 expects WIDTHxHEIGHT in pixels, from %2 to %3."},
    {"%1 espera LARGURAxALTURA em pixels, de %2 a %3; recebeu '%4'.",
     "%1 expects WIDTHxHEIGHT in pixels, from %2 to %3; got '%4'."},
    {"%1 espera %2.", "%1 expects %2."},
    {"%1 espera %2; recebeu '%3'.", "%1 expects %2; got '%3'."},
    {"%1 dado duas vezes.", "%1 given twice."},
    {"%1 e %2 não valem juntos.", "%1 and %2 cannot be used together."},
    {"%1 não vale com %2.", "%1 cannot be used with %2."},
    // %2 the program
    {"%1 não vale para %2.", "%1 is not an option of %2."},
    {"%1 precisa de %2.", "%1 needs %2."},
    // %1 the actions the program takes
    {"Falta uma ação: %1.", "An action is missing: %1."},
    // the last of a list: "calc, rosette ou gaugecalc"
    {"%1 ou %2", "%1 or %2"},
    {"--lang só vale como primeiro argumento.", "--lang is only read as the first argument."},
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
    // common/core: the calculation report (report.cpp) and its command-line option
    {"Memorial de cálculo", "Calculation report"},
    {"Data", "Date"},
    {"Dados", "Inputs"},
    {"Dado", "Input"},
    {"Valor digitado", "Value as typed"},
    {"Resultados", "Results"},
    {"Resultado", "Result"},
    {"Valor", "Value"},
    {"Passo a passo", "Step by step"},
    {"usa", "uses"},
    {"Unidade das leituras", "Unit of the readings"},
    {"--memorial: o nome do arquivo deve terminar em %1.",
     "--memorial: the file name must end in %1."},
    {"Não foi possível gravar o memorial em '%1'.", "Could not write the report to '%1'."},
    {"Chave", "Key"},
    {"%1: esta calculadora não mostra o passo a passo.",
     "%1: this calculator does not show its working."},
    {"%1: esta calculadora não faz exercícios.", "%1: this calculator makes no exercises."},
    {"Página %1 de %2", "Page %1 of %2"},
    // %1 a table's caption, on the page it runs onto
    {"%1 (continuação)", "%1 (continued)"},
    // The reports' figures and the captions of their results (calculation_report.cpp)
    {"Círculo de Mohr", "Mohr's circle"},
    {"Círculos de Mohr das tensões principais", "Mohr's circles of the principal stresses"},
    {"Círculos de Mohr das deformações principais", "Mohr's circles of the principal strains"},
    {"Tensão principal σ%1", "Principal stress σ%1"},
    {"Deformação principal ε%1", "Principal strain ε%1"},
    {"Ângulo do plano de σ%1 (graus)", "Angle of the plane of σ%1 (degrees)"},
    {"Tensão normal no plano dado", "Normal stress on the given plane"},
    {"Tensão de cisalhamento no plano dado", "Shear stress on the given plane"},
    {"Deformação normal no plano dado", "Normal strain on the given plane"},
    {"Distorção do plano dado", "Shear strain of the given plane"},
    {"Tensão tangencial máxima", "Maximum shear stress"},
    {"Deformação normal εx", "Normal strain εx"},
    {"Deformação normal εz", "Normal strain εz"},
    {"Distorção γxz", "Shear strain γxz"},
    {"Tensão normal na face %1", "Normal stress on face %1"},
    {"Tensão de cisalhamento na face %1", "Shear stress on face %1"},
    {"Deformação normal na face %1", "Normal strain on face %1"},
    {"Distorção da face %1", "Shear strain of face %1"},
    {"Ângulo principal θp (graus)", "Principal angle θp (degrees)"},
    {"Distorção máxima γmáx", "Maximum shear strain γmax"},
    {"Tensão normal σx", "Normal stress σx"},
    {"Tensão normal σz", "Normal stress σz"},
    {"Tensão de cisalhamento τxz", "Shear stress τxz"},
    {"Cosseno diretor da direção principal %1 com o eixo %2",
     "Direction cosine of principal direction %1 with the %2 axis"},
    {"Tensão normal octaédrica", "Octahedral normal stress"},
    {"Tensão de cisalhamento octaédrica", "Octahedral shear stress"},
    {"Deformação normal octaédrica", "Octahedral normal strain"},
    {"Distorção octaédrica", "Octahedral shear strain"},
    {"Invariante %1 das tensões", "Stress invariant %1"},
    {"Invariante %1 das deformações", "Strain invariant %1"},
    {"Invariante %1 do desviador", "Deviator invariant %1"},
    {"Tensão desviadora normal na direção %1", "Deviatoric normal stress in the %1 direction"},
    {"Tensão equivalente de von Mises", "von Mises equivalent stress"},
    {"Tensão equivalente de Tresca", "Tresca equivalent stress"},
    {"Tensão de cisalhamento máxima absoluta", "Absolute maximum shear stress"},
    {"Fator de segurança de von Mises", "von Mises safety factor"},
    {"Fator de segurança de Tresca", "Tresca safety factor"},
    // The calculators' names as the reports' titles give them
    {"Estado plano de tensões", "Plane state of stress"},
    {"Roseta de tensões", "Stress rosette"},
    {"Roseta de extensômetros", "Strain-gauge rosette"},
    {"Estado triplo de tensão", "Triaxial state of stress"},
    {"Estado triplo de deformação", "Triaxial state of strain"},

    // triax/core: the boxes' captions as messages name them
    {"alfa (1)", "alpha (1)"},
    {"gama (3)", "gamma (3)"},
    {"Gama XY", "Gamma XY"},
    {"Gama YZ", "Gamma YZ"},
    {"Gama XZ", "Gamma XZ"},
    // triax/core: inputs refused
    // %1 %2 %3 the angles' boxes, %4 the sum of the squares of their cosines
    {"Os ângulos %1, %2 e %3 não são os de uma direção: cos²α + cos²β + cos²γ = %4, e "
     "deveria ser 1.",
     "The angles %1, %2 and %3 are not those of one direction: cos²α + cos²β + cos²γ = %4, "
     "and should be 1."},
    // %1 .. %3 the angles' boxes, %4 .. %6 the normal's
    {"Dê os ângulos ou o vetor normal do plano: %1, %2, %3 e %4, %5, %6 são todos zero.",
     "Give the angles or the normal vector of the plane: %1, %2, %3 and %4, %5, %6 are all "
     "zero."},
    {"Dê os ângulos ou o vetor normal do plano, não ambos: %1, %2, %3 e %4, %5, %6 têm "
     "valores diferentes de zero.",
     "Give the angles or the normal vector of the plane, not both: %1, %2, %3 and %4, %5, %6 "
     "have non-zero values."},
    {"O versor %1 é nulo.", "The unit vector %1 is zero."},
    // %1 .. %3 the tangent's boxes, %4 .. %6 the normal's, %7 the angle
    {"O versor t (%1, %2, %3) não é perpendicular ao versor n (%4, %5, %6): o ângulo entre "
     "eles é de %7 graus.",
     "The unit vector t (%1, %2, %3) is not perpendicular to the unit vector n (%4, %5, %6): "
     "the angle between them is %7 degrees."},
    // triax/core: a result beyond the double range (command_line.cpp)
    {"as tensões principais e suas direções", "the principal stresses and their directions"},
    {"as tensões octaédricas", "the octahedral stresses"},
    {"as tensões no plano dado", "the stresses on the given plane"},
    {"os invariantes das tensões", "the stress invariants"},
    {"as tensões desviadoras", "the deviatoric stresses"},
    {"os invariantes das tensões desviadoras", "the deviatoric stress invariants"},
    {"as tensões equivalentes", "the equivalent stresses"},
    {"os fatores de segurança", "the safety factors"},
    {"as deformações principais e suas direções", "the principal strains and their directions"},
    {"as deformações octaédricas", "the octahedral strains"},
    {"as deformações no plano dado", "the strains on the given plane"},
    {"os invariantes das deformações", "the strain invariants"},
    // triax/core: the working's words (triaxial_stress_working.cpp)
    {"As tensões principais são as raízes da equação característica σ³ − I1·σ² + I2·σ − I3 = 0, "
     "em ordem decrescente; o programa a resolve sobre o desviador, pela solução trigonométrica "
     "da cúbica (a verificação vem com os invariantes):",
     "The principal stresses are the roots of the characteristic equation σ³ − I1·σ² + I2·σ − "
     "I3 = 0, largest first; the program solves it on the deviator, by the cubic's trigonometric "
     "solution (the check comes with the invariants):"},
    // %1 the principal stress
    // %1 the principal value; T the tensor
    {"A direção de %1: os cossenos diretores (l, m, n) que resolvem (T − %1·I)·(l, m, n) = 0 "
     "com comprimento 1:",
     "The direction of %1: the direction cosines (l, m, n) that solve (T − %1·I)·(l, m, n) = 0 "
     "with length 1:"},
    {"As tensões octaédricas:", "The octahedral stresses:"},
    {"O tensor das deformações tem por cisalhamentos a metade das distorções:",
     "The strain tensor's shears are half the shear strains:"},
    {"As deformações principais são as raízes da equação característica ε³ − J1·ε² + J2·ε − "
     "J3 = 0, em ordem decrescente; o programa a resolve sobre o desviador, pela solução "
     "trigonométrica da cúbica (a verificação vem com os invariantes):",
     "The principal strains are the roots of the characteristic equation ε³ − J1·ε² + J2·ε − "
     "J3 = 0, largest first; the program solves it on the deviator, by the cubic's "
     "trigonometric solution (the check comes with the invariants):"},
    {"As deformações octaédricas:", "The octahedral strains:"},
    {"Os versores n e t, feitos unitários:", "The vectors n and t, made unit vectors:"},
    {"t perde a pequena parte ao longo de n que o arredondamento dos valores digitados deixa, "
     "e é feito unitário de novo:",
     "t loses the small part along n that the rounding of the typed values leaves, and is made "
     "a unit vector again:"},
    {"O vetor deformação no plano menos εx·n:", "The strain vector on the plane less εx·n:"},
    {"A deformação na direção n e a distorção entre n e t:",
     "The strain in the direction n and the shear strain between n and t:"},
    {"Os invariantes, das deformações principais:", "The invariants, from the principal strains:"},
    {"Cada deformação principal é raiz da equação característica:",
     "Each principal strain is a root of the characteristic equation:"},
    {"A normal do plano pelos ângulos com as direções principais 1, 2, 3, feita unitária:",
     "The plane's normal from its angles with the principal directions 1, 2, 3, made a unit "
     "vector:"},
    {"As tensões no plano, das diferenças das tensões principais (σn = σ1·l² + σ2·m² + σ3·n², "
     "escrita sem cancelamento):",
     "The stresses on the plane, from the differences of the principal stresses (σn = σ1·l² + "
     "σ2·m² + σ3·n², written without cancellation):"},
    {"A normal do plano pelo vetor dado, feita unitária:",
     "The plane's normal from the given vector, made a unit vector:"},
    {"O vetor tensão no plano menos σx·(l, m, n):",
     "The stress vector on the plane less σx·(l, m, n):"},
    {"As tensões no plano:", "The stresses on the plane:"},
    {"Os invariantes, das tensões principais (os mesmos de I1 = σx + σy + σz, I2 = σx·σy + "
     "σy·σz + σz·σx − τxy² − τyz² − τzx², I3 = det σ):",
     "The invariants, from the principal stresses (the same as I1 = σx + σy + σz, I2 = σx·σy + "
     "σy·σz + σz·σx − τxy² − τyz² − τzx², I3 = det σ):"},
    {"Cada tensão principal é raiz da equação característica:",
     "Each principal stress is a root of the characteristic equation:"},
    {"O desviador: as tensões normais menos σoct.", "The deviator: the normal stresses less σoct."},
    {"Os invariantes do desviador; J2 é a soma dos seus menores principais (o oposto de "
     "½·sij·sij de outros livros), por isso negativo ou zero:",
     "The deviator's invariants; J2 is the sum of its principal minors (the opposite of "
     "½·sij·sij in other books), so negative or zero:"},
    // triax/core: the command line
    {"     --yield: tensão de escoamento (fatores de segurança de von Mises e Tresca)\n",
     "       --yield: yield stress (safety factors of von Mises and Tresca)\n"},
    {"     --steps: depois dos resultados, como foram calculados\n",
     "       --steps: after the results, how they were calculated\n"},
    // %1 the suffixes of the report's formats
    {"     --memorial ARQUIVO: grava o memorial de cálculo (dados, resultados e passo a passo);\n"
     "       o formato vem do sufixo: %1\n",
     "       --memorial FILE: writes the calculation report (inputs, results and working);\n"
     "         the format comes from the suffix: %1\n"},
    // %1 the program, %2 its twelve values, %3 the batch's options
    {"uso: %1                       (abre as janelas)\n"
     "     %1 --window-png ARQUIVO  (grava a janela de abertura)\n"
     "     %1 --calc %2\n"
     "                 [--memorial ARQUIVO] [--png ARQUIVO [--png-size LARGURAxALTURA]]\n"
     "                 [--window-png ARQUIVO [--working | --report-page | --exercises-dialog]]\n"
     "     %1 --batch%3 [--as-shown] < CASOS  (12 valores por linha; CSV na saída)\n",
     "usage: %1                    (opens the windows)\n"
     "       %1 --window-png FILE  (writes the opening window)\n"
     "       %1 --calc %2\n"
     "                   [--memorial FILE] [--png FILE [--png-size WIDTHxHEIGHT]]\n"
     "                   [--window-png FILE [--working | --report-page | --exercises-dialog]]\n"
     "       %1 --batch%3 [--as-shown] < CASES  (12 values a line; CSV out)\n"},

    // thinwall/core: the table's and the file's places, as messages name them
    {"Linha %1 da tabela, coluna %2", "Row %1 of the table, column %2"},
    {"Linha %1 do arquivo", "Line %1 of the file"},
    {"Linha %1 do arquivo (%2)", "Line %1 of the file (%2)"},
    {"Linha %1 do arquivo (número do trecho %2)", "Line %1 of the file (number of segment %2)"},
    {"Linha %1 do arquivo (%2 do trecho %3)", "Line %1 of the file (%2 of segment %3)"},
    {"Trecho", "Segment"},
    {"início", "start"},
    {"fim", "end"},
    {"tipo", "type"},
    {"Ponto", "Point"},
    {"Número de trechos", "Number of segments"},
    // thinwall/core: the table refused
    {"%1: '%2' não é 'c' (arco) nem 'r' (reta).",
     "%1: '%2' is neither 'c' (arc) nor 'r' (straight)."},
    {"%1: está vazia; escreva 'c' (arco) ou 'r' (reta).",
     "%1: it is empty; write 'c' (arc) or 'r' (straight)."},
    {"O número de trechos deve estar entre 0 e %1 (recebido: %2).",
     "The number of segments must be between 0 and %1 (given: %2)."},
    // %1 the cell (of the table or the file)
    {"%1: o ponto %2 está fora do intervalo de 1 a %3.",
     "%1: point %2 is outside the range 1 to %3."},
    {"%1: o número do trecho (%2) deve estar entre 1 e %3.",
     "%1: the segment number (%2) must be between 1 and %3."},
    // %2 and %3 the two cells of the number
    {"O trecho %1 aparece duas vezes: %2 e %3.", "Segment %1 appears twice: %2 and %3."},
    // thinwall/core: the section refused
    {"Não há trechos para calcular: o número de trechos é 0.",
     "There are no segments to calculate: the number of segments is 0."},
    {"O trecho %1 tem o ponto %2, fora do intervalo de 1 a %3.",
     "Segment %1 has point %2, outside the range 1 to %3."},
    {"O trecho %1 tem espessura nula: a espessura deve ser um número positivo.",
     "Segment %1 has zero thickness: the thickness must be a positive number."},
    {"O trecho %1 tem espessura negativa: a espessura deve ser um número positivo.",
     "Segment %1 has a negative thickness: the thickness must be a positive number."},
    {"O trecho %1 tem espessura inválida: a espessura deve ser um número positivo.",
     "Segment %1 has an invalid thickness: the thickness must be a positive number."},
    {"O trecho %1 tem %2 = %3: o cálculo só comporta coordenadas de até %4 em valor absoluto.",
     "Segment %1 has %2 = %3: the calculation only carries coordinates up to %4 in absolute "
     "value."},
    {"O trecho %1 tem espessura %2: o cálculo só comporta espessuras de %3 a %4.",
     "Segment %1 has thickness %2: the calculation only carries thicknesses from %3 to %4."},
    {"A seção mede %1 de um extremo ao outro: o cálculo só comporta seções a partir de %2.",
     "The section measures %1 from end to end: the calculation only carries sections from %2 "
     "on."},
    {"As coordenadas da seção são grandes demais para o cálculo.",
     "The section's coordinates are too large for the calculation."},
    {"O trecho %1 é um arco de raio nulo: o início coincide com o centro.",
     "Segment %1 is an arc of zero radius: its start coincides with the centre."},
    {"O trecho %1 é um arco cujo ponto final não está sobre o círculo: a distância do fim ao "
     "centro difere do raio.",
     "Segment %1 is an arc whose end point is not on the circle: the distance from the end to "
     "the centre differs from the radius."},
    {"O trecho %1 é um arco de comprimento nulo: início e fim na mesma direção a partir do "
     "centro.",
     "Segment %1 is an arc of zero length: start and end lie in the same direction from the "
     "centre."},
    {"O trecho %1 tem comprimento nulo: início e fim coincidem.",
     "Segment %1 has zero length: start and end coincide."},
    {"O ponto %1 tem coordenadas diferentes nos trechos %2 e %3.",
     "Point %1 has different coordinates in segments %2 and %3."},
    {"O trecho %1 fecha um contorno: só seções abertas (sem células fechadas) são calculadas.",
     "Segment %1 closes a loop: only open sections (without closed cells) are calculated."},
    {"Os trechos não formam uma peça única: a seção tem %1 partes sem ponto em comum (os "
     "trechos se ligam pelos números dos pontos).",
     "The segments do not form a single piece: the section has %1 parts without a point in "
     "common (segments join by their point numbers)."},
    {"Todos os trechos estão sobre uma mesma reta: a seção não resiste à flexão em uma direção "
     "e o centro de cisalhamento não é definido.",
     "All the segments lie on one straight line: the section does not resist bending in one "
     "direction and the shear centre is not defined."},
    // thinwall/core: a result beyond the double range, with what it came from
    {"as propriedades da seção", "the section's properties"},
    {"as coordenadas e as espessuras dos trechos", "the segments' coordinates and thicknesses"},
    {"o centro de cisalhamento", "the shear centre"},
    {"o momento de torção Mt", "the torsion moment Mt"},
    {"Vy, Vx e as coordenadas das cargas", "Vy, Vx and the loads' coordinates"},
    {"as tensões Tf(Vy) e Tf(Vz) nos pontos", "the stresses Tf(Vy) and Tf(Vz) at the points"},
    {"Vy e Vx", "Vy and Vx"},
    {"as tensões de torção T(tor)", "the torsion stresses T(tor)"},
    {"Mt e as espessuras", "Mt and the thicknesses"},
    {"os eixos principais, o empenamento e as tensões máximas dos trechos",
     "the principal axes, the warping and the segments' largest stresses"},
    {"Vy, Vx e a seção", "Vy, Vx and the section"},
    // thinwall/core: reading and writing data files (section_file.cpp)
    {"O arquivo está vazio.", "The file is empty."},
    {"O arquivo termina na linha %1; falta %2.", "The file ends at line %1; %2 is missing."},
    {"o número de trechos", "the number of segments"},
    {"o número do trecho %1", "the number of segment %1"},
    {"o %1 do trecho %2", "the %1 of segment %2"},
    {"o Vy", "Vy"},
    {"a Coord. Y", "Coord. Y"},
    {"o Vx", "Vx"},
    {"a Coord. X", "Coord. X"},
    {"O arquivo não é um arquivo de texto de seção (contém caracteres de controle).",
     "The file is not a section text file (it contains control characters)."},
    {"O número de trechos do arquivo (%1) deve estar entre 0 e %2.",
     "The file's number of segments (%1) must be between 0 and %2."},
    {"\"%1\" é uma pasta, não um arquivo.", "\"%1\" is a folder, not a file."},
    {"\"%1\" não é um arquivo comum.", "\"%1\" is not a regular file."},
    {"Não foi possível ler o arquivo \"%1\".", "Could not read the file \"%1\"."},
    {"Não foi possível abrir o arquivo \"%1\".", "Could not open the file \"%1\"."},
    {"Sem permissão para ler o arquivo \"%1\".", "No permission to read the file \"%1\"."},
    {"O arquivo \"%1\" é grande demais para uma seção (mais de %2 KiB).",
     "The file \"%1\" is too large for a section (more than %2 KiB)."},
    {"Não foi possível gravar o arquivo \"%1\": %2.", "Could not write the file \"%1\": %2."},
    {"Não foi possível gravar o arquivo \"%1\": %2: o texto %3.",
     "Could not write the file \"%1\": %2: the text %3."},
    {"contém uma quebra de linha ou outro caractere de controle",
     "contains a line break or another control character"},
    {"tem mais de %1 caracteres", "has more than %1 characters"},
    {"a pasta não existe", "the folder does not exist"},
    {"sem permissão para gravar na pasta", "no permission to write in the folder"},
    {"não há espaço no disco", "no space left on the disk"},
    {"o nome é longo demais", "the name is too long"},
    {"erro do sistema (%1)", "system error (%1)"},
    // thinwall/core: words drawn in the figures and the diagrams
    {"C.C.", "S.C."},
    {"τ das cargas Vy e Vz", "τ of the loads Vy and Vz"},
    {"ω em relação ao C.C.", "ω about the S.C."},
    {"eixo 1", "axis 1"},
    {"eixo 2", "axis 2"},
    {"Seções", "Open"},
    {"delgadas", "thin-walled"},
    {"abertas", "sections"},
    {"Centro de", "Shear"},
    {"Cisalhamento", "Centre"},
    // thinwall/core: the command line
    {"Esta execução não grava figuras (--png).", "This run writes no pictures (--png)."},
    {"Esta execução não grava memoriais (--memorial).", "This run writes no reports (--memorial)."},
    {"uso: thinwall --calc ARQUIVO [--steps] [--memorial MEMORIAL] [--png FIGURA [--png-size "
     "LARGURAxALTURA] [--view section|shear|omega]]\n"
     "     (--steps: depois dos resultados, como foram calculados, passo a passo)\n"
     "     (--memorial grava o memorial de cálculo da seção: .html, .pdf, .tex ou .txt)\n"
     "     thinwall [--calc ARQUIVO] --window-png FIGURA   (figura da janela; com --calc, depois "
     "de \"Calcular\")\n"
     "     thinwall --calc ARQUIVO --window-png FIGURA --report-page   (a 1a página do memorial)\n"
     "     thinwall --batch [--as-shown] < ARQUIVOS  (um arquivo de dados por linha; CSV na "
     "saída)\n"
     "     thinwall --template  (lista os modelos de seção e suas medidas)\n"
     "     thinwall --template MODELO chave=valor… [--out ARQUIVO] [--calc [--steps] [--memorial "
     "MEMORIAL] "
     "[--png FIGURA …]]\n"
     "              (a seção do modelo; sem --out nem --calc, o arquivo de dados na saída)\n"
     "     thinwall --calc ARQUIVO | --template MODELO chave=valor… --exercises N --out PASTA "
     "--ask "
     "CHAVE,... [--vary CHAVE=MIN:MAX:PASSO | --vary CHAVE=V1,V2,...]... [--seed S] "
     "[--tolerance 2% | --tolerance 0.5] [--title TEXTO] [--units length=mm,force=N,stress=MPa]\n"
     "              (N variantes: folha, gabarito, questionário Moodle e CSV na PASTA; varia as "
     "medidas do modelo e as cargas Vy coordY Vx coordX)\n"
     "     thinwall            (abre a janela)\n",
     "usage: thinwall --calc FILE [--steps] [--memorial REPORT] [--png PICTURE [--png-size "
     "WIDTHxHEIGHT] [--view section|shear|omega]]\n"
     "       (--steps: after the results, how they were calculated, step by step)\n"
     "       (--memorial writes the section's calculation report: .html, .pdf, .tex or .txt)\n"
     "       thinwall [--calc FILE] --window-png PICTURE   (picture of the window; with --calc, "
     "after \"Calculate\")\n"
     "       thinwall --calc FILE --window-png PICTURE --report-page   (the report's 1st page)\n"
     "       thinwall --batch [--as-shown] < FILES  (one data file a line; CSV out)\n"
     "       thinwall --template  (lists the section templates and their dimensions)\n"
     "       thinwall --template TEMPLATE key=value… [--out FILE] [--calc [--steps] [--memorial "
     "REPORT] "
     "[--png PICTURE …]]\n"
     "                (the template's section; without --out or --calc, the data file on the "
     "output)\n"
     "       thinwall --calc FILE | --template TEMPLATE key=value… --exercises N --out FOLDER "
     "--ask KEY,... [--vary KEY=MIN:MAX:STEP | --vary KEY=V1,V2,...]... [--seed S] "
     "[--tolerance 2% | --tolerance 0.5] [--title TEXT] [--units length=mm,force=N,stress=MPa]\n"
     "                (N variants: sheet, answer key, Moodle quiz and CSV in FOLDER; varies the "
     "template's dimensions and the loads Vy coordY Vx coordX)\n"
     "       thinwall            (opens the window)\n"},
    // thinwall/core: the standard sections and their dimensions (section_templates.cpp)
    {"Perfil I (mesas iguais ou diferentes)", "I section (equal or unequal flanges)"},
    {"Perfil U", "Channel"},
    {"Perfil U enrijecido", "Lipped channel"},
    {"Perfil Z", "Z section"},
    {"Perfil Z enrijecido", "Lipped Z"},
    {"Cantoneira (abas iguais ou diferentes)", "Angle (equal or unequal legs)"},
    {"Perfil T", "Tee"},
    {"Perfil cartola", "Hat section"},
    {"Tubo circular aberto", "Slit circular tube"},
    {"Semicírculo", "Semicircle"},
    {"distância entre as linhas médias das mesas", "distance between the flanges' centre lines"},
    {"da linha média da alma à ponta da mesa", "from the web's centre line to the flange's tip"},
    {"largura total da mesa", "whole width of the flange"},
    {"largura total da mesa inferior (no lugar de b)",
     "whole width of the bottom flange (instead of b)"},
    {"largura total da mesa superior (no lugar de b)",
     "whole width of the top flange (instead of b)"},
    {"da linha média da mesa à ponta do enrijecedor",
     "from the flange's centre line to the lip's tip"},
    {"espessura", "thickness"},
    {"raio dos cantos na linha média (vazio ou 0: cantos vivos)",
     "centre-line radius of the corners (empty or 0: sharp corners)"},
    {"diâmetro da linha média", "centre-line diameter"},
    {"aba em X = 0, do canto à ponta", "leg on X = 0, from the corner to its tip"},
    {"aba em Y = 0, do canto à ponta", "leg on Y = 0, from the corner to its tip"},
    {"da ponta da alma à linha média da mesa", "from the web's tip to the flange's centre line"},
    // %1 the dimension's key, %2 the value given, %3 and %4 what limits it ("h/2 = 100")
    {"%1: falta a medida.", "%1: the dimension is missing."},
    {"%1: a medida deve ser positiva (recebido: %2).",
     "%1: the dimension must be positive (given: %2)."},
    {"%1: o raio deve ser zero ou positivo (recebido: %2).",
     "%1: the radius must be zero or positive (given: %2)."},
    {"r: o raio %1 não cabe nos cantos: deve ser menor que %2 = %3.",
     "r: the radius %1 does not fit the corners: it must be less than %2 = %3."},
    {"%1: o enrijecedor (%2) é longo demais: deve ser menor que %3 = %4.",
     "%1: the lip (%2) is too long: it must be shorter than %3 = %4."},
    {"%1: dê b (mesas iguais) ou b1 e b2 (mesas diferentes), não ambos.",
     "%1: give b (equal flanges) or b1 and b2 (unequal flanges), not both."},
    // %1 the template's name, %2 a key, %3 the template's keys
    {"%1 não tem a medida '%2'; medidas: %3.", "%1 has no dimension '%2'; dimensions: %3."},
    {"%1: falta a medida %2.", "%1: the dimension %2 is missing."},
    {"%1: dê b ou b1 e b2, não ambos.", "%1: give b or b1 and b2, not both."},
    {"'%1' não é chave=valor.", "'%1' is not key=value."},
    {"Modelos de seção (thinwall --template NOME chave=valor…):",
     "Section templates (thinwall --template NAME key=value…):"},
    {"Medidas da linha média: h entre as linhas médias das mesas (a alma em X = 0, de Y = 0 a "
     "Y = h; a mesa inferior em Y = 0); b da linha média da alma à ponta da mesa (a largura "
     "total da mesa em i e tee; b1 a mesa inferior, b2 a superior); c da linha média da mesa à "
     "ponta do enrijecedor; d o diâmetro; t a espessura; r o raio de cada canto (0 ou ausente: "
     "cantos vivos).\n"
     "Cargas: Vy coordY Vx coordX (sem elas: 1 e 1, pelo centróide).\n",
     "Centre-line dimensions: h between the flanges' centre lines (the web on X = 0, from Y = 0 "
     "to Y = h; the bottom flange on Y = 0); b from the web's centre line to the flange's tip "
     "(the whole flange width for i and tee; b1 the bottom flange, b2 the top one); c from the "
     "flange's centre line to the lip's tip; d the diameter; t the thickness; r the radius of "
     "every corner (0 or absent: sharp corners).\n"
     "Loads: Vy coordY Vx coordX (without them: 1 and 1, through the centroid).\n"},
    // thinwall/core: the section's report (section_report.cpp)
    {"Seções de paredes delgadas", "Thin-walled sections"},
    {"Arquivo de dados", "Data file"},
    {"Modelo de seção", "Section template"},
    // thinwall/core: the statements of its exercises (exercises.cpp)
    {"%1 e %2", "%1 and %2"},
    {"--exercises precisa do nome de um modelo.", "--exercises needs a template's name."},
    {"%1 = %2, na linha %3 = %4", "%1 = %2, on the line %3 = %4"},
    {"%1 = %2, pelo centroide", "%1 = %2, through the centroid"},
    {"Atuam a força cortante horizontal %1 e a vertical %2.",
     "The horizontal shear force %1 and the vertical one %2 act on it."},
    {"arco de %1 a %2 com centro %3, e = %4", "an arc from %1 to %2 about %3, e = %4"},
    {"reta de %1 a %2, e = %3", "a straight line from %1 to %2, e = %3"},
    {"Seção", "Section"},
    {"Seção de parede fina", "Thin-walled section"},
    {"A seção de parede fina da figura (%1) tem, na linha média, as medidas %2.",
     "The thin-walled section in the figure (%1) has the centre-line dimensions %2."},
    {"A seção de parede fina da figura tem %1 trechos de linha média (coordenadas x, y) e "
     "espessura e: %2.",
     "The thin-walled section in the figure has %1 segments of centre line (coordinates x, y) "
     "and thickness e: %2."},
    {"Força cortante horizontal Vy (na direção X)",
     "Horizontal shear force Vy (in the X direction)"},
    {"Coord. Y: a linha de ação de Vy", "Coord. Y: the line of action of Vy"},
    {"Força cortante vertical Vx (na direção Y)", "Vertical shear force Vx (in the Y direction)"},
    {"Coord. X: a linha de ação de Vx", "Coord. X: the line of action of Vx"},
    {"Área da seção", "Area of the section"},
    {"Coordenada Y do centro de gravidade, YG", "Y coordinate of the centroid, YG"},
    {"Coordenada X do centro de gravidade, XG", "X coordinate of the centroid, XG"},
    {"Momento de inércia Iy (eixo horizontal pelo C.G.)",
     "Second moment of area Iy (horizontal axis through the centroid)"},
    {"Momento de inércia Iz (eixo vertical pelo C.G.)",
     "Second moment of area Iz (vertical axis through the centroid)"},
    {"Produto de inércia Iyz (em relação ao C.G.)", "Product of area Iyz (about the centroid)"},
    {"Constante de torção It", "Torsion constant It"},
    {"Raio de giração mínimo imin", "Least radius of gyration imin"},
    {"Momento de torção Mt das cargas em torno do C.C.",
     "Torsion moment Mt of the loads about the S.C."},
    {"ez = XG − X do centro de cisalhamento (C.C.)", "ez = XG − X of the shear centre (S.C.)"},
    {"ey = YG − Y do centro de cisalhamento (C.C.)", "ey = YG − Y of the shear centre (S.C.)"},
    {"Momento principal de inércia I1 (máximo)", "Principal second moment of area I1 (largest)"},
    {"Momento principal de inércia I2 (mínimo)", "Principal second moment of area I2 (least)"},
    {"Ângulo α do eixo principal 1 a partir do eixo X (graus)",
     "Angle α of principal axis 1 from the X axis (degrees)"},
    {"Constante de empenamento Cw", "Warping constant Cw"},
    {"Geometria da seção", "Section geometry"},
    {"Tensões nos pontos", "Stresses at the points"},
    {"ω nos pontos", "ω at the points"},
    {"Tensões máximas nos trechos: |τ| e a distância do nó inicial onde é atingida",
     "Largest stresses in the segments: |τ| and the distance from the start node where it is "
     "reached"},
    {"τmáx (Vy)", "τmax (Vy)"},
    {"posição (Vy)", "position (Vy)"},
    {"τmáx (Vz)", "τmax (Vz)"},
    {"posição (Vz)", "position (Vz)"},
    {"τmáx", "τmax"},
    {"posição", "position"},
    {"A seção: centro de gravidade (C.G.), centro de cisalhamento (C.C.) e eixos principais",
     "The section: centroid (C.G.), shear centre (S.C.) and principal axes"},
    {"Tensões de cisalhamento τ das cargas ao longo das paredes",
     "Shear stresses τ of the loads along the walls"},
    {"Área setorial ω em relação ao C.C.", "Sectorial coordinate ω about the S.C."},

    // thinwall/core: the working of a section
    {"Trecho %1", "Segment %1"},
    {"arco", "arc"},
    {"reta", "straight"},
    {"parte", "piece"},
    {"Cada trecho: comprimento L, área A = L·e e centroide (x̄, ȳ). Nas retas, L é a distância "
     "entre as pontas; nos arcos, r e os ângulos a (início) e b (fim) vêm do centro, e β é o "
     "ângulo de a até b no sentido anti-horário (somando 360° quando b < a). As somas dão o "
     "centroide da seção.",
     "Each segment: length L, area A = L·e and centroid (x̄, ȳ). On a straight segment L is the "
     "distance between its ends; on an arc, r and the angles a (start) and b (end) are taken from "
     "the centre, and β is the angle from a to b counterclockwise (adding 360° when b < a). The "
     "sums give the section's centroid."},
    {"Os momentos de inércia de cada trecho em relação aos eixos pelo centroide: nas retas, o "
     "termo próprio mais o de eixos paralelos (Steiner); nos arcos, a forma fechada da integral "
     "ao longo do arco. A constante de torção soma L·e³/3.",
     "Each segment's second moments about the axes through the centroid: on a straight segment "
     "its own term plus the parallel-axis term; on an arc, the closed form of the integral along "
     "the arc. The torsion constant adds L·e³/3."},
    {"O menor momento de inércia pelo centroide e o raio de giração mínimo:",
     "The least second moment through the centroid and the least radius of gyration:"},
    {"Os eixos principais de inércia:", "The principal axes:"},
    {"I1 = I2: todo eixo pelo centroide é principal; por convenção, α = 0.",
     "I1 = I2: every axis through the centroid is principal; by convention, α = 0."},
    {"O ângulo do eixo de I1 a partir de X, no sentido anti-horário:",
     "The angle of the axis of I1 from X, counterclockwise:"},
    {"|Iyz| ≤ 10⁻¹⁰·(Iy + Iz) é ruído de arredondamento: Iyz = 0 daqui em diante.",
     "|Iyz| ≤ 10⁻¹⁰·(Iy + Iz) is rounding noise: Iyz = 0 from here on."},
    {"A coordenada setorial ω em relação ao centroide, percorrendo a seção a partir do nó %1 "
     "(ω = 0): cada trecho soma dω = (x − XG)·dy − (y − YG)·dx de seu nó inicial ao final, e se "
     "subtrai quando percorrido do fim para o início.",
     "The sectorial coordinate ω about the centroid, walking the section from node %1 (ω = 0): "
     "each segment adds dω = (x − XG)·dy − (y − YG)·dx from its start node to its end node, and "
     "is subtracted when walked from its end to its start."},
    {"Os produtos setoriais de cada trecho: nas retas, ω e as distâncias ao centroide variam "
     "linearmente e a integral é exata; nos arcos, a integral em forma fechada de ω·(x − XG) e "
     "ω·(y − YG) ao longo do arco.",
     "Each segment's sectorial products: on a straight segment ω and the distances to the "
     "centroid vary linearly and the integral is exact; on an arc, the closed form of the "
     "integrals of ω·(x − XG) and ω·(y − YG) along the arc."},
    {"O centro de cisalhamento S, dos produtos setoriais:",
     "The shear centre S, from the sectorial products:"},
    {"O momento de torção das cargas em relação a S (Vx na linha x = xV, Vy na linha y = yV):",
     "The loads' torsion moment about S (Vx on the line x = xV, Vy on the line y = yV):"},
    {"As tensões nos nós: em cada ponta de um trecho, tirado o trecho, a parte que fica com o nó "
     "(seus trechos) tem os momentos estáticos Qx = ∫(x − XG) dA e Qy = ∫(y − YG) dA (zero numa "
     "borda livre); Vy é a carga horizontal, Vx a vertical.",
     "The stresses at the nodes: at each end of a segment, with the segment taken away, the piece "
     "left with the node (its segments) has the first moments Qx = ∫(x − XG) dA and "
     "Qy = ∫(y − YG) dA (zero at a free edge); Vy is the horizontal load, Vx the vertical one."},
    {"ω em relação ao centro de cisalhamento: a de cada nó em relação ao centroide mais "
     "ez·(y − y0) − ey·(x − x0), (x0, y0) o nó %1 de onde a caminhada partiu.",
     "ω about the shear centre: each node's value about the centroid plus "
     "ez·(y − y0) − ey·(x − x0), (x0, y0) node %1, where the walk started."},
    {"A média de ω sobre a área, que se tira de cada nó: nas retas ω varia linearmente; nos "
     "arcos, a integral em forma fechada.",
     "The mean of ω over the area, taken out of each node: on a straight segment ω varies "
     "linearly; on an arc, the closed-form integral."},
    {"ω em relação ao centro de cisalhamento, com média nula, em cada nó:",
     "ω about the shear centre, with zero mean, at each node:"},
    {"A constante de empenamento Cw = ∫ω² dA, trecho a trecho: nas retas, a integral do quadrado "
     "de uma função linear; nos arcos, a forma fechada.",
     "The warping constant Cw = ∫ω² dA, segment by segment: on a straight segment, the integral "
     "of the square of a linear function; on an arc, the closed form."},
    {"A maior tensão de cada trecho e onde ocorre (s: a distância do nó inicial ao longo da linha "
     "média): o fluxo é máximo numa ponta ou onde sua derivada se anula, a·(x − XG) + b·(y − YG) = "
     "0, com a e b das cargas (Vx = 0 para τVy, Vy = 0 para τVz, as duas cargas para τmáx).",
     "Each segment's largest stress and where it occurs (s: the distance from the start node "
     "along the centre line): the flow is largest at an end or where its derivative vanishes, "
     "a·(x − XG) + b·(y − YG) = 0, with a and b of the loads (Vx = 0 for τVy, Vy = 0 for τVz, "
     "both loads for τmáx)."},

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
    {"Os extensômetros %1 e %2 estão próximos demais (número de condição %3, acima de "
     "1E+04): as três leituras não determinam o estado plano com precisão. Afaste os "
     "ângulos desses extensômetros.",
     "The gauges %1 and %2 are too close together (condition number %3, above 1E+04): the "
     "three readings do not determine the plane state accurately. Set these gauges further "
     "apart."},
    {"Os ângulos estão próximos demais de uma posição em que as tensões dadas não determinam "
     "o estado plano (número de condição %1, acima de 1E+06): o resultado seria impreciso. "
     "Informe outros ângulos ou outra combinação de tensões.",
     "The angles are too close to a position where the given stresses do not determine the "
     "plane state (condition number %1, above 1E+06): the result would be inaccurate. "
     "Give other angles or another combination of stresses."},
    {"Os ângulos estão próximos demais para determinar o estado plano: com alfa = %1 e "
     "beta = %2 as três faces do elemento têm quase a mesma direção, e nenhuma combinação "
     "de tensões o determina. Informe ângulos mais afastados.",
     "The angles are too close to determine the plane state: with alpha = %1 and "
     "beta = %2 the element's three faces have nearly the same direction, and no combination "
     "of stresses determines it. Give angles further apart."},
    {"%1 = %2 não concorda com %3, %4 e %5, que determinam %1 = %6 (a diferença excede o "
     "arredondamento dos valores digitados). Corrija essas tensões ou deixe %1 sem valor "
     "(10E+10).",
     "%1 = %2 does not agree with %3, %4 and %5, which determine %1 = %6 (the difference "
     "exceeds the rounding of the typed values). Correct these stresses or leave %1 out "
     "(10E+10)."},
    // planestate/core: the material constants and the arithmetic (limits.cpp)
    {"%1: deve ser maior que zero (valor: %2).", "%1: must be greater than zero (value: %2)."},
    {"%1: deve ser maior que %2 e no máximo %3 (valor: %4).",
     "%1: must be greater than %2 and at most %3 (value: %4)."},
    {"o resultado excede o maior número representável.",
     "the result exceeds the largest number that can be represented."},
    {"divisão por zero.", "division by zero."},
    {"operação de ponto flutuante inválida.", "invalid floating-point operation."},
    {"as tensões", "the stresses"},
    {"as deformações", "the strains"},
    {"Os extensômetros %1 e %2 estão na mesma direção (ângulos iguais a menos de 180 graus): "
     "as três leituras não determinam o estado plano.",
     "The gauges %1 and %2 lie in the same direction (angles equal but for 180 degrees): "
     "the three readings do not determine the plane state."},
    // planestate/core: the working's words (plane_state_working.cpp, calculation.cpp)
    {"√(((σx − σz)/2)² + τxz²) fica abaixo de 10⁻¹² do tamanho do estado: as tensões "
     "principais são iguais e R = 0.",
     "√(((σx − σz)/2)² + τxz²) is below 10⁻¹² of the state's size: the principal stresses are "
     "equal and R = 0."},
    // %1 and %2 the larger and smaller principal values, %3 the angle's symbol
    {"Com %1 = %2 todo plano é principal: por convenção, %3 = 0.",
     "With %1 = %2 every plane is principal: by convention, %3 = 0."},
    // %1 and %2 the normal values
    {"%1 = %2: tg 2θ0 não é definida, 2θ0 = 90° e θ0 = 45°.",
     "%1 = %2: tan 2θ0 is undefined, 2θ0 = 90° and θ0 = 45°."},
    {"A direção de tg 2θ0, entre −45° e 45°:", "The direction of tan 2θ0, between −45° and 45°:"},
    // %1 the value on the plane θ0, %2 the centre, %3 and %4 principal values
    {"%1 ≥ %2: o plano θ0 é o de %3.", "%1 ≥ %2: the plane θ0 is that of %3."},
    {"%1 < %2: o plano θ0 é o de %3, e o de %4 está a 90° dele.",
     "%1 < %2: the plane θ0 is that of %3, and that of %4 is 90° from it."},
    {"As tensões no plano θ:", "The stresses on the plane θ:"},
    {"As deformações pela lei de Hooke no estado plano de tensões:",
     "The strains by Hooke's law in plane stress:"},
    {"Cada extensômetro lê ε(θ) = εm + εd·cos 2θ − εxz·sen 2θ, com εm = (εx + εz)/2, "
     "εd = (εx − εz)/2 e εxz = γxz/2:",
     "Each gauge reads ε(θ) = εm + εd·cos 2θ − εxz·sin 2θ, with εm = (εx + εz)/2, "
     "εd = (εx − εz)/2 and εxz = γxz/2:"},
    {"A solução do sistema, pela inversa da matriz dos ângulos:",
     "The system's solution, by the inverse of the angles' matrix:"},
    {"As leituras são as de um estado biaxial igual: εd e εxz são arredondamento e ficam 0.",
     "The readings are those of an equal biaxial state: εd and εxz are rounding and become 0."},
    {"A lei de Hooke no estado plano de tensões, com as deformações em microdeformação "
     "(×10⁻⁶):",
     "Hooke's law in plane stress, with the strains in microstrain (×10⁻⁶):"},
    {"A lei de Hooke no estado plano de tensões:", "Hooke's law in plane stress:"},
    {"O equilíbrio de cada face, no plano de ângulo φ a partir da face c (c a 0°, b a α, a a "
     "180° − β), com o estado σx, σz, τxz da face c desconhecido; as três tensões em uso:",
     "The equilibrium of each face, on the plane at angle φ from face c (c at 0°, b at α, a at "
     "180° − β), with the state σx, σz, τxz of face c unknown; the three stresses in use:"},
    {"A solução do sistema:", "The system's solution:"},
    {"As tensões das faces que não foram dadas:", "The stresses of the faces not given:"},
    {"A lei de Hooke em cada face, com a tensão normal no plano perpendicular a ela:",
     "Hooke's law on each face, with the normal stress on the plane perpendicular to it:"},
    {"No plano θ:", "On the plane θ:"},
    {"No estado plano a terceira tensão principal é 0.",
     "In plane stress the third principal stress is 0."},
    // planestate/core: the Mohr figure's words
    {"Polo", "Pole"},
    // planestate/core: the log of gauge readings (gauge_log.cpp)
    {"esperados 4 campos (t, ea, eb, ec), há %1.", "expected 4 fields (t, ea, eb, ec), found %1."},
    {"esperados 3 campos (ea, eb, ec), há %1.", "expected 3 fields (ea, eb, ec), found %1."},
    {"esperados 3 campos (ea, eb, ec) ou 4 (t, ea, eb, ec), há %1.",
     "expected 3 fields (ea, eb, ec) or 4 (t, ea, eb, ec), found %1."},
    // A set of exercises: its choices (exercise_choices.cpp), its documents
    // (exercise_set.cpp, moodle_xml.cpp, exercise_files.cpp) and planestate's
    // statements (planestate/core/exercises.cpp)
    {"--vary espera CHAVE=MIN:MAX:PASSO ou CHAVE=V1,V2,…; recebeu '%1'.",
     "--vary expects KEY=MIN:MAX:STEP or KEY=V1,V2,…; got '%1'."},
    {"--vary: '%1' não é um dado desta calculadora; os dados são %2.",
     "--vary: '%1' is not an input of this calculator; its inputs are %2."},
    {"--vary %1: '%2' não é um número (com ponto decimal).",
     "--vary %1: '%2' is not a number (with a decimal point)."},
    {"--vary %1 espera MIN:MAX:PASSO; recebeu '%2'.", "--vary %1 expects MIN:MAX:STEP; got '%2'."},
    {"--vary %1: o intervalo %2 está vazio (o mínimo passa do máximo).",
     "--vary %1: the range %2 is empty (the minimum is above the maximum)."},
    {"--vary %1: o passo deve ser maior que zero.", "--vary %1: the step must be above zero."},
    {"--vary %1: o passo %2 é maior que o intervalo de %3 a %4.",
     "--vary %1: the step %2 is larger than the range from %3 to %4."},
    {"--vary %1: o intervalo tem valores demais (mais de %2).",
     "--vary %1: the range holds too many values (more than %2)."},
    {"--vary %1: o valor %2 está duas vezes na lista.",
     "--vary %1: the value %2 is twice in the list."},
    {"--vary %1 dado duas vezes.", "--vary %1 given twice."},
    {"--tolerance espera um número maior que zero, com % para relativa (2%) ou sem ele para "
     "absoluta (0.5); recebeu '%1'.",
     "--tolerance expects a number above zero, with % for a relative one (2%) or without it for "
     "an absolute one (0.5); got '%1'."},
    {"--units espera stress=…, length=…, strain=… ou force=…; recebeu '%1'.",
     "--units expects stress=…, length=…, strain=… or force=…; got '%1'."},
    {"--ask: '%1' não é um resultado desta calculadora; os resultados são %2.",
     "--ask: '%1' is not a result of this calculator; its results are %2."},
    {"--ask: %1 pedido duas vezes.", "--ask: %1 asked twice."},
    {"--ask %1 precisa de --yield.", "--ask %1 needs --yield."},
    {"--exercises espera o número de variantes, de 1 a %1; recebeu '%2'.",
     "--exercises expects the number of variants, from 1 to %1; got '%2'."},
    {"--seed espera um número inteiro de 0 a %1; recebeu '%2'.",
     "--seed expects a whole number from 0 to %1; got '%2'."},
    {"--exercises precisa de --out PASTA.", "--exercises needs --out FOLDER."},
    {"--exercises precisa de --ask com os resultados pedidos.",
     "--exercises needs --ask with the results asked."},
    {"--exercises %1: os valores de --vary formam só %2 variantes diferentes.",
     "--exercises %1: the values of --vary make only %2 different variants."},
    {"Um elemento triangular de faces A, B e C, com ângulos α = %1° e β = %2°, tem nas faces as "
     "tensões %3; as outras são incógnitas.",
     "A triangular element of faces A, B and C, with angles α = %1° and β = %2°, has on its "
     "faces the stresses %3; the others are unknown."},
    {"Uma roseta de extensômetros com os ângulos θa = %1°, θb = %2° e θc = %3° mede εa = %4, "
     "εb = %5 e εc = %6.",
     "A strain-gauge rosette at the angles θa = %1°, θb = %2° and θc = %3° reads εa = %4, "
     "εb = %5 and εc = %6."},
    {"%1 não vale com --exercises.", "%1 does not go with --exercises."},
    {"--calc %1: '%2' não é um número (com ponto decimal).",
     "--calc %1: '%2' is not a number (with a decimal point)."},
    {"Não há %1 variantes possíveis: %2 fica indefinido ou mal condicionado em %3 dos sorteios, e "
     "depende de %4. Mude esses dados ou seus intervalos.",
     "There are not %1 possible variants: %2 is undefined or ill-conditioned in %3 of the draws, "
     "and it depends on %4. Change those inputs or their ranges."},
    {"Não foi possível gravar '%1'.", "Could not write '%1'."},
    {"%1 variantes gravadas em %2.", "%1 variants written in %2."},
    {"Em um ponto de um corpo atua o estado triplo de tensões σx = %1, σy = %2, σz = %3, "
     "τxy = %4, τyz = %5, τzx = %6.",
     "At a point of a body acts the triaxial state of stress σx = %1, σy = %2, σz = %3, "
     "τxy = %4, τyz = %5, τzx = %6."},
    {"Considere o plano de normal n = %1.", "Consider the plane of normal n = %1."},
    {"Considere o plano cuja normal forma os ângulos α = %1°, β = %2° e γ = %3° com os eixos x, "
     "y e z.",
     "Consider the plane whose normal makes the angles α = %1°, β = %2° and γ = %3° with the "
     "axes x, y and z."},
    {"Em um ponto de um corpo atua o estado triplo de deformações εx = %1, εy = %2, εz = %3, "
     "γxy = %4, γyz = %5, γxz = %6.",
     "At a point of a body acts the triaxial state of strain εx = %1, εy = %2, εz = %3, "
     "γxy = %4, γyz = %5, γxz = %6."},
    {"Considere as direções n = %1 e t = %2.", "Consider the directions n = %1 and t = %2."},
    {"     --exercises N --out PASTA --ask CHAVE,... [--vary "
     "CHAVE=MIN:MAX:PASSO|CHAVE=V1,V2,...]...\n"
     "       [--seed S] [--tolerance 2%|0.5] [--title TEXTO] [--units stress=MPa,strain=µε]:\n"
     "       com --calc, N variantes (folha, gabarito, questionário Moodle e CSV na PASTA)\n",
     "       --exercises N --out FOLDER --ask KEY,... [--vary KEY=MIN:MAX:STEP|KEY=V1,V2,...]...\n"
     "         [--seed S] [--tolerance 2%|0.5] [--title TEXT] [--units stress=MPa,strain=µε]:\n"
     "         with --calc, N variants (sheet, answer key, Moodle quiz and CSV in FOLDER)\n"},
    {"Exercícios", "Exercises"},
    {"Exercício %1", "Exercise %1"},
    {"Gabarito: %1", "Answer key: %1"},
    {"Respostas", "Answers"},
    {"Elemento", "Element"},
    {"Elemento e convenção de sinais", "Element and sign convention"},
    {"Em um ponto de uma peça atua o estado plano de tensões σx = %1, σz = %2, τxz = %3.",
     "At a point of a part acts the plane state of stress σx = %1, σz = %2, τxz = %3."},
    {"Considere também o plano θ = %1°.", "Consider also the plane θ = %1°."},
    {"O material tem E = %1 e ν = %2.", "The material has E = %1 and ν = %2."},
    {"A tensão de escoamento do material é %1.", "The yield stress of the material is %1."},
    {"Determine:", "Find:"},
    // planestate/core: the command line's usage (command_line.cpp)
    {"uso: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] [--steps] "
     "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] [--steps] "
     "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] [--steps] "
     "[--memorial ARQUIVO] [--png ARQUIVO [--principal] [--png-size LARGURAxALTURA]]\n"
     "     planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png ARQUIVO"
     " [--working | --report-page | --exercises-dialog]  (figura da janela, do passo a passo, "
     "da 1a página do memorial ou dos exercícios)\n"
     "     planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASOS"
     "  (os valores de --calc, --rosette ou --gaugecalc por linha; CSV na saída)\n"
     "     planestate --gauges THA THB THC E NU [--micro] < LEITURAS  (CSV na saída)\n"
     "     planestate --calc|--rosette|--gaugecalc ... [--micro] [--yield S] --exercises N --out "
     "PASTA --ask CHAVE,CHAVE,... "
     "[--vary CHAVE=MIN:MAX:PASSO | --vary CHAVE=V1,V2,...]... [--seed S] [--tolerance 2% | "
     "--tolerance 0.5] [--title TEXTO] [--units stress=MPa,strain=µε]  (N variantes: folha, "
     "gabarito, questionário Moodle e CSV na PASTA)\n"
     "Na roseta, uma tensão não dada é escrita 10E+10. --yield dá a tensão de escoamento "
     "(fatores de segurança); --micro lê as deformações em microstrain; --steps escreve, "
     "depois dos resultados, como foram calculados; --memorial grava o memorial de cálculo "
     "(dados, resultados e passo a passo) no formato do sufixo do arquivo: .html, .pdf, "
     ".tex ou .txt.\n",
     "usage: planestate --calc SIGMAX SIGMAZ TAUXZ TETA E NU [--yield S] [--steps] "
     "[--memorial FILE] [--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate --rosette SA SB SC TA TB TC ALFA BETA TETA E NU [--yield S] [--steps] "
     "[--memorial FILE] [--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate --gaugecalc THA THB THC EA EB EC E NU [--micro] [--yield S] [--steps] "
     "[--memorial FILE] [--png FILE [--principal] [--png-size WIDTHxHEIGHT]]\n"
     "       planestate [--calc ... | --rosette ... | --gaugecalc ...] --window-png FILE"
     " [--working | --report-page | --exercises-dialog]  (picture of the window, of its "
     "working, of the report's first page or of its exercises)\n"
     "       planestate --batch calc|rosette|gaugecalc [--micro] [--yield S] [--as-shown] < CASES"
     "  (the values of --calc, --rosette or --gaugecalc a line; CSV out)\n"
     "       planestate --gauges THA THB THC E NU [--micro] < READINGS  (CSV out)\n"
     "       planestate --calc|--rosette|--gaugecalc ... [--micro] [--yield S] --exercises N --out "
     "FOLDER --ask KEY,KEY,... "
     "[--vary KEY=MIN:MAX:STEP | --vary KEY=V1,V2,...]... [--seed S] [--tolerance 2% | "
     "--tolerance 0.5] [--title TEXT] [--units stress=MPa,strain=µε]  (N variants: sheet, "
     "answer key, Moodle quiz and CSV in FOLDER)\n"
     "In the rosette, a stress not given is written 10E+10. --yield gives the yield stress "
     "(safety factors); --micro reads the strains in microstrain; --steps writes, after the "
     "results, how they were calculated; --memorial writes the calculation report (inputs, "
     "results and working) in the format of the file's suffix: .html, .pdf, .tex or .txt.\n"},
};

// Maps each Portuguese text to its English twin. The keys are string_views into the string
// literals of kTwins, which live for the whole program. The map therefore holds no copies of the
// texts, and its views never dangle.
const std::unordered_map<std::string_view, const char*>& EnglishByPortuguese() {
  // A function-local static is initialised once, on the first call, and the language makes that
  // initialisation happen once even when several threads call at the same time. Every later call
  // returns the same map, so the whole table is hashed at most once per run.
  static const std::unordered_map<std::string_view, const char*> table = [] {
    // The map is filled inside the initialising lambda so that the static can be const: nothing
    // can change it after the first call.
    std::unordered_map<std::string_view, const char*> t;
    // emplace never replaces. If two pairs share the same Portuguese text, the English of the
    // first pair in kTwins is kept and the later one is ignored. Keys compare by content, so equal
    // texts written in two places of the table become one entry.
    for (const Twin& twin : kTwins) t.emplace(twin.portuguese, twin.english);
    return t;
  }();
  // A reference to the static map, valid for the rest of the program.
  return table;
}

}  // namespace

// Returns either the argument itself or an English literal from kTwins, and the literal lives for
// the whole program. In English the argument must point to a NUL-terminated text, because it
// becomes a string_view for the lookup.
const char* Translate(const char* portuguese) {
  // Portuguese is the language the texts are written in, so the argument is already the answer.
  // Returning before the lookup also means a run that stays in Portuguese never builds the map.
  if (CurrentLanguage() == Language::Portuguese) return portuguese;
  const auto& table = EnglishByPortuguese();
  // find turns the pointer into a string_view, so the match is on the characters, not on the
  // address: a text built at run time with the same bytes as an entry is found too. The match is
  // exact, byte for byte. A missing full stop, a different space or a different placeholder number
  // finds nothing.
  const auto found = table.find(portuguese);
  // An unlisted text is passed through in Portuguese rather than failing, so such a message still
  // reaches the user, only untranslated. With English on, "Divisão por zero." returns "Division by
  // zero.", while a text absent from kTwins comes back exactly as given.
  return found == table.end() ? portuguese : found->second;
}

std::string Translate(const char* portuguese, std::initializer_list<std::string_view> parts) {
  // The parts are views into the caller's strings. They are copied into the returned string, so
  // they only need to live until this call returns.
  return FillPlaceholders(Translate(portuguese), parts);
}

// Replaces each %1 to %9 in text with the part of that number, counting from 1, and copies every
// other byte. The scan runs once from left to right, and inserted parts are not scanned again, so
// a part that itself holds "%1" comes out literally. A marker may appear several times, each time
// with the same part, or not at all, in which case its part is dropped. Only one digit is read
// after '%', so "%10" becomes part 1 followed by "0".
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> parts) {
  std::string out;
  // The template's length is only a first guess; the string still grows when the parts are longer
  // than the two-byte markers they replace.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The byte after the current one, or '\0' past the end. A '%' that ends the text is therefore
    // read safely and copied as it stands.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Computed for every byte, not only after a '%'. A byte below '1', including the high bytes of
    // UTF-8 letters where char is signed, gives a negative difference, which the cast to size_t
    // turns into a huge number. The test on the next line rules such bytes out before the index is
    // used.
    const auto index = static_cast<std::size_t>(next - '1');
    // Three conditions make a marker: a '%', a digit 1 to 9 after it, and a part with that number.
    // If any fails, the '%' is copied as a plain byte, and the digit is copied on the next pass.
    // In the --tolerance template, "(2%)" and "% para" are kept while "%1" takes the first part.
    // With the parts {"a"}, "%1 e %2" gives "a e %2": the missing second part leaves its marker
    // visible.
    if (text[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
      // initializer_list has no operator[], so the part is reached through the pointer that
      // begin() returns.
      out += parts.begin()[index];
      // Steps onto the digit the part replaces; the loop's own ++i then moves past it. Example:
      // "Linha %1, coluna %2: %3" with {"4", "2", "texto"} gives "Linha 4, coluna 2: texto".
      ++i;
    } else {
      // Bytes are copied one at a time, yet UTF-8 letters such as "ã" or "σ" pass through whole.
      // None of their bytes is ever '%' or an ASCII digit, so no marker can start inside them.
      out += text[i];
    }
  }
  return out;
}

// Gives the whole table in its written order as a span over the static array, valid for the rest
// of the program. Unlike Translate, it shows both languages of every pair, whatever language is
// current.
std::span<const Twin> CatalogueEntries() { return kTwins; }

}  // namespace resmat
