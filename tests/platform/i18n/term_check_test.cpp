/*
 * Checks the search for terms that some translation tables lack, first on small tables made in
 * memory and then on the game's own files. The last two tests read the assets folder, so they fail
 * when a shipped table is broken or lacks a term that another one has.
 */
#include "platform/i18n/term_check.h"

#include <gtest/gtest.h>

#include "platform/i18n/localization.h"
#include "platform/i18n/translation_loader.h"
#include "platform/settings/memory_settings_store.h"

namespace ih {
namespace {

TranslationTable Table(std::string name, std::initializer_list<std::string> terms) {
  TranslationTable table;
  table.name = std::move(name);
  // The text is derived from the term, as only the terms matter to the search.
  for (const std::string& term : terms) table.texts.emplace(term, term + " text");
  return table;
}

TEST(TermCheck, ListsTermsThatOneTableHasAndAnotherLacks) {
  const TranslationTables tables = {Table("A", {"Shared", "OnlyA", "AlsoOnlyA"}),
                                    Table("B", {"Shared", "OnlyB"}),
                                    Table("C", {"Shared", "OnlyA", "OnlyB", "AlsoOnlyA"})};
  // The order is part of the check: tables as given, then terms sorted, so "AlsoOnlyA" precedes
  // "OnlyA". C has all the terms and is not named.
  const std::vector<MissingTerm> expected = {{"A", "OnlyB"}, {"B", "AlsoOnlyA"}, {"B", "OnlyA"}};
  EXPECT_EQ(FindMissingTerms(tables), expected);
}

TEST(TermCheck, ListsRequiredTermsThatEveryTableLacks) {
  const TranslationTables tables = {Table("A", {"Shared"}), Table("B", {"Shared"})};
  const std::vector<std::string> used = {"Shared", "Unwritten"};
  const std::vector<MissingTerm> expected = {{"A", "Unwritten"}, {"B", "Unwritten"}};
  EXPECT_EQ(FindMissingTerms(tables, used), expected);
  // Comparing tables with each other cannot find a term that none of them has, hence the list of
  // used terms.
  EXPECT_TRUE(FindMissingTerms(tables).empty());
}

TEST(GameTranslations, LoadAndOfferTheGamesTwoLanguages) {
  TranslationTables tables;
  std::string error;
  ASSERT_TRUE(LoadTranslationTables(IH_ASSETS_DIR "/i18n", tables, error)) << error;
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "English (United States)");
  EXPECT_EQ(tables[1].name, "Portuguese (Brazil)");

  MemorySettingsStore store;
  Log log;
  Localization localization(store, log);
  ASSERT_TRUE(localization.LoadTables(IH_ASSETS_DIR "/i18n", error)) << error;
  EXPECT_EQ(localization.CurrentLanguage(), "English (United States)");
  EXPECT_TRUE(localization.HasLanguage("Portuguese (Brazil)"));
}

TEST(GameTranslations, EveryTableHasTheSameTerms) {
  TranslationTables tables;
  std::string error;
  ASSERT_TRUE(LoadTranslationTables(IH_ASSETS_DIR "/i18n", tables, error)) << error;
  // A non-fatal failure for each missing term, so one run names them all.
  for (const MissingTerm& missing : FindMissingTerms(tables)) {
    ADD_FAILURE() << missing.language << " lacks the term \"" << missing.term << "\"";
  }
}

}  // namespace
}  // namespace ih
