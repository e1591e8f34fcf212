#pragma once
// A game scene cut down to what the equipment store touches: the game manager's cash and
// result panels, the purchase panel and its texts, a catalogue whose entries are small
// templates, rows of equipment and mat positions, and a customer spawner with one character
// and a route for every path. Start() builds the scene over whatever the store holds, as
// entering the game scene does, so a second Start() is a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/path/waypoint_path.h"
#include "platform/render/animator.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/text.h"
#include "stock/shop_system.h"
#include "support/customer_walk.h"
#include "support/hidden_object.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

inline constexpr float kStoreStep = World::kFixedStep;

struct StoreLayout {
  int entries = 4;  // entry 2 is the mat
  int equipmentPlaces = 6;
  int matPlaces = 3;
  int startCash = 10000;
  int level = 1;
};

// Unit price and points of catalogue entry i.
inline int PriceOf(int entry) {
  return 100 * (entry + 1);
}
inline int PointsOf(int entry) {
  return entry + 2;
}
inline glm::vec3 EquipmentAt(int i) {
  return {3.0f * static_cast<float>(i), 0.0f, 0.0f};
}
inline glm::vec3 MatAt(int i) {
  return {3.0f * static_cast<float>(i), 0.0f, 12.0f};
}

class StoreScene : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  GameManager* gm = nullptr;
  ShopSystem* shop = nullptr;
  CustomerManager* spawner = nullptr;
  Object *notCash = nullptr, *noMoreSpace = nullptr, *buySuccess = nullptr;
  Object *buyPanel = nullptr, *selectQuantity = nullptr;
  Text *counterText = nullptr, *nameText = nullptr, *priceText = nullptr, *cashText = nullptr;
  std::vector<Object*> templates;

  // A saved game (the gate long bought), so the store's own keys decide what it reads.
  void Start(StoreLayout layout = {}) {
    layout_ = layout;
    store.SetInt("FirstInstal", 1);
    if (!store.HasKey("cash")) store.SetInt("cash", layout.startCash);
    store.SetInt("Level", layout.level);
    templates.clear();
    world = std::make_unique<World>();
    world->SetSettings(&store);
    world->Build([&](World& w) { BuildScene(w); });
    Frames(*world, 1, kStoreStep);
  }
  void Seconds(float seconds) { Frames(*world, static_cast<int>(seconds / kStoreStep + 0.5f), kStoreStep); }

  // Opens entry `entry`, sets the quantity with the panel's buttons and confirms.
  void Buy(int entry, int quantity) {
    shop->Itembtn(entry);
    for (int i = 1; i < quantity; ++i) shop->up();
    for (int i = 1; i > quantity; --i) shop->Down();
    shop->Buy_Confrim();
  }

  // Installed copies of the templates, live and not templates themselves.
  struct Installed {
    int entry;
    glm::vec3 at;
  };
  std::vector<Installed> InstalledItems() const {
    std::vector<Installed> found;
    for (const auto& object : world->Objects()) {
      if (object->IsTemplate() || object->IsDestroyed() || object->tag != "Installed") continue;
      found.push_back({std::stoi(object->name.substr(std::string("Item").size())), object->Position()});
    }
    return found;
  }
  std::vector<int> LockedPaths() const {
    std::vector<int> locked;
    for (std::size_t i = 0; i < spawner->LockPath.size(); ++i)
      if (spawner->LockPath[i] != 0) locked.push_back(static_cast<int>(i));
    return locked;
  }

 private:
  void BuildScene(World& w) {
    notCash = &Hidden(w, "NotCashPanel");
    noMoreSpace = &Hidden(w, "NoMoreSpace");
    buySuccess = &Hidden(w, "BuySuccessfull");
    cashText = &w.Create("CashText").Add<Text>();
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->uiPanel.NotCashPanel = notCash;
    gm->uiPanel.NoMoreSpace = noMoreSpace;
    gm->uiPanel.BuySuccessfull = buySuccess;
    gm->CashText = {cashText};
    BuildSpawner(w);
    BuildStore(w);
    gm->InventeryStore = shop;
    FillRequiredReferences(w, *gm);
  }

  void BuildStore(World& w) {
    Object& storeObject = w.Create("EquipmentStore");
    shop = &storeObject.Add<ShopSystem>();
    buyPanel = &Hidden(w, "BuyPnel");
    selectQuantity = &Hidden(w, "selectQuantity");
    counterText = &w.Create("CounterText", buyPanel).Add<Text>();
    nameText = &w.Create("ObjectNameText", buyPanel).Add<LocalizedText>();
    priceText = &w.Create("TotalPricetext", buyPanel).Add<Text>();
    shop->BuyPnel = buyPanel;
    shop->selectQuantity = selectQuantity;
    shop->CounterText = counterText;
    shop->ObjectNameText = nameText;
    shop->TotalPricetext = priceText;
    for (int i = 0; i < layout_.entries; ++i) {
      Object& t = w.MakeTemplate("Item" + std::to_string(i));
      t.tag = "Installed";
      templates.push_back(&t);
      shop->OtherItem.push_back({"Machine " + std::to_string(i), PriceOf(i), &t, PointsOf(i)});
    }
    for (int i = 0; i < layout_.equipmentPlaces; ++i) {
      Object& place = w.Create("EquipmentPlace" + std::to_string(i));
      place.transform.position = EquipmentAt(i);
      shop->SpwanPosition.emplace_back(&place);
    }
    shop->LockIndex.assign(static_cast<std::size_t>(layout_.equipmentPlaces), 0);
    for (int i = 0; i < layout_.matPlaces; ++i) {
      Object& place = w.Create("MatPlace" + std::to_string(i));
      place.transform.position = MatAt(i);
      shop->MatePosition.emplace_back(&place);
    }
    shop->MateLockIndex.assign(static_cast<std::size_t>(layout_.matPlaces), 0);
  }

  // Customers walk a short route far from everything and are never removed; the store only
  // ever sees the locks they take.
  void BuildSpawner(World& w) {
    spawner = &w.Create("CustomerManager").Add<CustomerManager>();
    spawner->FirstSpawnPosition = &w.Create("FirstSpawnPosition");
    spawner->FirstSpawnPosition->transform.position = {-50.0f, 0.0f, -50.0f};
    Object& character = w.MakeTemplate("Character");
    character.tag = "Customer";
    character.Add<Customer>();
    test::AddCustomerWalk(character);
    spawner->Customer = {&character};
    auto& route = w.Create("Route").Add<WaypointPath>();
    route.points = {{-50, 0, -50}, {-60, 0, -50}};
    spawner->membershipPath = {&route};
    spawner->RegisterMemberPath = {&route};
    spawner->Paths.assign(CustomerManager::kMinPaths, Ref<WaypointPath>(&route));
    spawner->LockPath.assign(CustomerManager::kMinPaths, 0);
  }

  StoreLayout layout_;
};

}  // namespace ih::test
