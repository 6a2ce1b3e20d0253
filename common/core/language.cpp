/*
 * Keeps the run's language in one namespace-wide value that starts as Portuguese, and reads a
 * language from the environment or from a leading --lang argument; neither reader sets the value.
 */
#include "common/core/language.h"

#include <cstdlib>
#include <string_view>

#include "common/core/catalogue.h"

namespace resmat {
namespace {

Language gLanguage = Language::Portuguese;

}  // namespace

Language CurrentLanguage() { return gLanguage; }
void SetLanguage(Language language) { gLanguage = language; }

Language LanguageFromEnvironment(const EnvironmentReader& get) {
  const auto read = [&get](const char* name) -> std::string_view {
    // An empty reader falls back to std::getenv, and a null value reads as empty, so unset and
    // empty variables count alike.
    const char* value = get ? get(name) : std::getenv(name);
    return value ? value : "";
  };
  std::string_view chosen = read("LANGUAGE");
  // Only LANGUAGE's first entry counts: "en_GB:pt" gives "en_GB"; without a ':' the npos length
  // keeps all of it.
  chosen = chosen.substr(0, chosen.find(':'));
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (chosen.empty()) chosen = read(name);
  return chosen.starts_with("en") ? Language::English : Language::Portuguese;
}

LanguageArgument ReadLanguageArgument(const std::vector<std::string>& args, Language otherwise) {
  LanguageArgument read{otherwise, args, {}};
  if (args.empty() || args[0] != "--lang") return read;
  if (args.size() < 2 || (args[1] != "pt" && args[1] != "en")) {
    read.problem = Translate("--lang precisa de um idioma: pt (português) ou en (inglês).");
    return read;
  }
  read.language = args[1] == "en" ? Language::English : Language::Portuguese;
  read.arguments.erase(read.arguments.begin(), read.arguments.begin() + 2);
  return read;
}

}  // namespace resmat
