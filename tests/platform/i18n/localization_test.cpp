/*
 * Runs Localization on real JSON tables in a test folder, with an in-memory settings store and a
 * log to look into. Start() builds a new instance and loads the tables, while the store and the
 * log live on in the fixture, so two calls to Start() act as two runs of the game. The tests
 * follow the choice of language from there: remembered, taken from the device, or the first
 * listed. They also cover switching, reloading, missing terms and the revision that tells of
 * changes.
 */
#include "platform/i18n/localization.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/i18n/i18n_folder.h"
#include "platform/settings/memory_settings_store.h"

namespace ih {
namespace {

using i18n_test::I18nFolder;

// Two English regions, so that an exact name can be told from a region match, and a disabled language.
void WriteFourLanguages(const I18nFolder& folder) {
  // The list order matters: the first entry is the default, and en-US must stand before en-GB for
  // the tests that tell an exact match from a region match.
  folder.Write("languages.json", R"json([
    {"name": "English (United States)", "code": "en-US", "file": "en-US.json"},
    {"name": "Portuguese (Brazil)", "code": "pt-BR", "file": "pt-BR.json"},
    {"name": "English (United Kingdom)", "code": "en-GB", "file": "en-GB.json"},
    {"name": "French (France)", "code": "fr-FR", "file": "fr-FR.json", "enabled": false}
  ])json");
  // "Color" has a different text in each table, so it shows which table is in use. "OnlyEnglish"
  // stands in this table alone, which makes it a missing term after a switch to Portuguese.
  folder.Write("en-US.json", R"({"Loading": "Loading...", "Color": "Color", "OnlyEnglish": "Only English"})");
  folder.Write("pt-BR.json", R"({"Loading": "Carregando...", "Color": "Cor"})");
  folder.Write("en-GB.json", R"({"Loading": "Loading...", "Color": "Colour"})");
  folder.Write("fr-FR.json", R"({"Loading": "Chargement...", "Color": "Couleur"})");
}

// Compares whole lines, so a longer line that merely holds the text is not counted.
std::size_t CountLines(const Log& log, std::string_view line) {
  return static_cast<std::size_t>(std::count(log.Lines().begin(), log.Lines().end(), line));
}

class LocalizationTest : public ::testing::Test {
 protected:
  // Runs before each test, so a table that one test rewrites is written anew for the next.
  void SetUp() override { WriteFourLanguages(folder_); }

  // A fresh package over the same store, as at the next start of the game.
  Localization& Start() {
    // Replaces the previous instance, so a reference from an earlier Start() must not be used
    // after this. What the store remembers and what the log holds carry over.
    localization_ = std::make_unique<Localization>(store_, log_);
    std::string error;
    // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
    // that returns a reference.
    EXPECT_TRUE(localization_->LoadTables(folder_.Path(), error)) << error;
    return *localization_;
  }

  I18nFolder folder_;
  MemorySettingsStore store_;
  Log log_;
  // Declared last and so destroyed first, while the store and the log it was built over still
  // exist.
  std::unique_ptr<Localization> localization_;
};

TEST_F(LocalizationTest, StartsInTheFirstListedLanguage) {
  Localization& localization = Start();
  EXPECT_EQ(localization.CurrentLanguage(), "English (United States)");
  EXPECT_EQ(localization.CurrentLanguageCode(), "en-US");
  EXPECT_EQ(localization.Text("Color"), "Color");
  // The default is not written to the store, so it cannot pass for a choice of the player at the
  // next start.
  EXPECT_FALSE(store_.HasKey(Localization::kLanguageKey));
}

struct HasLanguageCase {
  std::string_view name;
  // Also accepts a listed language that shares the language part but has another region.
  bool matchDifferentRegion;
  bool skipDisabled;
  bool expected;
};

// The same name is asked with different flags to show what each flag does. "Portuguese (Portugal)"
// is found through Brazil's entry only with region matching on, and "French (France)" only with
// disabled languages let in. "French (Canada)" needs both. Region matching does not loosen letter
// case: "portuguese (Brazil)" stays unknown.
TEST_F(LocalizationTest, HasLanguageMatchesRegionsAndDisabledLanguagesOnlyWhenAsked) {
  const HasLanguageCase cases[] = {
      {"English (United States)", false, true, true},
      {"Portuguese (Brazil)", false, true, true},
      {"Portuguese (Portugal)", true, true, true},
      {"Portuguese (Portugal)", false, true, false},
      {"Portuguese", true, true, true},
      {"English (Australia)", true, true, true},
      {"German (Germany)", true, true, false},
      {"French (France)", true, true, false},
      {"French (France)", false, false, true},
      {"French (Canada)", true, false, true},
      {"portuguese (Brazil)", true, true, false},
      {"", true, true, false},
  };
  Localization& localization = Start();
  for (const HasLanguageCase& c : cases) {
    EXPECT_EQ(localization.HasLanguage(c.name, c.matchDifferentRegion, c.skipDisabled), c.expected)
        << c.name << " region " << c.matchDifferentRegion << " skip " << c.skipDisabled;
  }
}

struct SetLanguageCase {
  std::string_view asked;
  // The listed name that ends up current, which differs from the asked one when only the region
  // match succeeds.
  std::string_view becomes;
  std::string_view colour;
};

TEST_F(LocalizationTest, SetCurrentLanguageSwitchesToTheListedLanguageItFinds) {
  const SetLanguageCase cases[] = {
      {"Portuguese (Brazil)", "Portuguese (Brazil)", "Cor"},
      {"English (United Kingdom)", "English (United Kingdom)",
       "Colour"},  // exact beats an earlier region match
      {"Portuguese (Portugal)", "Portuguese (Brazil)", "Cor"},
      {"English (Australia)", "English (United States)", "Color"},  // the first listed of that language
  };
  for (const SetLanguageCase& c : cases) {
    // Each start picks up the language that the previous case stored. The rows are ordered so that
    // each one is a real switch: the last begins in Portuguese and has to come back to English.
    Localization& localization = Start();
    ASSERT_TRUE(localization.SetCurrentLanguage(c.asked)) << c.asked;
    EXPECT_EQ(localization.CurrentLanguage(), c.becomes) << c.asked;
    EXPECT_EQ(localization.Text("Color"), c.colour) << c.asked;
    // The store gets the name that was found, not the one asked for: asking for "Portuguese
    // (Portugal)" stores "Portuguese (Brazil)".
    EXPECT_EQ(store_.GetString(Localization::kLanguageKey), c.becomes) << c.asked;
  }
}

TEST_F(LocalizationTest, RefusesLanguagesNotOnOfferAndChangesNothing) {
  Localization& localization = Start();
  const int revision = localization.Revision();
  // One name is not listed, one is listed but disabled, and one is empty. All three are refused in
  // the same way.
  for (std::string_view name : {"German (Germany)", "French (France)", ""}) {
    EXPECT_FALSE(localization.SetCurrentLanguage(name)) << name;
    EXPECT_TRUE(log_.Contains("Localization: no language \"" + std::string(name) + "\"")) << name;
  }
  EXPECT_EQ(localization.CurrentLanguage(), "English (United States)");
  EXPECT_EQ(localization.Revision(), revision);
  EXPECT_FALSE(store_.HasKey(Localization::kLanguageKey));
}

TEST_F(LocalizationTest, RemembersTheLanguageForTheNextStartOnlyWhenAsked) {
  Start().SetCurrentLanguage("Portuguese (Brazil)");
  EXPECT_EQ(Start().CurrentLanguage(), "Portuguese (Brazil)");

  // The switch itself works, but the store keeps the earlier Portuguese, and that is what the next
  // start reads.
  Start().SetCurrentLanguage("English (United Kingdom)", /*remember=*/false);
  EXPECT_EQ(Start().CurrentLanguage(), "Portuguese (Brazil)");
}

TEST_F(LocalizationTest, StartsInTheFirstLanguageWhenTheRememberedOneIsNotOnOffer) {
  for (std::string_view remembered : {"Klingon", "French (France)"}) {
    // Written straight into the store, since SetCurrentLanguage would refuse both names.
    store_.SetString(Localization::kLanguageKey, remembered);
    EXPECT_EQ(Start().CurrentLanguage(), "English (United States)") << remembered;
    EXPECT_TRUE(log_.Contains("Localization: remembered language \"" + std::string(remembered) +
                              "\" is not on offer"));
  }
}

TEST_F(LocalizationTest, RemembersTheCurrentLanguageAgainAfterTheStoreWasEmptied) {
  Localization& localization = Start();
  localization.SetCurrentLanguage("Portuguese (Brazil)");
  store_.DeleteAll();  // a new game empties the store while the language stays on screen
  // The language is already current, so nothing changes on screen. The store must still be
  // written, or the next start would fall back to the first language.
  localization.SetCurrentLanguage("Portuguese (Brazil)");
  EXPECT_EQ(store_.GetString(Localization::kLanguageKey), "Portuguese (Brazil)");
}

TEST_F(LocalizationTest, MissingTermShowsItselfAndIsLoggedOncePerTerm) {
  Localization& localization = Start();
  // Texts may be asked for again and again, so repeated lookups of one missing term must not fill
  // the log.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(localization.Text("NoSuchTerm"), "NoSuchTerm");
  EXPECT_EQ(CountLines(log_, "Missing translation: NoSuchTerm"), 1u);

  EXPECT_EQ(localization.Text("OnlyEnglish"), "Only English");
  localization.SetCurrentLanguage("Portuguese (Brazil)");
  // There is no fallback to the English text: a term missing from the current table shows the term
  // itself.
  EXPECT_EQ(localization.Text("OnlyEnglish"), "OnlyEnglish");
  EXPECT_EQ(localization.Text("OnlyEnglish"), "OnlyEnglish");
  // The earlier lookup in English found its text and logged nothing, so this one line comes from
  // the two Portuguese lookups.
  EXPECT_EQ(CountLines(log_, "Missing translation: OnlyEnglish"), 1u);
  EXPECT_EQ(CountLines(log_, "Missing translation: NoSuchTerm"), 1u);
}

TEST_F(LocalizationTest, RevisionRisesOnEveryLanguageChangeOnly) {
  Localization& localization = Start();
  const int loaded = localization.Revision();
  // Loading counts as a change, so a reader that starts from revision 0 sees that there are texts
  // to fetch.
  EXPECT_GT(loaded, 0);
  localization.SetCurrentLanguage("Portuguese (Brazil)");
  EXPECT_EQ(localization.Revision(), loaded + 1);
  localization.SetCurrentLanguage("Portuguese (Portugal)");  // finds the language already current
  EXPECT_EQ(localization.Revision(), loaded + 1);
  localization.SetCurrentLanguage("English (United States)");
  EXPECT_EQ(localization.Revision(), loaded + 2);
}

TEST_F(LocalizationTest, ReloadKeepsTheCurrentLanguageAndRefreshesTexts) {
  Localization& localization = Start();
  // Not remembered on purpose: the store has no key, so the reload can keep Portuguese only by
  // asking the instance for its current language.
  localization.SetCurrentLanguage("Portuguese (Brazil)", /*remember=*/false);
  const int revision = localization.Revision();
  folder_.Write("pt-BR.json", R"({"Loading": "Carregando...", "Color": "Cores"})");
  std::string error;
  ASSERT_TRUE(localization.LoadTables(folder_.Path(), error)) << error;
  EXPECT_EQ(localization.CurrentLanguage(), "Portuguese (Brazil)");
  EXPECT_EQ(localization.Text("Color"), "Cores");
  // The language is the same but its texts may not be, so the revision has to rise for those who
  // show them.
  EXPECT_GT(localization.Revision(), revision);
}

TEST_F(LocalizationTest, AFailedLoadKeepsTheTablesInUse) {
  Localization& localization = Start();
  localization.SetCurrentLanguage("Portuguese (Brazil)");
  const int revision = localization.Revision();
  // The bad table is not the one in use. One bad file still refuses the whole load, so tables from
  // two loads never mix.
  folder_.Write("en-GB.json", R"({"Color": ["Colour"]})");
  std::string error;
  EXPECT_FALSE(localization.LoadTables(folder_.Path(), error));
  EXPECT_NE(error.find("en-GB.json: term \"Color\" must map to a text, found array"), std::string::npos)
      << error;
  // The same message goes to the caller and to the log.
  EXPECT_TRUE(log_.Contains("Localization: " + error));
  EXPECT_EQ(localization.CurrentLanguage(), "Portuguese (Brazil)");
  EXPECT_EQ(localization.Text("Color"), "Cor");
  EXPECT_EQ(localization.Revision(), revision);
}

TEST_F(LocalizationTest, ListsLanguagesAndTerms) {
  Localization& localization = Start();
  // Gives the names in the order of the list, with the disabled French among them.
  EXPECT_EQ(localization.Languages(),
            (std::vector<std::string>{"English (United States)", "Portuguese (Brazil)",
                                      "English (United Kingdom)", "French (France)"}));
  // Terms come sorted, not in file order: en-US.json has "Loading" before "Color". A disabled
  // language can be asked too.
  EXPECT_EQ(localization.Terms("English (United States)"),
            (std::vector<std::string>{"Color", "Loading", "OnlyEnglish"}));
  EXPECT_EQ(localization.Terms("French (France)"), (std::vector<std::string>{"Color", "Loading"}));
  // Takes exact names only. A region match would have given the terms of English (United States).
  EXPECT_TRUE(localization.Terms("English (Australia)").empty());
}

// The first run speaks the device's language when the game has it.
struct DeviceCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // In the device's order of preference.
  std::vector<std::string> locales;
  const char* expected;
};

class DeviceLanguageTest : public LocalizationTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguageTest, PicksTheFirstDeviceLanguageOnOffer) {
  // Built by hand because Start() loads at once, and the device's languages must be known before
  // LoadTables picks the language.
  localization_ = std::make_unique<Localization>(store_, log_);
  localization_->SetDeviceLanguages(GetParam().locales);
  std::string error;
  ASSERT_TRUE(localization_->LoadTables(folder_.Path(), error)) << error;
  EXPECT_EQ(localization_->CurrentLanguage(), GetParam().expected);
  EXPECT_FALSE(store_.HasKey(Localization::kLanguageKey))
      << "a device's language is not a choice to remember";
}

// Locales are matched against the language codes: "pt_BR.UTF-8" finds "pt-BR" in spite of the
// underscore and the encoding. "en_GB" gets its exact region although en-US is listed first, while
// "pt_PT.UTF-8" and a bare "pt" settle for Brazil. A locale that is not on offer gives way to the
// next one, and when none is left the first listed language is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLanguageTest,
    ::testing::Values(DeviceCase{"Brazil", {"pt_BR.UTF-8"}, "Portuguese (Brazil)"},
                      DeviceCase{"ExactRegionWins", {"en_GB"}, "English (United Kingdom)"},
                      DeviceCase{"OtherRegionOfALanguage", {"pt_PT.UTF-8"}, "Portuguese (Brazil)"},
                      DeviceCase{"LanguageAlone", {"pt"}, "Portuguese (Brazil)"},
                      DeviceCase{"NotOnOfferThenOffered", {"de_DE", "pt-BR"}, "Portuguese (Brazil)"},
                      DeviceCase{"DisabledIsNotPicked", {"fr_FR"}, "English (United States)"},
                      DeviceCase{"NeutralLocale", {"C.UTF-8", "POSIX"}, "English (United States)"},
                      DeviceCase{"None", {}, "English (United States)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, TheRememberedLanguageBeatsTheDevicesOne) {
  // This is also the default language, but without the stored key the device's pt_BR would have
  // won, so the result proves that the store is asked first.
  store_.SetString(Localization::kLanguageKey, "English (United States)");
  localization_ = std::make_unique<Localization>(store_, log_);
  localization_->SetDeviceLanguages({"pt_BR"});
  std::string error;
  ASSERT_TRUE(localization_->LoadTables(folder_.Path(), error)) << error;
  EXPECT_EQ(localization_->CurrentLanguage(), "English (United States)");
}

TEST(Localization, WithoutTablesOffersNothingAndShowsTerms) {
  MemorySettingsStore store;
  Log log;
  // LoadTables is not called here. The object must answer all the same: lookups return the term,
  // and searches and switches fail.
  Localization localization(store, log);
  EXPECT_FALSE(localization.IsLoaded());
  EXPECT_EQ(localization.CurrentLanguage(), "");
  EXPECT_FALSE(localization.HasLanguage("English (United States)"));
  EXPECT_FALSE(localization.SetCurrentLanguage("English (United States)"));
  EXPECT_EQ(localization.Text("Loading"), "Loading");
  EXPECT_TRUE(log.Contains("Missing translation: Loading"));
}

}  // namespace
}  // namespace ih
