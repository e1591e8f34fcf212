/*
 * Turns locale names from the environment into language codes. LocaleCode both parses and filters:
 * an empty result marks a name that stands for no language, and EnvironmentLocales drops such
 * names with it. The list keeps the names as they were written, so a caller still has to run
 * LocaleCode on them. Variables are read through the function passed in, which lets a caller
 * supply its own.
 */
#include "platform/i18n/device_locale.h"

#include <cctype>
#include <cstdlib>

namespace ih {

namespace {

bool IsLetters(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A variable set to an empty text counts as unset, so the next one in line is tried.
const char* Set(const EnvironmentReader& getenv, const char* name) {
  const char* value = getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::string LocaleCode(std::string_view locale) {
  // The encoding and the modifier say nothing about the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t cut = locale.find_first_of("_-");
  const std::string_view language = locale.substr(0, cut);
  if (language.size() < 2 || language.size() > 3 || !IsLetters(language)) return {};
  if (cut == std::string_view::npos) return Lower(language);
  const std::string_view region = locale.substr(cut + 1);
  // Only a plain region is kept: "zh_Hant_TW" leaves "Hant_TW" here, which fails on the
  // underscore, and the result is "zh".
  if (!IsLetters(region) || region.size() < 2 || region.size() > 3) return Lower(language);
  return Lower(language) + "-" + Upper(region);
}

std::string_view LanguageOfCode(std::string_view code) {
  return code.substr(0, code.find('-'));
}

std::vector<std::string> EnvironmentLocales(const EnvironmentReader& getenv) {
  const char* locale = Set(getenv, "LC_ALL");
  if (!locale) locale = Set(getenv, "LC_MESSAGES");
  if (!locale) locale = Set(getenv, "LANG");
  std::vector<std::string> found;
  // A neutral locale such as "C" ends the search here, before LANGUAGE is read.
  if (!locale || LocaleCode(locale).empty()) return found;
  if (const char* list = Set(getenv, "LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      if (!LocaleCode(entry).empty()) found.emplace_back(entry);
      // Without the npos case colon + 1 would wrap to 0, and the last entry would be read forever.
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  found.emplace_back(locale);
  return found;
}

std::vector<std::string> EnvironmentLocales() {
  return EnvironmentLocales([](const char* name) { return std::getenv(name); });
}

}  // namespace ih
