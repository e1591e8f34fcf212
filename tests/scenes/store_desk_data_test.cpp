// The store and the desk as the game ships them: a catalogue with the mat at entry 2 and
// machines beside it, places for every kind, three plans dearer by level, and every word they
// show at run time in both languages.
#include <gtest/gtest.h>

#include <set>

#include "customers/customers_keys.h"
#include "customers/exercise_machine.h"
#include "customers/membership_controller.h"
#include "platform/i18n/term_check.h"
#include "platform/i18n/translation_loader.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "stock/shop_system.h"

namespace ih::test {
namespace {

// Loads the real GamePlay scene for each test and finds its store and desk. The pointers belong to
// the world and are valid only as long as it lives.
class ShippedGym : public ::testing::Test {
 protected:
  World world;
  MemorySettingsStore store;
  ShopSystem* shop = nullptr;
  MemberShipController* desk = nullptr;

  void SetUp() override {
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    std::string error;
    ASSERT_TRUE(world.LoadSceneNow("GamePlay", error)) << error;
    for (const auto& object : world.Objects()) {
      // Templates are skipped so that the pointers lead to objects placed in the scene, not to
      // models for copying. If several objects had the component, the last one would be kept.
      if (object->IsTemplate()) continue;
      if (auto* found = object->Get<ShopSystem>()) shop = found;
      if (auto* found = object->Get<MemberShipController>()) desk = found;
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests use shop and desk
    // without checking them again.
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(desk, nullptr);
  }
};

TEST_F(ShippedGym, TheCatalogueHasTheMatAtEntryTwoAndFourMachinesBesideIt) {
  // Strictly greater, because an index needs a list at least one longer: with the mat at entry 2
  // there must be three entries or more.
  ASSERT_GT(shop->OtherItem.size(), static_cast<std::size_t>(ShopSystem::kMatEntry));
  int machines = 0;
  std::set<std::string> models;
  for (std::size_t i = 0; i < shop->OtherItem.size(); ++i) {
    const OtherItems& item = shop->OtherItem[i];
    // ASSERT, not EXPECT, since the following lines read through Prefab; the same holds for place
    // below.
    ASSERT_TRUE(item.Prefab) << i;
    EXPECT_TRUE(item.Prefab->IsTemplate()) << i;
    EXPECT_GT(item.Price, 0) << i;
    EXPECT_GT(item.point, 0) << i;
    const auto* place = item.Prefab->Get<ExerciseMachine>();
    ASSERT_NE(place, nullptr) << i;
    EXPECT_EQ(item.Prefab->tag, "Interactable") << i;
    // Holds in both directions: the mat's entry must not be a machine, and every other entry must
    // be one.
    EXPECT_EQ(place->IsMachine, static_cast<int>(i) != ShopSystem::kMatEntry) << i;
    if (place->IsMachine) ++machines;
    models.insert(item.Prefab->name);
  }
  EXPECT_GE(machines, 4);
  // The set drops repeated names, so the sizes match only if no two entries share a model name.
  EXPECT_EQ(models.size(), shop->OtherItem.size()) << "each entry has a model of its own";
  EXPECT_EQ(shop->MatePosition.size(), 10u);
  EXPECT_GE(shop->SpwanPosition.size(), 4u);
  // The lock lists may be longer than the position lists but not shorter, so every position has a
  // lock entry at its own index.
  EXPECT_GE(shop->LockIndex.size(), shop->SpwanPosition.size());
  EXPECT_GE(shop->MateLockIndex.size(), shop->MatePosition.size());
}

TEST_F(ShippedGym, TheDeskHasThreePlansDearerByLevel) {
  // The four lists run in parallel, one element per plan. The sizes are asserted first because the
  // price checks index cash directly.
  ASSERT_EQ(desk->cash.size(), 3u);
  ASSERT_EQ(desk->Membership.size(), 3u);
  ASSERT_EQ(desk->button.size(), 3u);
  ASSERT_EQ(desk->Glow.size(), 3u);
  EXPECT_LT(desk->cash[0], desk->cash[1]);
  EXPECT_LT(desk->cash[1], desk->cash[2]);
  for (const Ref<Button>& sale : desk->button) {
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->interactable) << "a plan is offered only to a customer at the desk";
  }
  // As shipped, the panel and the staff member are both switched off in their own right, whatever
  // the state of their parents.
  EXPECT_FALSE(desk->MemberShipPanel->ActiveSelf());
  EXPECT_FALSE(desk->StaffObject->ActiveSelf());
}

// A price or a points figure is written twice, in the catalogue and on its card; the card must say
// what the purchase takes and gives, and the desk's price texts what each plan sells for.
TEST_F(ShippedGym, EveryCardAndPlanShowsThePriceAndPointsTheGameApplies) {
  auto shown = [&](const std::string& name) {
    const Object* object = world.Find(name);
    const Text* text = object ? object->Get<Text>() : nullptr;
    return text ? text->text : "(no text " + name + ")";
  };
  for (std::size_t i = 0; i < shop->OtherItem.size(); ++i) {
    const std::string card = "StoreEntry" + std::to_string(i);
    EXPECT_EQ(shown(card + "Price"), std::to_string(shop->OtherItem[i].Price)) << card;
    EXPECT_EQ(shown(card + "PointsValue"), "+" + std::to_string(shop->OtherItem[i].point)) << card;
  }
  for (std::size_t plan = 0; plan < desk->cash.size(); ++plan)
    EXPECT_EQ(shown("PlanPrice" + std::to_string(plan)), std::to_string(desk->cash[plan])) << plan;
}

// The words the store and the desk put on screen while the game runs, not carried by the scene.
TEST_F(ShippedGym, EveryWordTheStoreAndTheDeskShowIsInBothTables) {
  TranslationTables tables;
  std::string error;
  ASSERT_TRUE(LoadTranslationTables(DefaultAssetsDirectory() / "i18n", tables, error)) << error;
  // Collects terms from three sources: fixed keys in code, the catalogue's item names and the plan
  // names. A new item or plan in the scene is therefore checked without changing the test.
  std::vector<std::string> terms{std::string(keys::kTermCustomerWaiting),
                                 std::string(keys::kTermHireStaffLevel)};
  for (const OtherItems& item : shop->OtherItem) terms.push_back(item.ObjectName);
  for (const std::string& plan : desk->Membership) terms.push_back(plan);
  // Reports each gap as its own failure, so one run lists all the missing words.
  for (const MissingTerm& missing : FindMissingTerms(tables, terms))
    ADD_FAILURE() << missing.language << " lacks \"" << missing.term << "\"";
}

}  // namespace
}  // namespace ih::test
