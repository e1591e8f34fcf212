#pragma once
// A game scene cut down to what the protein shop touches: the game manager's cash, panels,
// buttons and carry anchor; a shop of three products, each with eight shelf units, an order
// button and a stock text; the stock box template and its delivery point; the two markers; the
// customer panel and the picture over the waiting customer; and a customer spawner whose protein
// route leads through the bar, beside a members' route that crosses the bar too.
//
// Layout, seen from above (x to the right, z up):
//
//   protein spawn (-20,0,-10) -- bar (-10,0,-10) -- (0,0,-10)
//   member spawn (-10,0,-20) -- bar -- (-10,0,0)
//   the player far off at (30,0,30), the delivery point at (20,0,20)
//
// Start() builds the scene over whatever the store holds, as entering the game scene does, so
// a second Start() is a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/identifier.h"
#include "core/item_box.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/path/waypoint_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/goal_marker.h"
#include "platform/ui/text.h"
#include "stock/protein_shop.h"
#include "support/customer_walk.h"
#include "support/hidden_object.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

inline constexpr float kShopStep = World::kFixedStep;
inline constexpr int kProducts = 3;

// Box price and unit price of product i.
inline int BoxPriceOf(int product) {
  return 100 + 50 * product;
}
inline int SellPriceOf(int product) {
  return 20 + 5 * product;
}

class ProteinShopScene : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  GameManager* gm = nullptr;
  Protenshop* shop = nullptr;
  CustomerManager* spawner = nullptr;
  Object *notCash = nullptr, *buySuccess = nullptr, *tutorial = nullptr, *customerPanel = nullptr;
  Object *placeButton = nullptr, *customerButton = nullptr, *dropButton = nullptr, *cashImage = nullptr;
  Object *indication = nullptr, *shelfIndication = nullptr, *bubble = nullptr, *bar = nullptr;
  WaypointPath *proteinRoute = nullptr, *memberRoute = nullptr;
  LocalizedText* tutorialText = nullptr;

  // A saved game with the shop open unless told otherwise; the cash only where none is stored.
  void Start(int cash = 1000, bool unlocked = true) {
    store.SetInt("FirstInstal", 1);
    store.SetInt("UnlockProtenShop", unlocked ? 1 : 0);
    if (!store.HasKey("cash")) store.SetInt("cash", cash);
    world = std::make_unique<World>();
    world->SetSettings(&store);
    world->Build([&](World& w) { BuildScene(w); });
    Frames(*world, 1, kShopStep);
  }
  void Seconds(float seconds) { Frames(*world, static_cast<int>(seconds / kShopStep + 0.5f), kShopStep); }
  // Runs until `done` holds, for at most `seconds`; whether it came to hold.
  template <class Done>
  bool RunUntil(Done done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kShopStep); ++i) {
      if (done()) return true;
      Frames(*world, 1, kShopStep);
    }
    return done();
  }

  int UnitsShown(int product) const {
    int shown = 0;
    for (const Ref<Object>& unit : shop->PurchasedItem[static_cast<std::size_t>(product)].PlaceItemPositions)
      shown += unit->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // The shop's boxes in the scene, oldest first.
  std::vector<Object*> Boxes() const {
    std::vector<Object*> found;
    for (const auto& object : world->Objects())
      if (!object->IsTemplate() && !object->IsDestroyed() && object->Has<ItemBox>())
        found.push_back(object.get());
    return found;
  }
  std::vector<Customer*> Customers() const {
    std::vector<Customer*> found;
    for (const auto& object : world->Objects())
      if (!object->IsTemplate() && !object->IsDestroyed())
        if (auto* c = object->Get<Customer>()) found.push_back(c);
    return found;
  }
  // Whether a line beginning with `start` has been logged.
  bool Logged(const std::string& start) const {
    for (const std::string& line : world->GetLog().Lines())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  // Picks up the box as the pick-up button does, once the sensor has named it.
  void Carry(Object& box) {
    gm->PickUpObject = &box;
    gm->PickUp();
  }
  // The protein customer at the bar, once it has arrived.
  Customer* WaitForCustomer(float seconds = 10.0f) {
    if (!RunUntil([&] { return static_cast<bool>(shop->ProtenCustomer); }, seconds)) return nullptr;
    return shop->ProtenCustomer->Get<Customer>();
  }

 private:
  void BuildScene(World& w) {
    notCash = &Hidden(w, "NotCashPanel");
    buySuccess = &Hidden(w, "BuySuccessfull");
    tutorial = &Hidden(w, "TutorialPanel");
    tutorialText = &w.Create("TutorialText", tutorial).Add<LocalizedText>();
    placeButton = &Hidden(w, "ObjectPlaceButton");
    customerButton = &Hidden(w, "ProtenCustomerButton");
    dropButton = &Hidden(w, "DropBtn");
    cashImage = &Hidden(w, "CashImage");
    Object& player = w.Create("FPSPlayer");
    player.transform.position = {30.0f, 0.0f, 30.0f};
    Object& camera = w.Create("FPSCamera", &player);
    Object& anchor = w.Create("PickObjectPosition", &camera);
    anchor.transform.position = {0.0f, 1.3f, 0.9f};
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->uiPanel.NotCashPanel = notCash;
    gm->uiPanel.BuySuccessfull = buySuccess;
    gm->uiPanel.TutorialPanel = tutorial;
    gm->TutorialText = tutorialText;
    gm->uiButton.ObjectPlaceButton = placeButton;
    gm->uiButton.ProtenCustomerButton = customerButton;
    gm->uiButton.DropBtn = dropButton;
    gm->uiButton.PickUpBtn = &Hidden(w, "PickUpBtn");
    gm->CashImage = cashImage;
    gm->FPSPlayer = &player;
    gm->FPSCamera = &camera;
    gm->PickObjectPosition = &anchor;
    gm->CashText = {&w.Create("CashText").Add<Text>()};
    BuildShop(w);
    gm->shopItem = shop;
    BuildSpawner(w);
    FillRequiredReferences(w, *gm);
  }

  void BuildShop(World& w) {
    shop = &w.Create("ProteinShop").Add<Protenshop>();
    for (int p = 0; p < kProducts; ++p) {
      const std::string n = std::to_string(p);
      ProteinItem item;
      item.ItemName = "Product " + n;
      item.DummyObject = &Hidden(w, "Preview" + n);
      for (int u = 0; u < ProteinItem::kShelfUnits; ++u)
        item.PlaceItemPositions.emplace_back(&Hidden(w, "Unit" + n + "_" + std::to_string(u)));
      item.Price = BoxPriceOf(p);
      item.SellPrice = SellPriceOf(p);
      item.BoxMaterial = "box_" + n;
      shop->PurchasedItem.push_back(item);
      shop->button.emplace_back(&w.Create("OrderButton" + n).Add<Button>());
      shop->QuanityText.emplace_back(&w.Create("StockText" + n).Add<Text>());
      shop->ProductsImages.push_back("picture_" + n);
    }
    shop->CustomerProductImage = &w.Create("CustomerProductImage").Add<Image>();
    Object& box = w.MakeTemplate("StockBox");
    box.tag = "Trigger";
    box.Add<MeshRenderer>().materialName = "box_plain";
    box.Add<BoxCollider>().size = {0.5f, 0.4f, 0.4f};
    box.Add<Rigidbody>();
    box.Add<Identifier>().ObjectName = "Box";
    box.Add<ItemBox>();
    shop->ItemBox = &box;
    Object& delivery = w.Create("BoxPosition");
    delivery.transform.position = {20.0f, 0.3f, 20.0f};
    shop->BoxPosition = &delivery;
    indication = &Hidden(w, "Indication");
    indication->Add<GoalMarker>();
    shop->Indication = indication;
    shelfIndication = &Hidden(w, "ShopIndication");
    shop->ShopIndication = shelfIndication;
    shop->Sound = &w.Create("SaleSound").Add<AudioSource>();
    customerPanel = &Hidden(w, "CustomerPanel");
    shop->CustomerPanel = customerPanel;
    bubble = &Hidden(w, "CustomerProduct");
    shop->CustomerProduct = bubble;
    shop->CustomerProductPicture = &w.Create("CustomerProductPicture", bubble).Add<SpriteRenderer>();
    shop->CustomerProductName = &w.Create("CustomerProductName").Add<LocalizedText>();
  }

  static WaypointPath& Route(World& w, const std::string& name, std::vector<glm::vec3> points) {
    auto& route = w.Create(name).Add<WaypointPath>();
    route.points = std::move(points);
    return route;
  }

  void BuildSpawner(World& w) {
    spawner = &w.Create("CustomerManager").Add<CustomerManager>();
    spawner->FirstSpawnPosition = &w.Create("FirstSpawnPosition");
    spawner->FirstSpawnPosition->transform.position = {-10.0f, 0.0f, -20.0f};
    spawner->protencustomerPosition = &w.Create("protencustomerPosition");
    spawner->protencustomerPosition->transform.position = {-20.0f, 0.0f, -10.0f};
    Object& character = w.MakeTemplate("Character");
    character.tag = "Customer";
    auto& collider = character.Add<SphereCollider>();
    collider.isTrigger = true;
    collider.radius = 0.4f;
    character.Add<Customer>();
    test::AddCustomerWalk(character).speed = 4.0f;
    spawner->Customer = {&character};
    proteinRoute = &Route(w, "protenPath", {{-20, 0, -10}, {-10, 0, -10}, {0, 0, -10}});
    memberRoute = &Route(w, "MemberRoute", {{-10, 0, -20}, {-10, 0, -10}, {-10, 0, 0}});
    spawner->protenPath = proteinRoute;
    spawner->membershipPath = {memberRoute};
    spawner->RegisterMemberPath = {memberRoute};
    spawner->LockPath.assign(CustomerManager::kMinPaths, 0);
    bar = &w.Create("ProtenBar");
    bar->tag = "Trigger";
    bar->transform.position = {-10.0f, 0.0f, -10.0f};
    auto& volume = bar->Add<BoxCollider>();
    volume.isTrigger = true;
    volume.size = glm::vec3(1.0f);
    bar->Add<Identifier>().ObjectName = "ProtenBar";
  }
};

}  // namespace ih::test
