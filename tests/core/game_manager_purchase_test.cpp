/*
 * Checks what BuyBuilding() charges, rewards, shows and saves for the gate, the shop and points
 * that sell nothing. PurchaseScene writes the saved level and points, builds a small scene around
 * a GameManager and names the purchase point in BuildObject, so no player or sensor is needed. A
 * test then sets YourCash and calls BuyBuilding(). The table covers the limits of cash and level,
 * and the separate tests cover the saved-game flag, unusable purchase points and the closing of
 * the building panel.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "core/game_manager.h"
#include "core/identifier.h"
#include "decoration/gym_name.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/text.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {
namespace {

// The game manager with what the purchases touch, and one purchase point named `point`.
struct PurchaseScene {
  // Declared before the world, which keeps a pointer to it: members are destroyed in reverse
  // order, so the store outlives the world.
  MemorySettingsStore store;
  World world;
  GameManager* gm = nullptr;
  Object *point = nullptr, *gate = nullptr, *shop = nullptr, *buyButton = nullptr, *joystick = nullptr;
  Object *blackImage = nullptr, *buildingPanel = nullptr, *notCash = nullptr, *tutorial = nullptr;
  LocalizedText* tutorialText = nullptr;

  // The saved values go into the store before the world is built, because the game manager takes
  // its level and points from there when it starts. FirstInstal at 1 makes this a continued game.
  PurchaseScene(const char* pointName, int level, int points) {
    store.SetInt("FirstInstal", 1);
    store.SetInt("Level", level);
    store.SetInt("Points", points);
    world.SetSettings(&store);
    world.Build([&](World& w) {
      gate = &w.Create("BuildGate");
      shop = &w.Create("shopObject");
      // A child of the shop, so hiding the shop takes the point out of the scene as well, whatever
      // name the point carries.
      point = &w.Create("Point", shop);
      point->Add<Identifier>().ObjectName = pointName;
      buyButton = &w.Create("BuyBtn");
      joystick = &w.Create("JoyStick");
      blackImage = Hidden(w, "BlackImage");
      buildingPanel = Hidden(w, "buildingPanel");
      notCash = Hidden(w, "NotCashPanel");
      tutorial = Hidden(w, "TutorialPanel");
      tutorialText = &w.Create("TutorialText").Add<LocalizedText>();
      gm = &w.Create("GameManager").Add<GameManager>();
      gm->BuildGate = gate;
      gm->shopObject = shop;
      gm->JoyStick = joystick;
      gm->BlackImage = blackImage;
      gm->buildingPanel = buildingPanel;
      gm->uiPanel.NotCashPanel = notCash;
      gm->uiPanel.TutorialPanel = tutorial;
      gm->TutorialText = tutorialText;
      gm->uiButton.BuyBtn = buyButton;
      FillRequiredReferences(w, *gm);
    });
    // Lets the game manager start, so that its own start-up changes are over before a test sets
    // anything.
    Frames(world, 1);
    // The continued game showed both buildings' scene state; the gate is closed again here.
    gate->SetActive(true);
    // Stands in for the player walking up to the point.
    gm->BuildObject = point;
  }
  static Object* Hidden(World& w, const char* name) {
    Object& object = w.Create(name);
    object.SetActive(false);
    return &object;
  }
};

// What the player should see: the not-enough-cash panel for kNotEnoughCash, a message for
// kLevelTooLow, and for kNothing no reaction at all.
enum class Outcome { kBought, kNotEnoughCash, kLevelTooLow, kNothing };

// One purchase with the state before and after it. The gate costs 3000 and needs more than that:
// 3001 leaves 1. The shop needs level 2 and 3000 in cash but takes only 2000, leaving 1000. Either
// purchase gives 10 points, and the gate one level besides: bought at 145 points it makes 155,
// which is over 150, so the level rises twice and 5 points remain.
struct PurchaseRow {
  const char* what;
  const char* point;
  int level, points, cash;
  Outcome outcome;
  int cashAfter, levelAfter, pointsAfter;
};

// GoogleTest finds this overload by the argument's type and names the row in its output instead of
// dumping its bytes.
void PrintTo(const PurchaseRow& row, std::ostream* out) {
  *out << row.what;
}

// clang-format off
const PurchaseRow kPurchases[] = {
  {"gate with exactly its price", "gate", 0, 0, 3000, Outcome::kNotEnoughCash, 3000, 0, 0},
  {"gate with one more than its price", "gate", 0, 0, 3001, Outcome::kBought, 1, 1, 10},
  {"gate bought at 145 points rises twice", "gate", 0, 145, 3500, Outcome::kBought, 500, 2, 5},
  {"shop below level 2 with plenty of cash", "Shop", 1, 0, 10000, Outcome::kLevelTooLow, 10000, 1, 0},
  {"shop at level 2 one short of 3000", "Shop", 2, 0, 2999, Outcome::kNotEnoughCash, 2999, 2, 0},
  {"shop at level 2 with 3000", "Shop", 2, 0, 3000, Outcome::kBought, 1000, 2, 10},
  {"shop whose points raise the level", "Shop", 4, 141, 3000, Outcome::kBought, 1000, 5, 1},
  {"a point with another name", "ProtenBar", 5, 0, 10000, Outcome::kNothing, 10000, 5, 0},
};
// clang-format on

class Purchases : public ::testing::TestWithParam<PurchaseRow> {};

TEST_P(Purchases, BuyOnlyWithTheLevelAndCashNeeded) {
  const PurchaseRow& row = GetParam();
  PurchaseScene scene(row.point, row.level, row.points);
  GameManager& gm = *scene.gm;
  gm.YourCash = row.cash;
  // Saves the cash as well, so that the stored value can be checked even in rows where nothing is
  // bought.
  gm.CashUpdate(row.cash);
  gm.BuyBuilding();

  const bool bought = row.outcome == Outcome::kBought;
  const bool gate = std::string_view(row.point) == "gate";
  EXPECT_EQ(gm.YourCash, row.cashAfter);
  EXPECT_EQ(scene.store.GetInt("cash", -1), row.cashAfter);
  EXPECT_EQ(gm.Level, row.levelAfter);
  EXPECT_EQ(gm.Point, row.pointsAfter);
  EXPECT_EQ(scene.store.GetInt("Level", -1), row.levelAfter);
  EXPECT_EQ(scene.store.GetInt("Points", -1), row.pointsAfter);
  EXPECT_EQ(scene.notCash->ActiveSelf(), row.outcome == Outcome::kNotEnoughCash);
  EXPECT_EQ(scene.blackImage->ActiveSelf(), bought);
  // The buy button stays while nothing is bought; the point goes with its building.
  EXPECT_EQ(scene.buyButton->ActiveSelf(), !bought);
  // ActiveInScene() also takes the parents into account. The point vanishes only through its
  // parent, the shop, so buying the gate leaves it in place.
  EXPECT_EQ(scene.point->ActiveInScene(), !(bought && !gate));
  EXPECT_EQ(scene.gate->ActiveSelf(), !(bought && gate));
  EXPECT_EQ(scene.joystick->ActiveSelf(), !(bought && gate));
  EXPECT_EQ(scene.buildingPanel->ActiveSelf(), bought && gate);
  EXPECT_EQ(scene.store.GetInt("UnlockProtenShop", 0), bought && !gate ? 1 : 0);

  // The texts are compared letter for letter, so their spelling here has to match the game's.
  const char* message = row.outcome == Outcome::kLevelTooLow ? "Proten shop Unlock Buy Level 2"
                        : bought && !gate ? "Congratulation! You have successfully unlock proten shop"
                                          : "";
  EXPECT_EQ(scene.tutorial->ActiveSelf(), *message != '\0');
  EXPECT_EQ(scene.tutorialText->Term(), message);
}

INSTANTIATE_TEST_SUITE_P(Edges, Purchases, ::testing::ValuesIn(kPurchases));

TEST(Purchases, TheGateIsRecordedAsTheStartOfASavedGame) {
  PurchaseScene scene("gate", 0, 0);
  // Cleared after the scene has started with 1, so the 1 found at the end can only come from the
  // purchase.
  scene.store.SetInt("FirstInstal", 0);
  scene.gm->YourCash = 3001;
  scene.gm->BuyBuilding();
  EXPECT_EQ(scene.store.GetInt("FirstInstal", 0), 1);
}

TEST(Purchases, NoPurchasePointOrOneWithoutAnIdentifierBuysNothing) {
  PurchaseScene scene("gate", 0, 0);
  // Enough for the gate, so a lack of cash cannot be why nothing is bought.
  scene.gm->YourCash = 5000;
  scene.gm->BuildObject.Reset();
  scene.gm->BuyBuilding();
  // The joystick object carries no Identifier, so there is no name to tell what is for sale.
  scene.gm->BuildObject = scene.joystick;
  scene.gm->BuyBuilding();
  EXPECT_EQ(scene.gm->YourCash, 5000);
  EXPECT_TRUE(scene.gate->ActiveSelf());
  EXPECT_FALSE(scene.notCash->ActiveSelf());
}

TEST(Purchases, ClosingTheBuildingPanelStartsTheGymNamingWhichKeepsTheJoystick) {
  PurchaseScene scene("gate", 0, 0);
  scene.gm->YourCash = 3001;
  scene.gm->BuyBuilding();
  ASSERT_FALSE(scene.joystick->ActiveSelf());
  scene.gm->BuildingPanelOff();
  EXPECT_FALSE(scene.buildingPanel->ActiveSelf());
  EXPECT_TRUE(scene.gm->gymName->isMoving);
  // The naming gives the joystick back when its camera has flown home.
  EXPECT_FALSE(scene.joystick->ActiveSelf());
}

}  // namespace
}  // namespace ih::test
