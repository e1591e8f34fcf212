/*
 * Checks how a display name splits into language and region, and how two names compare by language
 * alone. A table of names drives the split, while the comparisons show that regions are ignored
 * but letter case is not.
 */
#include "platform/i18n/language_name.h"

#include <gtest/gtest.h>

namespace ih {
namespace {

struct SplitCase {
  // The views point at string literals, so the table owns no text.
  std::string_view name;
  std::string_view language;
  std::string_view region;
};

TEST(LanguageName, SplitsLanguageAndRegion) {
  const SplitCase cases[] = {
      {"English (United States)", "English", "United States"},
      {"  Portuguese  ( Brazil ) ", "Portuguese", "Brazil"},
      {"English", "English", ""},
      {"English (", "English (", ""},                         // no closing parenthesis: no region
      {"(Brazil)", "(Brazil)", ""},                           // no language part in front of the region
      {"Chinese (Han) (Taiwan)", "Chinese (Han)", "Taiwan"},  // the last parentheses are the region
      {"", "", ""},
  };
  for (const SplitCase& c : cases) {
    const LanguageNameParts parts = SplitLanguageName(c.name);
    // Streaming the name tells which row failed, since the loop goes on after a mismatch.
    EXPECT_EQ(parts.language, c.language) << c.name;
    EXPECT_EQ(parts.region, c.region) << c.name;
  }
}

TEST(LanguageName, SameLanguagePartIgnoresOnlyTheRegion) {
  EXPECT_TRUE(SameLanguagePart("English (United Kingdom)", "English (United States)"));
  EXPECT_TRUE(SameLanguagePart("English", "English (United States)"));
  EXPECT_FALSE(SameLanguagePart("Portuguese (United States)", "English (United States)"));
  EXPECT_FALSE(SameLanguagePart("english (United States)", "English (United States)"));
  // Two names without a real language part must not count as a match.
  EXPECT_FALSE(SameLanguagePart("", " (United States)"));
}

}  // namespace
}  // namespace ih
