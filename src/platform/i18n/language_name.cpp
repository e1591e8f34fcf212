#include "platform/i18n/language_name.h"

namespace ih {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

LanguageNameParts SplitLanguageName(std::string_view name) {
  const std::string_view trimmed = Trim(name);
  const auto open = trimmed.rfind('(');
  // Only a closing parenthesis at the very end marks a region; anything else is part of the language.
  if (open == std::string_view::npos || open == 0 || trimmed.back() != ')') return {trimmed, {}};
  const std::string_view region = trimmed.substr(open + 1, trimmed.size() - open - 2);
  return {Trim(trimmed.substr(0, open)), Trim(region)};
}

bool SameLanguagePart(std::string_view a, std::string_view b) {
  const std::string_view languageA = SplitLanguageName(a).language;
  return !languageA.empty() && languageA == SplitLanguageName(b).language;
}

}  // namespace ih
