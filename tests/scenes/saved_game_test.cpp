// A saved game as players' stores hold it today, written with the key texts themselves (not the
// game's names for them), continues in the shipped GamePlay scene exactly as it was saved, and
// nothing stored changes on the way. A key renamed in code, or an indexed key built another way,
// fails here.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "decoration/gym_name.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/setting_value.h"
#include "platform/settings/sqlite_settings_store.h"
#include "scenes/game_scenes.h"
#include "support/probe.h"

namespace ih::test {
namespace {

struct SavedKey {
  const char* key;
  SettingValue value;
};

// The gate bought at level 1 and the protein shop at level 2; the gym named, a logo chosen and
// the computer opened; the tutorial done with garbage items 0 and 3 and window 2 cleaned; one
// billboard advert applied to the customer interval.
const std::vector<SavedKey> kSavedGame = {
    {"FirstInstal", 1},
    {"cash", 12345},
    {"Points", 40},
    {"Level", 2},
    {"UnlockProtenShop", 1},
    {"computerscreen", 1},
    {"CustomerSpwnTimer", 19.0f},
    {"tutrialComplete", 1},
    {"GargbageCounter", 2},
    {"WCounter", 1},
    {"GarbageIndex0", 1},
    {"GarbageIndex3", 1},
    {"windowIndex2", 1},
    {"GymName", std::string("Iron Den")},
    {"Logo", 2},
};

void Write(SettingsStore& store, const SavedKey& saved) {
  std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(saved.key, value);
        if constexpr (std::is_same_v<T, float>) store.SetFloat(saved.key, value);
        if constexpr (std::is_same_v<T, std::string>) store.SetString(saved.key, value);
      },
      saved.value);
}

// What the store holds under the key when read as the type it was saved with; a key that is
// absent, or holds another type, reads as something no saved game has.
SettingValue Read(const SettingsStore& store, const SavedKey& saved) {
  if (!store.HasKey(saved.key)) return std::string("(absent)");
  switch (TypeOf(saved.value)) {
    case SettingType::Int:
      return store.GetInt(saved.key, -999);
    case SettingType::Float:
      return store.GetFloat(saved.key, -999.0f);
    case SettingType::Text:
      return store.GetString(saved.key, "(not a text)");
  }
  return {};
}

template <typename T>
T* FindComponent(World& world) {
  for (const auto& object : world.Objects())
    if (T* component = object->Get<T>()) return component;
  return nullptr;
}

// The starting items the scene placed again, as (window or not, index).
std::set<std::pair<bool, int>> PlacedStartingItems(World& world) {
  std::set<std::pair<bool, int>> placed;
  for (const auto& object : world.Objects())
    if (const Garbage* item = object->Get<Garbage>(); item && object->ActiveInScene() && !item->IsRough)
      placed.insert({item->Window, item->Index});
  return placed;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ih-saved-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

enum class StoreKind { Memory, File };

void PrintTo(StoreKind kind, std::ostream* out) {
  *out << (kind == StoreKind::Memory ? "the memory store" : "the settings file");
}

class SavedGame : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    if (GetParam() == StoreKind::Memory) {
      auto memory = std::make_unique<MemorySettingsStore>();
      memory_ = memory.get();
      store_ = std::move(memory);
    } else {
      store_ = OpenFile();
      ASSERT_TRUE(store_);
    }
    for (const SavedKey& saved : kSavedGame) Write(*store_, saved);
  }

  std::unique_ptr<SettingsStore> OpenFile() {
    std::string error;
    std::unique_ptr<SettingsStore> store = SqliteSettingsStore::Open(folder_.Path(), error);
    EXPECT_TRUE(store) << error;
    return store;
  }

  // Continues the saved game in the shipped scene, past the reads that wait a second.
  void Continue() {
    world_ = std::make_unique<World>();
    world_->SetSettings(store_.get());
    RegisterGameScenes(*world_, DefaultAssetsDirectory());
    std::string error;
    ASSERT_TRUE(world_->LoadSceneNow("GamePlay", error)) << error;
    Frames(*world_, 90);
  }

  TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
  MemorySettingsStore* memory_ = nullptr;
  std::unique_ptr<World> world_;
};

TEST_P(SavedGame, ContinuesWithTheCashProgressAndPurchasesItSaved) {
  ASSERT_NO_FATAL_FAILURE(Continue());
  GameManager* gm = GameManager::GM.Get();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->YourCash, 12345);
  EXPECT_EQ(gm->Point, 40);
  EXPECT_EQ(gm->Level, 2);
  ASSERT_FALSE(gm->CashText.empty());
  EXPECT_EQ(gm->CashText[0]->text, "12345");
  EXPECT_FALSE(gm->BuildGate->ActiveSelf()) << "the bought gate stands again";
  EXPECT_FALSE(gm->shopObject->ActiveSelf()) << "the bought protein shop is covered again";
  EXPECT_TRUE(gm->uiButton.JymButton->interactable) << "level 2 opens the gym naming";
}

TEST_P(SavedGame, PlacesOnlyTheGarbageAndWindowCoversNotYetCleaned) {
  ASSERT_NO_FATAL_FAILURE(Continue());
  GarbageManager* cleaning = GarbageManager::GM.Get();
  ASSERT_NE(cleaning, nullptr);
  EXPECT_EQ(cleaning->Gcounter, 2);
  EXPECT_EQ(cleaning->WCounter, 1);
  std::set<std::pair<bool, int>> expected;
  for (int i = 0; i < static_cast<int>(cleaning->GarbagePrefab.size()); ++i)
    if (i != 0 && i != 3) expected.insert({false, i});
  for (int i = 0; i < static_cast<int>(cleaning->windowPosition.size()); ++i)
    if (i != 2) expected.insert({true, i});
  ASSERT_GT(expected.size(), 4u) << "the scene has fewer starting items than this saved game names";
  EXPECT_EQ(PlacedStartingItems(*world_), expected);
  EXPECT_EQ(cleaning->Garbageindx[0], 1);
  EXPECT_EQ(cleaning->Garbageindx[3], 1);
  EXPECT_EQ(cleaning->windowindexLock[2], 1);
}

TEST_P(SavedGame, ShowsTheSavedNameAndLogoOnTheSign) {
  ASSERT_NO_FATAL_FAILURE(Continue());
  GymName* naming = FindComponent<GymName>(*world_);
  ASSERT_NE(naming, nullptr);
  EXPECT_EQ(naming->displayText->text, "Iron Den");
  EXPECT_EQ(naming->counter, 2);
  ASSERT_GT(naming->Sprite.size(), 2u);
  EXPECT_EQ(naming->ChangeSprite->sprite, naming->Sprite[2]);
}

TEST_P(SavedGame, LeavesEveryStoredValueAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Continue());
  world_.reset();
  if (GetParam() == StoreKind::File) {
    // What reached the file, read back as the next start of the game reads it.
    store_.reset();
    store_ = OpenFile();
    ASSERT_TRUE(store_);
  } else {
    EXPECT_EQ(memory_->Size(), kSavedGame.size()) << "continuing wrote keys of its own";
  }
  for (const SavedKey& saved : kSavedGame) EXPECT_EQ(Read(*store_, saved), saved.value) << saved.key;
}

INSTANTIATE_TEST_SUITE_P(Stores, SavedGame, ::testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const auto& info) {
                           return info.param == StoreKind::Memory ? "Memory" : "File";
                         });

}  // namespace
}  // namespace ih::test
