// The settings panel's three values and the preferences they are kept as.
#include "menu/settings_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "menu/menu_keys.h"
#include "menu/player_preferences.h"
#include "platform/i18n/localization.h"
#include "platform/input/first_person_controller.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {
namespace {

// Builds a small world around one settings panel. A test first fills `store`, then calls Start,
// which puts the stored values in force, and then Open, which shows the panel. Values changed
// between Start and Open are what the panel finds when it opens.
struct PanelTest : ::testing::Test {
  // The world keeps a pointer to the store, so the store is declared first and destroyed last.
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  SettingsPanel* panel = nullptr;
  // Stays null unless Start is given true; the world owns the controller and the panel.
  FirstPersonController* controller = nullptr;
  struct Row {
    Text* value;
    Image* bar;
    Button* down;
    Button* up;
  };
  Row volume{}, look{}, scale{};

  // `inGame` adds a game manager with a first-person player, as the pause panel's copy has.
  void Start(bool inGame = false) {
    world = std::make_unique<World>();
    // The store is handed over before anything is built, so the components find the stored values
    // when they start.
    world->SetSettings(&store);
    world->Build([&](World& w) {
      w.Create("Preferences").Add<PlayerPreferences>();
      if (inGame) {
        Object& player = w.Create("FPSPlayer");
        controller = &player.Add<FirstPersonController>();
        GameManager& game = w.Create("GameManager").Add<GameManager>();
        // The player is set by hand so that the game manager works on the very controller the
        // tests read.
        game.FPSPlayer = &player;
        FillRequiredReferences(w, game);
      }
      Object& object = w.Create("SettingPanel");
      // Switched off before the panel is added, so the panel does not open with the world and
      // waits for Open.
      object.SetActive(false);
      panel = &object.Add<SettingsPanel>();
      volume = MakeRow(w, "Volume", panel->Volume);
      look = MakeRow(w, "Sensitivity", panel->Sensitivity);
      scale = MakeRow(w, "UiScale", panel->UiScale);
    });
    // One frame lets the components start. Tests read the sound volume and interface scale right
    // after it, with the panel still closed.
    Frames(*world, 1);
  }
  // Creates the four widgets of one setting and gives the same pointers to the panel and to the
  // test, so the test reads exactly what the panel writes.
  static Row MakeRow(World& w, const std::string& name, SettingRow& fields) {
    Row row{&w.Create(name + "Text").Add<Text>(), &w.Create(name + "Bar").Add<Image>(),
            &w.Create(name + "DownBtn").Add<Button>(), &w.Create(name + "UpBtn").Add<Button>()};
    fields = SettingRow{row.value, row.bar, row.down, row.up};
    return row;
  }
  void Open() { panel->GetObject().SetActive(true); }
  AppServices& App() { return world->App(); }
};

TEST_F(PanelTest, OpensOnTheStandardValuesOfAFreshStore) {
  Start();
  Open();
  EXPECT_EQ(volume.value->text, "100 %");
  // The volume stands at the top of its range, so the way up is closed.
  EXPECT_FALSE(volume.up->interactable);
  EXPECT_TRUE(volume.down->interactable);
  EXPECT_EQ(look.value->text, "2");
  EXPECT_EQ(scale.value->text, "100 %");
  EXPECT_FLOAT_EQ(volume.bar->fillAmount, 1.0f);
  // 100 % is a third of the way from 75 % to 150 %, and both ways are open.
  EXPECT_FLOAT_EQ(scale.bar->fillAmount, 1.0f / 3.0f);
  EXPECT_TRUE(scale.up->interactable);
  EXPECT_TRUE(scale.down->interactable);
}

TEST_F(PanelTest, APressAppliesTheValueAtOnceAndKeepsIt) {
  Start();
  Open();
  // Two steps of 10 take 100 % to 80 %. The store keeps the whole number 80, while the application
  // gets the fraction 0.8.
  panel->VolumeBtn(-1);
  panel->VolumeBtn(-1);
  EXPECT_EQ(volume.value->text, "80 %");
  EXPECT_EQ(store.GetInt(keys::SoundVolume), 80);
  EXPECT_FLOAT_EQ(App().SoundVolume(), 0.8f);
  panel->UiScaleBtn(-1);
  EXPECT_EQ(scale.value->text, "75 %");
  EXPECT_FLOAT_EQ(App().UiScale(), 0.75f);
  // One step of the look is 0.5, so the standard 2 becomes 2.5.
  panel->SensitivityBtn(1);
  EXPECT_EQ(look.value->text, "2.5");
  EXPECT_FLOAT_EQ(store.GetFloat(keys::LookSensitivity), 2.5f);
  panel->VolumeBtn(0);  // an index of no direction changes nothing
  EXPECT_EQ(store.GetInt(keys::SoundVolume), 80);
}

TEST_F(PanelTest, ValuesStopAtTheEndsOfTheirRanges) {
  Start();
  Open();
  // Twenty presses are more than the ranges hold: the volume needs 10 to get from 100 to 0, the
  // look 3 to get from 2 to 0.5. The presses left over must change nothing.
  for (int i = 0; i < 20; ++i) {
    panel->VolumeBtn(-1);
    panel->UiScaleBtn(-1);
    panel->SensitivityBtn(-1);
  }
  EXPECT_EQ(volume.value->text, "0 %");
  EXPECT_FALSE(volume.down->interactable);
  EXPECT_TRUE(volume.up->interactable);
  EXPECT_EQ(scale.value->text, "75 %");
  EXPECT_EQ(look.value->text, "0.5");
  EXPECT_FALSE(look.down->interactable);
  for (int i = 0; i < 20; ++i) panel->UiScaleBtn(1);
  EXPECT_EQ(scale.value->text, "150 %");
  EXPECT_FLOAT_EQ(App().UiScale(), 1.5f);
  EXPECT_FALSE(scale.up->interactable);
  EXPECT_TRUE(scale.down->interactable);
}

TEST_F(PanelTest, StoredValuesOutOfRangeReadAsTheNearestAllowedOnes) {
  store.SetInt(keys::SoundVolume, 9000);
  store.SetInt(keys::UiScale, -4);
  // NaN has no nearest allowed value and compares false with both ends of a range, so clamping
  // alone could let it through. It reads as the standard 2, while 9000 becomes 100 % and -4
  // becomes 75 %.
  store.SetFloat(keys::LookSensitivity, std::numeric_limits<float>::quiet_NaN());
  Start();
  EXPECT_FLOAT_EQ(App().SoundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(App().UiScale(), 0.75f);
  Open();
  EXPECT_EQ(volume.value->text, "100 %");
  EXPECT_EQ(scale.value->text, "75 %");
  EXPECT_EQ(look.value->text, "2");
}

TEST_F(PanelTest, TheGameStartsWithTheStoredLookAndThePanelShowsThePlayersOwn) {
  store.SetFloat(keys::LookSensitivity, 4.0f);
  Start(true);
  EXPECT_FLOAT_EQ(controller->horizontalSensitivity, 4.0f);
  EXPECT_FLOAT_EQ(controller->verticalSensitivity, 4.0f);
  // A wipe gives the look back at 2, whatever the player chose; the panel shows what is so.
  controller->horizontalSensitivity = controller->verticalSensitivity = 2.0f;
  Open();
  EXPECT_EQ(look.value->text, "2");
  // The step starts from the player's current 2, not from the stored 4, so both axes and the store
  // end at 2.5 rather than 4.5.
  panel->SensitivityBtn(1);
  EXPECT_FLOAT_EQ(controller->horizontalSensitivity, 2.5f);
  EXPECT_FLOAT_EQ(controller->verticalSensitivity, 2.5f);
  EXPECT_FLOAT_EQ(store.GetFloat(keys::LookSensitivity), 2.5f);
}

TEST_F(PanelTest, DuringAWipeAChangeIsOnlyKept) {
  store.SetFloat(keys::LookSensitivity, 3.0f);
  Start(true);
  controller->lookLocked = true;  // the wipe holds the look still at 0
  controller->horizontalSensitivity = controller->verticalSensitivity = 0.0f;
  Open();
  // With the look locked the panel shows the stored 3 instead of the controller's 0. The press
  // then moves the store to 3.5 and leaves the controller at 0, so the wipe is not disturbed.
  EXPECT_EQ(look.value->text, "3");
  panel->SensitivityBtn(1);
  EXPECT_FLOAT_EQ(controller->horizontalSensitivity, 0.0f);
  EXPECT_FLOAT_EQ(store.GetFloat(keys::LookSensitivity), 3.5f);
}

TEST(Preferences, ASnapshotRestoresWhatTheStoreHeldAndNothingElse) {
  MemorySettingsStore store;
  store.SetInt(keys::SoundVolume, 30);
  store.SetString(Localization::kLanguageKey, "Portuguese (Brazil)");
  store.SetInt("cash", 777);
  // Has to be taken before DeleteAll, which empties the store of preferences and game progress
  // alike.
  const PreferenceSnapshot snapshot = TakePreferences(store);
  store.DeleteAll();
  RestorePreferences(store, snapshot);
  EXPECT_EQ(store.GetInt(keys::SoundVolume), 30);
  EXPECT_EQ(store.GetString(Localization::kLanguageKey), "Portuguese (Brazil)");
  // The scale and the look were not stored when the snapshot was taken. Restoring leaves them
  // absent instead of writing their standard values, and the cash, which is no preference, stays
  // deleted.
  EXPECT_FALSE(store.HasKey(keys::UiScale));
  EXPECT_FALSE(store.HasKey(keys::LookSensitivity));
  EXPECT_FALSE(store.HasKey("cash"));
}

}  // namespace
}  // namespace ih::test
