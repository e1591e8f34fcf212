// Stored values the game itself never writes (a store edited by hand, damaged, or written by
// another version): each is shown as it stands, wraps nowhere on the next gain, and breaks no
// rule of the game. The sanitizer build runs these too, so an overflow fails there at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/game_session.h"
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/setting_value.h"
#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// Loads the real GamePlay scene over a store filled with out-of-range or wrongly typed values,
// then checks what the game makes of them. In the table-driven part, OddStore writes the row's
// values before it loads the scene, the row's act makes one move in the game, and its check reads
// fields, store, texts and log. A row with an empty act tests the loading alone. The last test
// goes through a SQLite file instead, because it needs rows that the settings interface cannot
// write.
struct Stored {
  std::string key;
  SettingValue value;
};

// The shipped game scene over a store holding the row's values.
struct OddStore {
  // Declared before the world, which keeps a pointer to it: members are destroyed in reverse
  // order, so the store outlives the world.
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  // Borrowed from the loaded scene, as is cleaning. Both can be null if the load failed, so the
  // test asserts them before it runs a row.
  GameManager* gm = nullptr;
  GarbageManager* cleaning = nullptr;

  explicit OddStore(const std::vector<Stored>& values) {
    for (const Stored& s : values)
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The type held in the variant picks the setter, so a text given for "cash" is stored
            // as a text and the game meets the wrong type when it reads the key as a number.
            if constexpr (std::is_same_v<T, int>) store.SetInt(s.key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(s.key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(s.key, v);
          },
          s.value);
    world = std::make_unique<World>();
    world->SetSettings(&store);
    RegisterGameScenes(*world, DefaultAssetsDirectory());
    std::string error;
    // Only EXPECT can stand here: a fatal ASSERT returns from its function with a value-less
    // failure, which gtest does not support in a constructor. The test body stops on the null
    // pointers instead.
    EXPECT_TRUE(world->LoadSceneNow("GamePlay", error)) << error;
    Frames(*world, 2);
    gm = GameManager::GM.Get();
    cleaning = GarbageManager::GM.Get();
  }

  // The first active item that is not rough and whose Window flag matches, or null when none is
  // left.
  Garbage* FirstStarting(bool window) const {
    for (const auto& object : world->Objects())
      if (Garbage* item = object->Get<Garbage>();
          item && object->ActiveInScene() && !item->IsRough && item->Window == window)
        return item;
    return nullptr;
  }
  // The item must be set before the button is pressed, and the frames run before the row reads the
  // count. A failed ASSERT leaves only this helper, so the row's check still runs.
  void ThrowOne() {
    Garbage* item = FirstStarting(false);
    ASSERT_NE(item, nullptr);
    cleaning->Trush.trushObject = &item->GetObject();
    cleaning->TrushBtn();
    Frames(*world, 61);
  }
  // The same steps as ThrowOne for a window item, through a different field and button and with
  // 200 frames instead of 61.
  void WipeOne() {
    Garbage* item = FirstStarting(true);
    ASSERT_NE(item, nullptr);
    cleaning->garabageObjects = &item->GetObject();
    cleaning->windowBtn();
    Frames(*world, 200);
  }
  // BuyBuilding takes no argument, so the point to buy has to be in BuildObject first.
  void BuyAt(const char* point) {
    gm->BuildObject = world->Find(point);
    gm->BuyBuilding();
  }
  ShopSystem* Store() const { return gm->InventeryStore.Get(); }
  // Gives the term, not the text shown with its values filled in. The name must belong to an
  // object with a LocalizedText, since neither pointer is tested.
  std::string Term(const char* name) const { return world->Find(name)->Get<LocalizedText>()->Term(); }
  bool Shown(const char* name) const { return world->Find(name)->ActiveInScene(); }
};

struct OddRow {
  const char* what;
  std::vector<Stored> stored;
  std::function<void(OddStore&)> act;
  std::function<void(OddStore&)> check;
};

// gtest finds this by argument-dependent lookup when it prints a parameter; otherwise it would
// dump the row's raw bytes.
void PrintTo(const OddRow& row, std::ostream* out) {
  *out << row.what;
}

// Marks the store as a game already under way. The rows about the gate leave this out, because
// buying the gate is what sets FirstInstal to 1.
std::vector<Stored> Continued(std::vector<Stored> more) {
  more.insert(more.begin(), Stored{"FirstInstal", 1});
  return more;
}

// Records ten garbage items and four windows as cleaned, the numbers the raised counters must
// reach.
std::vector<Stored> AllStartingItemsCleaned(std::vector<Stored> more) {
  for (int i = 0; i < 10; ++i) more.push_back({"GarbageIndex" + std::to_string(i), 1});
  for (int i = 0; i < 4; ++i) more.push_back({"windowIndex" + std::to_string(i), 1});
  return Continued(std::move(more));
}

const OddRow kRows[] = {
    {"points at the top of the range take one more", Continued({{"Points", INT_MAX}}),
     [](OddStore& s) { s.gm->Progress(1); },
     [](OddStore& s) {
       // The sum is held at INT_MAX before the level's 150 points are taken off. Unheld arithmetic
       // would give INT_MAX - 149, or overflow on the way. Only one level is gained, although the
       // points left would pay for more.
       EXPECT_EQ(s.gm->Point, INT_MAX - 150);
       EXPECT_EQ(s.gm->Level, 1);
       EXPECT_EQ(s.store.GetInt("Points", 0), INT_MAX - 150);
     }},
    {"points at the bottom of the range take one more", Continued({{"Points", INT_MIN}}),
     [](OddStore& s) { s.gm->Progress(1); },
     [](OddStore& s) {
       // Far below the 150 a level takes, so the point is simply added.
       EXPECT_EQ(s.gm->Point, INT_MIN + 1);
       EXPECT_EQ(s.gm->Level, 0);
     }},
    {"a level at the top of the range rises no further", Continued({{"Level", INT_MAX}, {"Points", 150}}),
     [](OddStore& s) { s.gm->Progress(1); },
     [](OddStore& s) {
       EXPECT_EQ(s.gm->Level, INT_MAX);
       // The level stays put but its price is still paid: 150 + 1 - 150 = 1.
       EXPECT_EQ(s.gm->Point, 1);
       EXPECT_EQ(s.store.GetInt("Level", 0), INT_MAX);
       EXPECT_EQ(s.world->Find("Leveltext")->Get<Text>()->text, std::to_string(INT_MAX));
     }},
    {"a level at the top of the range when the gate is bought",
     {{"Level", INT_MAX}},
     [](OddStore& s) { s.BuyAt("gate"); },
     [](OddStore& s) {
       EXPECT_EQ(s.store.GetInt("FirstInstal", 0), 1);
       EXPECT_EQ(s.gm->Level, INT_MAX);
     }},
    {"a negative level is shown as it is and opens nothing", Continued({{"Level", -5}, {"cash", 5000}}),
     [](OddStore& s) { s.BuyAt("Shop"); },
     [](OddStore& s) {
       EXPECT_EQ(s.world->Find("Leveltext")->Get<Text>()->text, "-5");
       EXPECT_FALSE(s.gm->uiButton.JymButton->interactable);
       EXPECT_EQ(s.Term("TutorialText"), "Proten shop Unlock Buy Level 2");
       // With 5000 in cash untouched and the text naming a level, the refusal comes from the level
       // and not from the price.
       EXPECT_EQ(s.gm->YourCash, 5000);
       EXPECT_EQ(s.store.GetInt("UnlockProtenShop", 0), 0);
     }},
    {"cash stored as a text reads as none and says so", Continued({{"cash", std::string("lots")}}),
     [](OddStore&) {},
     [](OddStore& s) {
       EXPECT_EQ(s.gm->YourCash, 0);
       EXPECT_EQ(s.gm->CashText[0]->text, "0");
       EXPECT_TRUE(
           s.world->GetLog().Contains("cash in the store is not a whole number; the game goes on with 0"));
     }},
    {"cash at the bottom of the range buys nothing",
     {{"cash", INT_MIN}},
     [](OddStore& s) {
       // Set again after the load, in the field and through CashUpdate, so the purchase is judged
       // on this amount whatever the start of a new game did to it.
       s.gm->YourCash = INT_MIN;
       s.gm->CashUpdate(INT_MIN);
       s.BuyAt("gate");
     },
     [](OddStore& s) {
       EXPECT_TRUE(s.Shown("NotCashPanel"));
       // Taking any price from INT_MIN would overflow, so an unchanged amount shows that the
       // refusal came before the subtraction.
       EXPECT_EQ(s.gm->YourCash, INT_MIN);
       EXPECT_EQ(s.store.GetInt("FirstInstal", 0), 0);
     }},
    {"a garbage count at the top of the range takes one more clean",
     Continued({{"GargbageCounter", INT_MAX}}), [](OddStore& s) { s.ThrowOne(); },
     [](OddStore& s) {
       EXPECT_EQ(s.cleaning->Gcounter, INT_MAX);
       EXPECT_EQ(s.store.GetInt("GargbageCounter", 0), INT_MAX);
       // The tutorial goes on to the windows; it is not sent back to the garbage.
       EXPECT_EQ(s.Term("TutorialText"), "Remove cover on windows");
     }},
    {"a window count at the top of the range takes one more wipe", Continued({{"WCounter", INT_MAX}}),
     [](OddStore& s) { s.WipeOne(); },
     [](OddStore& s) {
       EXPECT_EQ(s.cleaning->WCounter, INT_MAX);
       EXPECT_EQ(s.store.GetInt("WCounter", 0), INT_MAX);
     }},
    {"counts below what the items' keys record are raised, and the tutorial can end",
     AllStartingItemsCleaned({{"GargbageCounter", -5}, {"WCounter", 1}}), [](OddStore&) {},
     [](OddStore& s) {
       // Each counter becomes the larger of its stored value and the recorded items: -5 against 10
       // gives 10, and 1 against 4 gives 4. The tutorial then completes without any move by the
       // player.
       EXPECT_EQ(s.cleaning->Gcounter, 10);
       EXPECT_EQ(s.cleaning->WCounter, 4);
       EXPECT_EQ(s.store.GetInt("tutrialComplete", 0), 1);
       EXPECT_TRUE(s.world->GetLog().Contains(
           "GargbageCounter -5 in the store is below the 10 items recorded cleaned; it counts from 10"));
     }},
    {"a tutorial flag of 2 means done: the computer opens", Continued({{"tutrialComplete", 2}}),
     [](OddStore& s) {
       // With the row for -1 further down, this fixes the rule that any value other than 0 counts
       // as done, not just 1.
       s.gm->computerIndex = 0;
       s.gm->computerOnBtn();
     },
     [](OddStore& s) {
       EXPECT_TRUE(s.Shown("ComputerOnScreen"));
       EXPECT_FALSE(s.Shown("TutorialPanel"));
       EXPECT_EQ(s.store.GetInt("computerscreen", 0), 1);
     }},
    {"a shelf stock stored as a text reads as none",
     Continued({{"UnlockProtenShop", 1}, {"Quantity0", std::string("full")}}),
     [](OddStore& s) { Frames(*s.world, 70); },
     [](OddStore& s) {
       EXPECT_FALSE(s.Shown("ShelfWhey0"));
       EXPECT_EQ(s.world->Find("ProteinEntry0Stock")->Get<Text>()->text, "0");
     }},
    {"a shelf stock at the bottom of the range is an empty shelf",
     Continued({{"UnlockProtenShop", 1}, {"Quantity2", INT_MIN}}), [](OddStore& s) { Frames(*s.world, 70); },
     [](OddStore& s) {
       EXPECT_FALSE(s.Shown("ShelfBar0"));
       // Below the range the stock goes to the near end, 0, and the log names both the stored
       // value and the one used.
       EXPECT_TRUE(
           s.world->GetLog().Contains("stored Quantity2 = -2147483648 is outside 0 to 8; the shelf holds 0"));
     }},
    {"cash at the top of the range takes one more sale",
     Continued({{"UnlockProtenShop", 1},
                {"cash", INT_MAX},
                {"Quantity0", 8},
                {"Quantity1", 8},
                {"Quantity2", 8},
                {"Quantity3", 8}}),
     [](OddStore& s) {
       // Time for a customer to reach the bar: at 60 frames a second, 1800 frames are 30 s, twice
       // the default interval of 15 s. The four stocks start at 8, the top of their range.
       Frames(*s.world, 60 * 30);
       // Without this the row could pass with no sale at all, since the cash already stands at
       // INT_MAX.
       ASSERT_TRUE(s.gm->shopItem->ProtenCustomer) << "a protein customer waits at the bar";
       s.gm->shopItem->TakeItButton();
     },
     [](OddStore& s) {
       EXPECT_EQ(s.gm->YourCash, INT_MAX);
       EXPECT_EQ(s.store.GetInt("cash", 0), INT_MAX);
     }},
    {"a customer interval of infinity is held to its ceiling", Continued({{"CustomerSpwnTimer", INFINITY}}),
     [](OddStore&) {},
     [](OddStore& s) {
       EXPECT_EQ(s.Store()->CustomerSpwnTimer, ShopSystem::kMaxCustomerInterval);
       EXPECT_TRUE(s.world->GetLog().Contains(
           "stored CustomerSpwnTimer = inf is outside 1 to 600 s; customers are asked for every 600 s"));
     }},
    {"a customer interval of 1e30 is held to its ceiling", Continued({{"CustomerSpwnTimer", 1e30f}}),
     [](OddStore&) {}, [](OddStore& s) { EXPECT_EQ(s.Store()->CustomerSpwnTimer, 600.0f); }},
    {"a customer interval that cannot be read is the default, not the floor",
     Continued({{"CustomerSpwnTimer", NAN}}), [](OddStore&) {},
     [](OddStore& s) {
       // NaN compares false with both bounds, so a plain clamp would let it through. It needs a
       // case of its own, which gives 15 s rather than the floor of 1 s.
       EXPECT_EQ(s.Store()->CustomerSpwnTimer, ShopSystem::kDefaultCustomerInterval);
       EXPECT_TRUE(s.world->GetLog().Contains("stored CustomerSpwnTimer = nan is outside 1 to 600 s; customers "
                                              "are asked for every 15 s"));
     }},
    {"a customer interval below the floor is the floor", Continued({{"CustomerSpwnTimer", -4.0f}}),
     [](OddStore&) {}, [](OddStore& s) { EXPECT_EQ(s.Store()->CustomerSpwnTimer, 1.0f); }},
    {"a tutorial flag of -1 means done as well", Continued({{"tutrialComplete", -1}}),
     [](OddStore& s) {
       s.gm->computerIndex = 0;
       s.gm->computerOnBtn();
     },
     [](OddStore& s) {
       EXPECT_TRUE(s.Shown("ComputerOnScreen"));
       EXPECT_FALSE(s.Shown("TutorialPanel")) << "the tutorial does not show again either";
     }},
};

class OddStoredValues : public ::testing::TestWithParam<OddRow> {};

TEST_P(OddStoredValues, AreShownAsTheyStandAndBreakNoRule) {
  const OddRow& row = GetParam();
  OddStore scene(row.stored);
  // The constructor can only record a failed load, so the test must stop here before a row uses
  // these pointers.
  ASSERT_NE(scene.gm, nullptr);
  ASSERT_NE(scene.cleaning, nullptr);
  row.act(scene);
  row.check(scene);
}

INSTANTIATE_TEST_SUITE_P(Rows, OddStoredValues, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<OddRow>& info) {
                           // gtest wants test names of letters and digits, so everything else is
                           // dropped, the minus of "-1" included. Two descriptions that differ
                           // only in such characters would collide. The cast is there because
                           // isalnum is undefined for negative char values.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Rows of the file that no read can use (written by something else): the game plays on with the
// default for each, and its log names each once, with what was found and what is used instead.
TEST(OddStoredValuesInTheFile, EachUnreadableValueIsLoggedOnceWithWhatIsUsedInstead) {
  settings_test::TempDir dir;
  {
    // The inner scope creates the settings table and closes the store again before other SQL
    // touches the file.
    std::string error;
    auto store = SqliteSettingsStore::Open(dir.Path(), error);
    ASSERT_TRUE(store) << error;
    store->SetInt("FirstInstal", 1);
  }
  // The first two rows carry the type code of an integer but hold a blob and a text; the third has
  // a type code the store does not know.
  settings_test::RunSql(dir.StoreFile(),
                        "INSERT INTO settings VALUES ('cash', 0, X'0102'), ('Level', 0, 'three'), "
                        "('CustomerSpwnTimer', 9, 4.5)");
  // The last entry stops before the number, so the test does not depend on how a real is printed.
  const std::vector<std::string> expected = {
      "the setting \"cash\" cannot be read (an integer setting holding a blob of 2 bytes)",
      "the setting \"Level\" cannot be read (an integer setting holding the text \"three\")",
      "the setting \"CustomerSpwnTimer\" cannot be read (a setting of the unknown type code 9 holding the "
      "real",
  };
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  std::string error;
  auto session = GameSession::Open(dir.Path(), options, error);
  ASSERT_TRUE(session) << error;
  ASSERT_TRUE(session->Start(1.0f / 60.0f, error)) << error;
  ASSERT_TRUE(session->EnterScene("GamePlay", 1.0f / 60.0f, error)) << error;
  ASSERT_TRUE(GameManager::GM);
  EXPECT_EQ(GameManager::GM->YourCash, 0);
  EXPECT_EQ(GameManager::GM->Level, 0);
  // Opening the app again on the same store says nothing new.
  ASSERT_TRUE(session->Restart(1.0f / 60.0f, error)) << error;
  // Counted after the restart, so a value reported a second time gives 2 and fails, just as one
  // never reported gives 0. Both phrases must stand in the same line of the log.
  for (const std::string& words : expected) {
    const auto& lines = session->GetWorld().GetLog().Lines();
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(words) != std::string::npos &&
             line.find("the game uses its default for it until it is written again") != std::string::npos;
    });
    EXPECT_EQ(count, 1) << words;
  }
}

}  // namespace
}  // namespace ih::test
