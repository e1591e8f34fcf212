#pragma once
// Language names as the game spells them, such as "English (United States)": a language part and,
// in parentheses at the end, a region part. A name without parentheses has no region.

#include <string_view>

namespace ih {

struct LanguageNameParts {
  std::string_view language;
  std::string_view region;
};

// Splits a name into its parts, without the spaces around them. The views point into `name`.
LanguageNameParts SplitLanguageName(std::string_view name);

// Whether two names name the same language, whatever their regions say.
bool SameLanguagePart(std::string_view a, std::string_view b);

}  // namespace ih
