/*
 * Checks how the player's language is found from the environment. EnvironmentLocales lists locale
 * names in order of preference, and LocaleCode turns one name into the code used by the language
 * tables.
 */
#include "platform/i18n/device_locale.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace ih {
namespace {

TEST(LocaleCode, TurnsLocaleNamesIntoTableCodes) {
  EXPECT_EQ(LocaleCode("pt_BR.UTF-8"), "pt-BR");
  EXPECT_EQ(LocaleCode("pt-br"), "pt-BR");
  EXPECT_EQ(LocaleCode("de_DE@euro"), "de-DE");
  EXPECT_EQ(LocaleCode("PT"), "pt");
  // A region that is not plain letters is dropped and the language kept; without a valid language,
  // as in the names below, the result is empty.
  EXPECT_EQ(LocaleCode("en_US1"), "en");
  for (const char* neutral : {"", "C", "C.UTF-8", "POSIX", "x", "12_34", "_BR"})
    EXPECT_EQ(LocaleCode(neutral), "") << neutral;
  EXPECT_EQ(LanguageOfCode("pt-BR"), "pt");
  EXPECT_EQ(LanguageOfCode("pt"), "pt");
}

std::vector<std::string> FromEnvironment(std::map<std::string, std::string> variables) {
  // Unset variables give null, as getenv does, which keeps them apart from empty ones. The
  // returned pointers lead into the map, which lives until this function returns.
  return EnvironmentLocales([&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

TEST(EnvironmentLocales, FollowTheCLibrarysOrder) {
  EXPECT_EQ(FromEnvironment({{"LANG", "pt_BR.UTF-8"}}), std::vector<std::string>{"pt_BR.UTF-8"});
  EXPECT_EQ(FromEnvironment({{"LANG", "pt_BR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}),
            std::vector<std::string>{"en_US.UTF-8"});
  EXPECT_EQ(FromEnvironment({{"LANG", "en_US"}, {"LC_MESSAGES", "pt_BR"}}),
            std::vector<std::string>{"pt_BR"});
  // LANGUAGE is split at the colons, its empty and "C" entries are skipped, and the locale from
  // LANG follows last.
  EXPECT_EQ(FromEnvironment({{"LANG", "en_US"}, {"LANGUAGE", "pt_BR:pt::C"}}),
            (std::vector<std::string>{"pt_BR", "pt", "en_US"}));
  // LANGUAGE counts only when a locale is set; the neutral locale names no language.
  EXPECT_TRUE(FromEnvironment({{"LANGUAGE", "pt_BR"}}).empty());
  EXPECT_TRUE(FromEnvironment({{"LANG", "C.UTF-8"}, {"LANGUAGE", "pt_BR"}}).empty());
  EXPECT_TRUE(FromEnvironment({{"LANG", ""}}).empty());
}

}  // namespace
}  // namespace ih
