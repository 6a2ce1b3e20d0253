#pragma once
// thinwall --template [NAME key=value… [--out FILE] [--calc [--png FILE …]]]:
// a standard section from its dimensions, without a window.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "thinwall/core/headless_calc.h"
#include "thinwall/core/section_templates.h"

namespace thinwall {

// What the command line asks of a template.
struct TemplateArgs {
  const SectionTemplate* shape = nullptr;  // nullptr: list the templates
  TemplateTexts texts;                     // dimensions and loads by key
  std::string outFile;                     // "": no data file written
  bool calc = false;
  CalcArgs picture;  // --png, --png-size, --view (no data file)
};

// The arguments after the program name, read with the command line's grammar;
// nullopt when they are not a template request, with what was wrong in
// `problem` (in the user's language) when it is given, or "" for `--help`.
// A name no template has, a text that is not key=value, a key given twice or
// one the template does not take, a dimension missing and --png without
// --calc are wrong lines; the values themselves are the template's to check.
std::optional<TemplateArgs> ParseTemplateArgs(const std::vector<std::string>& args,
                                              std::string* problem = nullptr);

// `--template` alone prints the list of templates. Otherwise builds the
// section: with --out writes its data file (the old file stays whole when
// writing fails), with --calc prints what `--calc FILE` prints (and its
// picture), with neither prints the data file on out. A refused dimension
// prints its message on err and returns 1, as a refused value of a data file
// does; a bad line prints what was wrong and the usage and returns 2.
int RunTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const PictureWriter& writePicture = nullptr);

}  // namespace thinwall
