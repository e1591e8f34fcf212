#pragma once
// A gym cut down to what the proximity sensor and carrying touch: the game manager with every
// context button, the cleanliness manager with its dustbin, the protein shop with one product,
// and the player: a sensor sphere of radius 1 at the origin and a carry anchor in front of its
// camera. Frames are one physics step long, so each Step is one stay report.

#include <map>
#include <memory>
#include <string>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "core/item_box.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/object_effects.h"
#include "platform/settings/memory_settings_store.h"
#include "play/trigger.h"
#include "stock/protein_shop.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

inline constexpr float kPhysicsFrame = World::kFixedStep;
// Far enough from the player that nothing there overlaps its sensor.
inline constexpr glm::vec3 kFarAway{50.0f, 0.0f, 50.0f};

class SensorScene {
 public:
  MemorySettingsStore store;
  World world;
  GameManager* gm = nullptr;
  GarbageManager* cleaning = nullptr;
  Protenshop* shop = nullptr;
  Object* player = nullptr;
  Object* camera = nullptr;
  Object* anchor = nullptr;
  Object* dustbin = nullptr;
  Object* containerMarker = nullptr;
  Object* preview = nullptr;  // the shelf preview of product 1
  std::map<std::string, Object*> buttons;

  // `build` adds the test's own objects inside the same scene build.
  explicit SensorScene(const std::function<void(World&)>& build = {}) {
    world.SetSettings(&store);
    world.Build([&](World& w) {
      BuildPlayer(w);
      BuildManagers(w);
      if (build) build(w);
    });
    Step();
  }

  void Step(int frames = 1) { Frames(world, frames, kPhysicsFrame); }

  bool Shown(const std::string& button) const { return buttons.at(button)->ActiveSelf(); }

  // The names of the context buttons now visible, in UIButton's order, separated by spaces.
  std::string ShownButtons() const {
    std::string shown;
    for (const char* name : kButtonNames)
      if (Shown(name)) shown += (shown.empty() ? "" : " ") + std::string(name);
    return shown;
  }

  // An object next to the player (or elsewhere) with a trigger box, a tag and nothing else.
  static Object& Near(World& w, const char* name, const char* tag, glm::vec3 at = {0.5f, 0.0f, 0.0f}) {
    Object& object = w.Create(name);
    object.tag = tag;
    object.transform.position = at;
    object.Add<BoxCollider>().isTrigger = true;
    return object;
  }

  // A carriable stock box holding product `product`.
  static Object& StockBox(World& w, const char* name, int product, glm::vec3 at = kFarAway) {
    Object& box = Near(w, name, "Trigger", at);
    box.Add<Identifier>().ObjectName = "Box";
    box.Add<ItemBox>().ItemIndex = product;
    box.Add<Rigidbody>();
    box.Add<Highlight>();
    return box;
  }

  // A trash bag as the dustbin releases it.
  static Object& TrashBag(World& w, const char* name, glm::vec3 at = kFarAway) {
    Object& bag = Near(w, name, "garbage", at);
    Garbage& garbage = bag.Add<Garbage>();
    garbage.IsTrushBag = true;
    garbage.IsRough = true;
    bag.Add<Rigidbody>();
    bag.Add<Highlight>();
    return bag;
  }

  static constexpr const char* kButtonNames[] = {
      "Computerbtn",  "PickUpBtn",          "DropBtn",
      "BuyBtn",       "WindowBtn",          "TrushBtn",
      "TrushBinBtn",  "DustbinDeactiveBtn", "BoardBannerApplyBtn",
      "PaintButton",  "sprayBtn",           "sprayBottleBtn",
      "RepairButton", "ObjectPlaceButton",  "ProtenCustomerButton"};

 private:
  void BuildPlayer(World& w) {
    player = &w.Create("FPSPlayer");
    player->Add<SphereCollider>().isTrigger = true;
    player->Get<SphereCollider>()->radius = 1.0f;
    player->Add<trigger>();
    camera = &w.Create("FPSCamera", player);
    camera->transform.position = {0.0f, 1.6f, 0.0f};
    anchor = &w.Create("PickObjectPosition", camera);
    anchor->transform.position = {0.0f, -0.3f, 0.9f};
  }

  void BuildManagers(World& w) {
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->FPSPlayer = player;
    gm->FPSCamera = camera;
    gm->PickObjectPosition = anchor;
    for (const char* name : kButtonNames) {
      Object& button = w.Create(name);
      button.SetActive(false);
      buttons[name] = &button;
    }
    UIButton& b = gm->uiButton;
    b.Computerbtn = buttons["Computerbtn"];
    b.PickUpBtn = buttons["PickUpBtn"];
    b.DropBtn = buttons["DropBtn"];
    b.BuyBtn = buttons["BuyBtn"];
    b.WindowBtn = buttons["WindowBtn"];
    b.TrushBtn = buttons["TrushBtn"];
    b.TrushBinBtn = buttons["TrushBinBtn"];
    b.DustbinDeactiveBtn = buttons["DustbinDeactiveBtn"];
    b.BoardBannerApplyBtn = buttons["BoardBannerApplyBtn"];
    b.PaintButton = buttons["PaintButton"];
    b.sprayBtn = buttons["sprayBtn"];
    b.sprayBottleBtn = buttons["sprayBottleBtn"];
    b.RepairButton = buttons["RepairButton"];
    b.ObjectPlaceButton = buttons["ObjectPlaceButton"];
    b.ProtenCustomerButton = buttons["ProtenCustomerButton"];
    containerMarker = &w.Create("TrushContainerIndication");
    containerMarker->SetActive(false);
    gm->uiPanel.TrushContainerIndication = containerMarker;

    cleaning = &w.Create("GarbageManager").Add<GarbageManager>();
    dustbin = &w.Create("DustBin");
    dustbin->SetActive(false);
    cleaning->Trush.DustBin = dustbin;

    shop = &w.Create("Protenshop").Add<Protenshop>();
    shop->PurchasedItem.resize(2);
    for (int i = 0; i < 2; ++i) {
      Object& dummy = w.Create("Preview" + std::to_string(i));
      dummy.SetActive(false);
      shop->PurchasedItem[static_cast<std::size_t>(i)].DummyObject = &dummy;
    }
    preview = shop->PurchasedItem[1].DummyObject.Get();
    shop->ShopIndication = &w.Create("ShopIndication");
    shop->ShopIndication->SetActive(false);
    shop->Indication = &w.Create("Indication");
    gm->shopItem = shop;
    cleaning->_UIManager = gm;
    player->Get<trigger>()->_UIManger = gm;
    FillRequiredReferences(w, *gm);
    FillRequiredReferences(w, *cleaning);
  }
};

}  // namespace ih::test
