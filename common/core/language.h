#pragma once
// The language of every text the user reads: Portuguese unless the user's
// environment says English, or `--lang` says otherwise. Chosen once, at the
// start of a run, before any text is made.
#include <functional>
#include <string>
#include <vector>

namespace resmat {

enum class Language { Portuguese, English };

Language CurrentLanguage();
// The Qt part (UseLanguage in common/qt/app.h) also loads the windows'
// translation; plain C++ code and tests of the cores call this one.
void SetLanguage(Language language);

// The user's language by the environment: the first that is set and not empty
// of LANGUAGE (its first entry, before ':'), LC_ALL, LC_MESSAGES and LANG;
// English when it starts with "en", else Portuguese. `get` reads a variable
// (nullptr when unset); the default reads the process's environment.
using EnvironmentReader = std::function<const char*(const char* name)>;
Language LanguageFromEnvironment(const EnvironmentReader& get = {});

// `--lang pt|en` as the first argument (`args` without the program name).
// `arguments` are the others, in order; a `--lang` without a language or with
// another one leaves `problem` set to the message for the user.
struct LanguageArgument {
  Language language;
  std::vector<std::string> arguments;
  std::string problem;
};
LanguageArgument ReadLanguageArgument(const std::vector<std::string>& args, Language otherwise);

}  // namespace resmat
