#pragma once
// The texts of the plain C++ parts (fault messages, the command line's
// messages, words drawn in figures) in the user's language. The Portuguese
// text is its own key: code writes it as it always did, wrapped in
// Translate(), and catalogue.cpp holds its English twin. A text without a twin
// stays Portuguese.
//
// Composed texts carry placeholders %1 .. %9 for the parts that change (a box's
// name, a segment's number, a file name); they are filled after translation,
// so each language puts them where its sentence needs them:
//   Translate("Arquivo não encontrado: %1", {path})
//
// The windows' own texts are Qt's: tr() and translations/resmat_en.ts.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace resmat {

// The text in the current language (see language.h). The pointer stays valid
// for the whole run.
const char* Translate(const char* portuguese);
// The same with its placeholders filled: %1 by the first part, and so on.
std::string Translate(const char* portuguese, std::initializer_list<std::string_view> parts);

// Fills %1 .. %9 of `text` in one pass: a part that holds "%2" stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> parts);

struct Twin {
  const char* portuguese;
  const char* english;
};
// Every entry of the catalogue, for its tests.
std::span<const Twin> CatalogueEntries();

}  // namespace resmat
