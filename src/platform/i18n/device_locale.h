#pragma once
// The device's language as the system states it: locale names such as "pt_BR.UTF-8" from the
// environment (or from the window system, which the front end asks), turned into the language
// codes of the translation tables ("pt-BR").

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ih {

// "pt_BR.UTF-8@euro" and "pt-br" give "pt-BR", "pt" gives "pt". The C library's neutral locales
// ("C", "POSIX", "C.UTF-8") and anything that is not a language code give "".
std::string LocaleCode(std::string_view locale);

// The language part of a code: "pt" for "pt-BR".
std::string_view LanguageOfCode(std::string_view code);

using EnvironmentReader = std::function<const char*(const char*)>;

// The locale names of the environment, most wanted first, in the C library's order: the list in
// LANGUAGE, then the first set of LC_ALL, LC_MESSAGES and LANG. LANGUAGE counts only when a
// locale is set at all, as the C library has it. Neutral locales are left out.
std::vector<std::string> EnvironmentLocales(const EnvironmentReader& getenv);
std::vector<std::string> EnvironmentLocales();

}  // namespace ih
