/*
 * Holds the constant tables that the window builds itself from, for both the stress and the strain
 * program: input boxes, result boxes and group headings. Each function hands out the table for the
 * program asked for, and any program other than Stress gets the strain table. Each box row carries
 * its object name and a Place, which the window turns into grid cells. The two naming functions
 * let a caption be found from its box.
 */
#include "triax/ui/calculator_layout.h"

#include "triax/core/triaxial_strain.h"
#include "triax/core/triaxial_stress.h"

namespace triax {

namespace {

using enum Group;

// The six components fill two rows of three, the normal stresses above the shears, then come the
// plane's three angles and the normal's three components. Each row's second field is its position
// among the twelve input texts, which here equals its place in tab order.
constexpr InputRow kStressInputs[] = {
    {"sigmaXBox", 0, {Components, 0, 0}}, {"sigmaYBox", 1, {Components, 0, 1}},
    {"sigmaZBox", 2, {Components, 0, 2}}, {"tauXYBox", 3, {Components, 1, 0}},
    {"tauYZBox", 4, {Components, 1, 1}},  {"tauZXBox", 5, {Components, 1, 2}},
    {"alfaBox", 6, {Angles, 0, 0}},       {"betaBox", 7, {Angles, 0, 1}},
    {"gamaBox", 8, {Angles, 0, 2}},       {"nxBox", 9, {Normal, 0, 0}},
    {"nyBox", 10, {Normal, 0, 1}},        {"nzBox", 11, {Normal, 0, 2}},
};

// The tangent's boxes run tx, ty, tz from left to right.
constexpr InputRow kStrainInputs[] = {
    {"epsXBox", 0, {Components, 0, 0}},   {"epsYBox", 1, {Components, 0, 1}},
    {"epsZBox", 2, {Components, 0, 2}},   {"gamaXYBox", 3, {Components, 1, 0}},
    {"gamaYZBox", 4, {Components, 1, 1}}, {"gamaXZBox", 5, {Components, 1, 2}},
    {"nxBox", 6, {Normal, 0, 0}},         {"nyBox", 7, {Normal, 0, 1}},
    {"nzBox", 8, {Normal, 0, 2}},         {"txBox", kTx, {Tangent, 0, 0}},
    {"tyBox", kTy, {Tangent, 0, 1}},      {"tzBox", kTz, {Tangent, 0, 2}},
};

// A direction cosine's Place is row 1, 2 or 3 for x, y or z, in the column of its principal value,
// so c2y sits at row 2, column 1, under Sigma 2. I3, J3 and the absolute maximum shear sit centred
// alone on row 1 of their groups.
constexpr ResultRow kStressResults[] = {
    // The principal values, then the direction cosines of each down its column,
    // in the order the calculation writes them.
    {"sigma1", "Sigma 1", {Principal, 0, 0}},
    {"sigma2", "Sigma 2", {Principal, 0, 1}},
    {"sigma3", "Sigma 3", {Principal, 0, 2}},
    {"c1x", "cx", {Principal, 1, 0}},
    {"c1y", "cy", {Principal, 2, 0}},
    {"c1z", "cz", {Principal, 3, 0}},
    {"c2x", "cx", {Principal, 1, 1}},
    {"c2y", "cy", {Principal, 2, 1}},
    {"c2z", "cz", {Principal, 3, 1}},
    {"c3x", "cx", {Principal, 1, 2}},
    {"c3y", "cy", {Principal, 2, 2}},
    {"c3z", "cz", {Principal, 3, 2}},
    {"sigma", "Sigma", {Plane, 0, 0}},
    {"tau", "Tau", {Plane, 0, 1}},
    {"sigmaoct", "Sigma", {Octahedral, 0, 0}},
    {"tauoct", "Tau", {Octahedral, 0, 1}},
    {"I1", "I1", {Invariants, 0, 0}},
    {"I2", "I2", {Invariants, 0, 1}},
    {"I3", "I3", {Invariants, 1, kCentred}},
    {"devx", "Sigmax", {Deviator, 0, 0}},
    {"devy", "Sigmay", {Deviator, 0, 1}},
    {"devz", "Sigmaz", {Deviator, 0, 2}},
    {"J1", "J1", {DeviatorInvariants, 0, 0}},
    {"J2", "J2", {DeviatorInvariants, 0, 1}},
    {"J3", "J3", {DeviatorInvariants, 1, kCentred}},
    {"vonmises", "von Mises", {Equivalent, 0, 0}},
    {"tresca", "Tresca", {Equivalent, 0, 1}},
    {"tauabs", "Tensão tangencial máxima absoluta", {Equivalent, 1, kCentred}},
    // Row 0 holds the yield stress box.
    {"nvm", "von Mises", {SafetyFactors, 1, 0}},
    {"ntresca", "Tresca", {SafetyFactors, 1, 1}},
};

// These are the same places as the first nineteen stress results; the strain program has no
// deviator, equivalent or safety factor groups.
constexpr ResultRow kStrainResults[] = {
    // The principal values, then the direction cosines of each down its column,
    // in the order the calculation writes them.
    {"eps1", "Epsilon 1", {Principal, 0, 0}},  {"eps2", "Epsilon 2", {Principal, 0, 1}},
    {"eps3", "Epsilon 3", {Principal, 0, 2}},  {"c1x", "cx", {Principal, 1, 0}},
    {"c1y", "cy", {Principal, 2, 0}},          {"c1z", "cz", {Principal, 3, 0}},
    {"c2x", "cx", {Principal, 1, 1}},          {"c2y", "cy", {Principal, 2, 1}},
    {"c2z", "cz", {Principal, 3, 1}},          {"c3x", "cx", {Principal, 1, 2}},
    {"c3y", "cy", {Principal, 2, 2}},          {"c3z", "cz", {Principal, 3, 2}},
    {"epsilon", "Epsilon", {Plane, 0, 0}},     {"gama", "Gama", {Plane, 0, 1}},
    {"epsoct", "Epsilon", {Octahedral, 0, 0}}, {"gamaoct", "Gama", {Octahedral, 0, 1}},
    {"J1", "J1", {Invariants, 0, 0}},          {"J2", "J2", {Invariants, 0, 1}},
    {"J3", "J3", {Invariants, 1, kCentred}},
};

// The order here is the order in which headings stack down each side. Components has the empty
// heading, so the window makes no label for it. Only the invariants get large captions and bold
// boxes. Every group a stress result names appears here, as GroupOf requires.
constexpr GroupRow kStressGroupRows[] = {
    {Components, "", Side::Left},
    {Angles, "Ângulos do plano dado (graus)", Side::Left},
    {Normal, "Componentes do vetor normal ao plano dado", Side::Left},
    {Principal, "Tensões principais e suas direções", Side::Left},
    {Deviator, "Tensões Desviadoras", Side::Left},
    {Plane, "Tensões no plano dado", Side::Right},
    {Octahedral, "Tensões octaédricas", Side::Right},
    {Invariants, "Invariantes das Tensões", Side::Right, true, true},
    {DeviatorInvariants, "Invariantes das Tensões Desviadoras", Side::Right},
    {Equivalent, "Tensões equivalentes", Side::Right},
    {SafetyFactors, "Fatores de segurança (escoamento)", Side::Right},
};

// There are no Angles, Deviator or later groups here. The invariants get large captions, but their
// boxes stay plain because boldBoxes keeps its default.
constexpr GroupRow kStrainGroupRows[] = {
    {Components, "", Side::Left},
    {Normal, "Componentes do versor normal ao plano dado", Side::Left},
    {Tangent, " Componentes do versor tangente ao plano dado", Side::Left},
    {Principal, "Deformações principais e suas direções", Side::Left},
    {Plane, "Deformações no plano dado", Side::Right},
    {Octahedral, "Deformações octaédricas", Side::Right},
    {Invariants, "Invariantes das Deformações", Side::Right, true},
};

}  // namespace

// The spans view static arrays, so they stay valid for the whole run.
std::span<const InputRow> InputRows(Program program) {
  if (program == Program::Stress) return kStressInputs;
  return kStrainInputs;
}

std::span<const ResultRow> ResultRows(Program program) {
  if (program == Program::Stress) return kStressResults;
  return kStrainResults;
}

std::span<const GroupRow> GroupRows(Program program) {
  if (program == Program::Stress) return kStressGroupRows;
  return kStrainGroupRows;
}

// row.text indexes the program's caption table, so a caption follows the input's position among
// the texts, not the row's place in tab order.
const char* InputCaption(Program program, const InputRow& row) {
  return program == Program::Stress ? kStressCaptions[row.text] : kStrainCaptions[row.text];
}

// For example, the key "tauoct" names the box "tauoctBox", and CaptionName of that gives
// "tauoctCaption".
std::string ResultBoxName(const std::string& key) { return key + "Box"; }

// Only a name strictly longer than "Box" loses the suffix: "sigmaXBox" becomes "sigmaXCaption",
// while "Box" itself becomes "BoxCaption" and "yieldStress" becomes "yieldStressCaption".
std::string CaptionName(const std::string& boxName) {
  const std::string suffix = "Box";
  const bool endsInBox =
      boxName.size() > suffix.size() &&
      boxName.compare(boxName.size() - suffix.size(), suffix.size(), suffix) == 0;
  return (endsInBox ? boxName.substr(0, boxName.size() - suffix.size()) : boxName) + "Caption";
}

}  // namespace triax
