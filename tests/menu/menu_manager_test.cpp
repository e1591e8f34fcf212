/*
 * Tests the main menu by calling MenuManager::ClickBtn with button indexes and watching panels,
 * the store, the application services and a registered game scene. Start builds the menu and runs
 * one frame, so the store and the time scale must be prepared before it. A click that loads the
 * game only requests it; the scene function runs in the following frame, and the tests use that
 * gap to check the order of events.
 */
#include <gtest/gtest.h>

#include "menu/menu_keys.h"
#include "menu/menu_manager.h"
#include "platform/i18n/localization.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"

namespace ih::test {
namespace {

struct MenuFixture : ::testing::Test {
  World world;
  MemorySettingsStore store;
  MenuManager* menu = nullptr;
  Object *loading = nullptr, *settings = nullptr, *continueBtn = nullptr;
  bool gameLoaded = false;

  void Start() {
    world.SetSettings(&store);
    // The scene builds nothing. It notes that it ran and logs the cash it found, which shows what
    // the store held at that very moment.
    world.RegisterScene("GamePlay", [&](World& w, std::string&) {
      gameLoaded = true;
      // The game scene is created from the store as it is when the load takes effect.
      w.GetLog().Line("cash at load " + std::to_string(w.Settings()->GetInt("cash")));
      return true;
    });
    world.Build([&](World& w) {
      loading = &w.Create("LoadingPanels");
      // Both panels start hidden, so one that is active later was opened by the menu.
      loading->SetActive(false);
      settings = &w.Create("SettingPanel");
      settings->SetActive(false);
      continueBtn = &w.Create("ContinueBtn");
      auto& button = continueBtn->Add<Button>();
      menu = &w.Create("MenuManager").Add<MenuManager>();
      menu->LoadingPanels = loading;
      menu->SettingPanel = settings;
      menu->ContinueBtn = &button;
      menu->_RateUs = "https://example.org/rate";
    });
    Frames(world, 1);
  }
};

TEST_F(MenuFixture, FreshStoreOffersNoContinueAndContinueDoesNothing) {
  Start();
  EXPECT_FALSE(continueBtn->ActiveSelf());
  EXPECT_TRUE(world.GetLog().Contains("firstInstall0"));
  menu->ClickBtn(0);
  // A load takes effect a frame after its request, so without this frame a wrongly requested one
  // would go unnoticed.
  Frames(world, 1);
  EXPECT_FALSE(gameLoaded);
  EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(MenuFixture, SavedGameOffersContinueWhichLoadsTheGameWithoutTouchingTheStore) {
  // This key, spelt as it is here, marks a saved game and makes the menu offer Continue.
  store.SetInt("FirstInstal", 1);
  store.SetInt("cash", 1234);
  Start();
  EXPECT_TRUE(continueBtn->ActiveSelf());
  menu->ClickBtn(0);
  EXPECT_TRUE(loading->ActiveSelf());
  Frames(world, 1);
  EXPECT_TRUE(gameLoaded);
  EXPECT_EQ(store.GetInt("cash"), 1234);
}

TEST_F(MenuFixture, NewGameErasesEveryKeyBeforeTheGameSceneIsCreated) {
  store.SetInt("FirstInstal", 1);
  store.SetString("GymName", "Old Gym");
  store.SetInt("Level", 7);
  Start();
  menu->ClickBtn(1);
  EXPECT_FALSE(gameLoaded);  // requested, not yet taken effect
  Frames(world, 1);
  EXPECT_TRUE(gameLoaded);
  // The erase and the new starting cash of 5000 must both come before the load. A scene created
  // sooner would read the old store, or no cash at all.
  EXPECT_TRUE(world.GetLog().Contains("cash at load 5000"));
  EXPECT_FALSE(store.HasKey("FirstInstal"));
  EXPECT_FALSE(store.HasKey("GymName"));
  EXPECT_FALSE(store.HasKey("Level"));
}

// The player's preferences are not the old game's progress.
TEST_F(MenuFixture, NewGameKeepsThePlayersPreferences) {
  // Progress stored beside the preferences shows that the erase really ran and did not simply
  // leave the whole store alone.
  store.SetInt("Level", 7);
  store.SetInt(keys::SoundVolume, 40);
  store.SetFloat(keys::LookSensitivity, 3.5f);
  store.SetInt(keys::UiScale, 75);
  store.SetString(Localization::kLanguageKey, "Portuguese (Brazil)");
  Start();
  menu->ClickBtn(1);
  Frames(world, 1);
  EXPECT_FALSE(store.HasKey("Level"));
  EXPECT_EQ(store.GetInt("cash"), 5000);
  EXPECT_EQ(store.GetInt(keys::SoundVolume), 40);
  EXPECT_FLOAT_EQ(store.GetFloat(keys::LookSensitivity), 3.5f);
  EXPECT_EQ(store.GetInt(keys::UiScale), 75);
  EXPECT_EQ(store.GetString(Localization::kLanguageKey), "Portuguese (Brazil)");
}

TEST_F(MenuFixture, OtherButtonsOpenSettingsTheRatingLinkAndQuit) {
  Start();
  menu->ClickBtn(2);
  EXPECT_TRUE(settings->ActiveSelf());
  menu->ClickBtn(3);
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(world.App().OpenedUrls().size(), 1u);
  EXPECT_EQ(world.App().OpenedUrls()[0], "https://example.org/rate");
  // No button has index 9. It is tried before 4 because the quit request, once made, would hide a
  // wrong answer here.
  menu->ClickBtn(9);
  EXPECT_FALSE(world.App().QuitRequested());
  menu->ClickBtn(4);
  EXPECT_TRUE(world.App().QuitRequested());
}

TEST_F(MenuFixture, MenuRunsAtNormalSpeedAndKeepsTheScreenAwake) {
  // A time scale of 0 is what a paused game would leave behind, and starting the menu has to bring
  // it back to 1.
  world.GetTime().SetTimeScale(0.0f);
  Start();
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(world.App().SleepTimeout(), AppServices::kNeverSleep);
}

}  // namespace
}  // namespace ih::test
