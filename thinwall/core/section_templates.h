#pragma once
// Standard thin-walled sections laid out from a few centre-line dimensions:
// what the template dialog and `thinwall --template` put into the segment
// table. Every shape lays its centre line the same way: the web on X = 0 from
// Y = 0 to Y = h, the bottom flange on Y = 0, flanges and lips opening towards
// +X (the Z's bottom flange towards -X), the I's flanges and the tee's flange
// centred on the web, the slit of the tube and the open side of the semicircle
// at +X with the circle touching X = 0 and Y = 0.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/canvas.h"
#include "thinwall/core/section_drawing.h"
#include "thinwall/core/section_file.h"

namespace thinwall {

struct TemplateDimension {
  const char* key;      // as the command line and the dialog's box name it: "h"
  const char* caption;  // in Portuguese; the catalogue gives its English
};

struct SectionTemplate {
  const char* name;     // the command line's name: "lipped-channel"
  const char* caption;  // in Portuguese; the catalogue gives its English
  // The dialog's boxes and the list's keys, in their order.
  std::vector<TemplateDimension> dimensions;
  // A typical section, one point text a dimension ("" leaves the box empty).
  std::vector<const char*> example;
  // Dimensions that may be left out: r (sharp corners), and the I's b, b1, b2,
  // of which either b or both b1 and b2 are given.
  std::vector<const char*> optional;
};

// The ten shapes, in the order the dialog and the list offer them.
const std::vector<SectionTemplate>& SectionTemplates();
// nullptr when no shape has that name.
const SectionTemplate* FindTemplate(std::string_view name);

// The loads are keys too, in the order of LoadTexts; by default 1 through the
// centroid.
inline constexpr std::array<const char*, 4> kTemplateLoadKeys = {"Vy", "coordY", "Vx", "coordX"};

// Texts by key as typed (the user's decimal separator); a key that is absent
// or holds an empty text is not given.
using TemplateTexts = std::map<std::string, std::string>;

// What is wrong with the keys themselves, in the user's language, before any
// value is read: a key the shape does not have (loads aside), a dimension that
// must be given and is not, the I's b given with b1 or b2. "" when none.
std::string TemplateKeysProblem(const SectionTemplate& shape, const TemplateTexts& texts);

// The segment table of the shape, as a data file holds it: the count, the rows
// (numbers in the user's decimal separator) and the loads. Every dimension is
// checked before anything is built; the first refused raises a PlacedFault
// whose message names it and whose place is the box of its key
// (Place::Box("h")): a text that is not a number, a size that is not positive,
// a radius that is negative or does not fit its corner, a lip that would reach
// the other flange, a dimension missing, b with b1 or b2.
SectionFile BuildTemplate(const SectionTemplate& shape, const TemplateTexts& texts);

// The list `thinwall --template` prints: each shape's name, caption and keys,
// then what the dimensions and the loads mean; in the user's language.
std::string TemplateList();

// The preview of the dialog: the shape built from the texts, calculated and
// drawn as the section drawing draws it, inside (0, 0)-(area). A refused
// dimension, or a calculation's fault, is written instead, in lines that fit
// the area's width.
void DrawTemplatePreview(resmat::Canvas& canvas, const SectionTemplate& shape,
                         const TemplateTexts& texts, resmat::Size area = kStillArea);

}  // namespace thinwall
