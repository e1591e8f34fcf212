/*
 * Tests the language chooser against real translation tables in a folder, an in-memory store and a
 * small world. EngBtn and PurBtn record a choice and move the marker; SaveBtn then asks
 * Localization to switch, stores the language and clears the choice. Start has to run before the
 * buttons, and stored values that should count at the start must be set before it.
 */
#include "menu/languagechange.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/i18n/i18n_folder.h"
#include "platform/i18n/localization.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"

namespace ih::test {
namespace {

using i18n_test::I18nFolder;

struct ChooserTest : ::testing::Test {
  I18nFolder folder;
  MemorySettingsStore store;
  World world;
  // Built with the world's log, so it is declared after world and is destroyed before it.
  std::unique_ptr<Localization> localization;
  Languagechange* chooser = nullptr;
  Object *eng = nullptr, *pur = nullptr;

  void Start(bool portugueseOnOffer = true) {
    if (portugueseOnOffer) {
      i18n_test::WriteTwoLanguages(folder);
    } else {
      // Lists English alone, so that a choice of Portuguese is valid for the chooser but unknown
      // to the tables.
      folder.Write("languages.json",
                   R"json([{"name": "English (United States)", "code": "en-US", "file": "en.json"}])json");
      folder.Write("en.json", R"({"Loading": "Loading..."})");
    }
    localization = std::make_unique<Localization>(store, world.GetLog());
    std::string error;
    ASSERT_TRUE(localization->LoadTables(folder.Path(), error)) << error;
    world.SetSettings(&store);
    world.SetLocalization(localization.get());
    world.Build([&](World& w) {
      eng = &w.Create("Eng");
      pur = &w.Create("Pur");
      chooser = &w.Create("LanguageChooser").Add<Languagechange>();
      chooser->Eng = eng;
      chooser->Pur = pur;
    });
    // One frame lets the chooser start, which sets the markers from the current language.
    Frames(world, 1);
  }
  // Both markers are checked, so having both or neither shown counts as wrong.
  bool ShowsEnglish() const { return eng->ActiveSelf() && !pur->ActiveSelf(); }
  bool ShowsPortuguese() const { return !eng->ActiveSelf() && pur->ActiveSelf(); }
};

TEST_F(ChooserTest, AtStartTheMarkerOfTheCurrentLanguageShows) {
  Start();
  EXPECT_TRUE(ShowsEnglish());
  EXPECT_EQ(chooser->n, Languagechange::kNoChoice);
}

TEST_F(ChooserTest, AnyLanguageOtherThanEnglishMarksPortuguese) {
  // Written before Start, because Localization is created there over this store.
  store.SetString(Localization::kLanguageKey, "Portuguese (Brazil)");
  Start();
  EXPECT_TRUE(ShowsPortuguese());
}

TEST_F(ChooserTest, APressOnlyMovesTheMarkerAndTheSaveAppliesAndRemembersIt) {
  Start();
  chooser->PurBtn();
  EXPECT_TRUE(ShowsPortuguese());
  // The press has moved the marker, but language and texts stay as they were until the save.
  EXPECT_EQ(localization->CurrentLanguage(), "English (United States)");
  EXPECT_EQ(localization->Text("Loading"), "Loading...");
  chooser->SaveBtn();
  EXPECT_EQ(localization->CurrentLanguage(), "Portuguese (Brazil)");
  EXPECT_EQ(localization->Text("Loading"), "Carregando...");
  EXPECT_EQ(store.GetString(Localization::kLanguageKey), "Portuguese (Brazil)");
  EXPECT_TRUE(world.GetLog().Contains("Portuguese (Brazil)"));
  EXPECT_EQ(chooser->n, Languagechange::kNoChoice);
}

TEST_F(ChooserTest, TheLastPressBeforeTheSaveWins) {
  Start();
  chooser->PurBtn();
  // The second press replaces the first choice, so the save applies English and the Portuguese
  // press leaves no trace.
  chooser->EngBtn();
  chooser->SaveBtn();
  EXPECT_EQ(localization->CurrentLanguage(), "English (United States)");
  EXPECT_TRUE(ShowsEnglish());
}

TEST_F(ChooserTest, ASaveWithNothingChosenChangesNothing) {
  Start();
  chooser->PurBtn();
  chooser->SaveBtn();
  chooser->SaveBtn();  // the choice went with the first save
  EXPECT_TRUE(world.GetLog().Contains("Nothing.."));
  // The second save takes the path for no choice and keeps the language that the first one
  // applied.
  EXPECT_EQ(localization->CurrentLanguage(), "Portuguese (Brazil)");
}

TEST_F(ChooserTest, ALanguageNotOnOfferIsRefusedAndTheMarkersShowTheCurrentOne) {
  Start(false);
  chooser->PurBtn();
  // The marker moves before anyone checks that the language is on offer; that happens in the save.
  EXPECT_TRUE(ShowsPortuguese());
  chooser->SaveBtn();
  EXPECT_TRUE(world.GetLog().Contains("Not Has this Language"));
  EXPECT_EQ(localization->CurrentLanguage(), "English (United States)");
  EXPECT_TRUE(ShowsEnglish()) << "the markers still claim the refused language";
  // A refused language must not be stored, or the next start would read a name that the tables do
  // not have.
  EXPECT_FALSE(store.HasKey(Localization::kLanguageKey));
}

}  // namespace
}  // namespace ih::test
