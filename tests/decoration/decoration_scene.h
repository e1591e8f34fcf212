/*
 * Builds a small in-memory world for decoration tests and gives them short ways to act on it and
 * read it back. SetUp() seeds the settings store, a test may add its own saved values, and Start()
 * then creates a new world over that store, wires the components and steps one frame. The store
 * outlives each world, so whatever the first run saved is what the second run restores. The raw
 * pointers and lists are handles into the current world, which the build methods refill on each
 * Start().
 */
#pragma once
// A game scene cut down to the decoration: the game manager with the player, the fill bar and
// the message panels, the equipment store that keeps the customer interval, three paintable
// walls, three frame slots, the floor and its camera, two billboards with their cameras, the
// flight camera and the view's buttons, and one advertising board. Start() builds it over the
// store as it is now and runs the first frame; calling it again is a restart of the scene.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "decoration/advertise_banner.h"
#include "decoration/advertiser_script.h"
#include "decoration/gym_banner.h"
#include "decoration/gym_name.h"
#include "decoration/paint_inventory.h"
#include "decoration/wallcolor_change.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/memory_settings_store.h"
#include "stock/shop_system.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

struct DecorationScene : ::testing::Test {
  static constexpr int kWalls = 3;
  static constexpr int kSlots = 3;
  static constexpr int kBillboards = 3;
  static constexpr int kFloorPrice = 300;
  // Fills of two seconds, flights of one.
  static constexpr float kFillSpeed = 0.5f;
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr int kRent = 200;
  static constexpr glm::vec3 kEye{0.0f, 1.6f, 0.0f};
  // The position is the paint index. Entry 0 is the unpainted look and matches the material
  // BuildDecoration() puts on the walls, so buying index 3 gives "paint_c".
  inline static const std::vector<std::string> kColours{"wall", "paint_a", "paint_b", "paint_c"};
  // Entry 0 is the texture Start() lays on the floor material, so it stands for a floor nobody has
  // bought yet.
  inline static const std::vector<std::string> kFloors{"tiles", "wood", "marble"};
  // The position is the picture number, and the length sets how many pictures and price labels are
  // built. There are four pictures for three slots, so a picture number is not a slot number.
  inline static const std::vector<int> kFramePrices{120, 150, 180, 200};

  // Declared before the world, which is given its address, so that the world is destroyed first.
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  // This pointer and those below own nothing. They are null before the first Start(), and a copy
  // taken before a restart dangles after it.
  GameManager* gm = nullptr;
  PaintInventery* paint = nullptr;
  AdvertiserScript* billboards = nullptr;
  AdvertiseBanner* board = nullptr;
  ShopSystem* shop = nullptr;
  Object *player = nullptr, *eye = nullptr, *joystick = nullptr, *computerScreen = nullptr;
  Object *computerButton = nullptr, *billboardPage = nullptr;
  Object *notCash = nullptr, *noMoreSpace = nullptr, *bought = nullptr, *notification = nullptr;
  Object *floorCamera = nullptr, *warning = nullptr, *flight = nullptr, *boardSpot = nullptr;
  Image* slider = nullptr;
  LocalizedText* notificationText = nullptr;
  std::vector<Object*> walls;
  // Runs parallel to walls: the same position means the same wall.
  std::vector<MeshRenderer*> wallLooks;
  std::vector<SpriteRenderer*> slots;
  std::vector<Object*> cameras;
  std::vector<SpriteRenderer*> banners;
  std::vector<GymBanner*> brands;
  Button *up = nullptr, *down = nullptr, *rent = nullptr;
  SpriteRenderer *boardFront = nullptr, *boardBack = nullptr;
  LocalizedText *paintPrice = nullptr, *floorPrice = nullptr;
  std::vector<Text*> framePrices;

  void SetUp() override { store.SetInt("FirstInstal", 1); }

  void Start() {
    // The build methods append to these lists. Without the clearing, a second Start() would leave
    // position 0 pointing into the destroyed world.
    walls.clear();
    wallLooks.clear();
    slots.clear();
    cameras.clear();
    banners.clear();
    brands.clear();
    framePrices.clear();
    world = std::make_unique<World>();
    world->SetSettings(&store);
    // BuildManager() has to come before BuildBillboards(), which uses billboardPage as a parent
    // and writes to gm.
    world->Build([&](World& w) {
      BuildManager(w);
      BuildDecoration(w);
      BuildBillboards(w);
      FillRequiredReferences(w, *gm);
      FillRequiredReferences(w, *paint);
      FillRequiredReferences(w, *billboards);
    });
    // Set before the first frame, because a stored floor is laid during that frame; set
    // afterwards, this would cover the restored floor. A new world has new materials, so it is
    // repeated on each start.
    world->Materials().Get("floor")->mainTexture = "tiles";
    // BuildManager() does not assign this reference, so it is read only after the required
    // references are filled.
    shop = gm->InventeryStore.Get();
    Frames(*world, 1);
  }

  // Adding 0.5 rounds to the nearest frame at 60 a second, so a product that falls just under a
  // whole number loses no frame: 0.05 s gives 3 frames and 2.2 s gives 132.
  void Seconds(float seconds) { Frames(*world, static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Standing at a wall or a board, as the player's sensor reports it.
  void StandAtWall(int wall) { paint->WallObject = walls[static_cast<std::size_t>(wall)]; }
  // Only the reference changes. The player object stays where it is, and a wall set earlier
  // remains set.
  void StandAtBoard() { paint->AdvertiseBoard = boardSpot; }

  // Needs Start() first, since gm is null until then. The field and CashUpdate() get the same
  // amount so that the two agree.
  void SetCash(int cash) {
    gm->YourCash = cash;
    gm->CashUpdate(cash);
  }

  // Takes the wall's position, 0 to 2, and not its wallindex.
  std::string WallColour(int wall) const { return wallLooks[static_cast<std::size_t>(wall)]->materialName; }
  std::string Floor() const { return world->Materials().Get("floor")->mainTexture; }
  bool Shown(const Object* object) const { return object->ActiveInScene(); }

  // Matches part of a line, and searches the log of the current world only, so lines from before a
  // restart are gone.
  bool Logged(const std::string& part) const {
    for (const std::string& line : world->GetLog().Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  // The object is switched off before the caller adds components to it.
  Object& Hidden(World& w, const char* name, Object* parent = nullptr) {
    Object& object = w.Create(name, parent);
    object.SetActive(false);
    return object;
  }

  void BuildManager(World& w) {
    player = &w.Create("FPSPlayer");
    eye = &w.Create("FPSCamera", player);
    eye->transform.position = kEye;
    joystick = &w.Create("JoyStick");
    computerScreen = &Hidden(w, "ComputerOnScreen");
    computerButton = &Hidden(w, "Computerbtn");
    billboardPage = &Hidden(w, "BillboardPanel");
    notCash = &Hidden(w, "NotCashPanel");
    noMoreSpace = &Hidden(w, "NoMoreSpace");
    bought = &Hidden(w, "BuySuccessfull");
    notification = &Hidden(w, "NotificationImage");
    notificationText = &w.Create("Notificationtext", notification).Add<LocalizedText>();
    slider = &Hidden(w, "slider").Add<Image>();
    gm = &w.Create("GameManager").Add<GameManager>();
    gm->FPSPlayer = player;
    gm->FPSCamera = eye;
    gm->JoyStick = joystick;
    gm->slider = slider;
    gm->Notificationtext = notificationText;
    gm->uiButton.Computerbtn = computerButton;
    UIPanel& panels = gm->uiPanel;
    panels.ComputerOnScreen = computerScreen;
    panels.ComputerMenuPanels = {&Hidden(w, "StorePanel"), &Hidden(w, "GymNamingPage"), billboardPage,
                                 &Hidden(w, "DecorationPanel")};
    panels.NotCashPanel = notCash;
    panels.NoMoreSpace = noMoreSpace;
    panels.BuySuccessfull = bought;
    panels.NotificationImage = notification;
  }

  void BuildDecoration(World& w) {
    floorCamera = &Hidden(w, "FloorCamera");
    warning = &Hidden(w, "PaintWarning");
    paint = &w.Create("PaintInventery").Add<PaintInventery>();
    paint->colorMaterial = kColours;
    paint->Groundtextue = kFloors;
    paint->GroundMaterial = "floor";
    paint->Groundprice = kFloorPrice;
    // Name and price share the index: entry 3 is "picture3" at 200.
    for (std::size_t i = 0; i < kFramePrices.size(); ++i)
      paint->_frame.push_back({"picture" + std::to_string(i), kFramePrices[i]});
    paint->Speed = kFillSpeed;
    paint->Camera = floorCamera;
    paint->Warring = warning;
    paint->AdvertiseSprite = "advert";
    paintPrice = &w.Create("PaintRowLabel").Add<LocalizedText>();
    floorPrice = &w.Create("FloorRowLabel").Add<LocalizedText>();
    paint->paintPriceLabel = paintPrice;
    paint->floorPriceLabel = floorPrice;
    for (std::size_t i = 0; i < kFramePrices.size(); ++i) {
      framePrices.push_back(&w.Create("FramePriceText" + std::to_string(i)).Add<Text>());
      paint->framePriceTexts.emplace_back(framePrices.back());
    }
    for (int i = 0; i < kWalls; ++i) {
      Object& wall = w.Create("Wall" + std::to_string(i));
      MeshRenderer& look = wall.Add<MeshRenderer>();
      look.SetMaterial(w.Materials().Get("wall"));
      // The saved colour's key ends in this number: wall 1 has wallindex 11 and is stored under
      // "IsColorchange11".
      wall.Add<WallcolorChange>().wallindex = 10 + i;  // not the wall's place in any list
      walls.push_back(&wall);
      wallLooks.push_back(&look);
    }
    for (int i = 0; i < kSlots; ++i) {
      SpriteRenderer& slot = Hidden(w, ("FrameSlot" + std::to_string(i)).c_str()).Add<SpriteRenderer>();
      // A value that does not start with "picture", so a test can tell an untouched slot from one
      // with a picture hung in it.
      slot.sprite = "empty";
      paint->SpriteReneder.emplace_back(&slot);
      slots.push_back(&slot);
    }
    boardSpot = &w.Create("AdvertiseBoard");
    boardFront = &Hidden(w, "BoardFront", boardSpot).Add<SpriteRenderer>();
    boardBack = &Hidden(w, "BoardBack", boardSpot).Add<SpriteRenderer>();
    board = &boardSpot->Add<AdvertiseBanner>();
    board->Index = 4;
    board->OneSide = boardFront;
    board->OtherSide = boardBack;
  }

  void BuildBillboards(World& w) {
    billboards = &w.Create("BillboardAdvertiser").Add<AdvertiserScript>();
    for (int i = 0; i < kBillboards; ++i) {
      Object& camera = Hidden(w, ("BillboardCamera" + std::to_string(i)).c_str());
      // The cameras stand 10 units apart along x, at 0, 10 and 20, so a position tells which
      // billboard is meant.
      camera.transform.position = {10.0f * static_cast<float>(i), 2.5f, -20.0f};
      camera.transform.rotation = EulerDegrees({-12.0f, 0.0f, 0.0f});
      cameras.push_back(&camera);
      billboards->Cameras.emplace_back(&camera);
      Object& face = Hidden(w, ("Billboard" + std::to_string(i) + "Banner").c_str());
      SpriteRenderer& banner = face.Add<SpriteRenderer>();
      GymBanner& brand = face.Add<GymBanner>();
      brand.nameText = &w.Create("BannerName", &face).Add<TextMesh>();
      brand.logo = &w.Create("BannerLogo", &face).Add<SpriteRenderer>();
      banners.push_back(&banner);
      brands.push_back(&brand);
      // Added in the same pass as the camera, so one index picks the camera and banner of the same
      // billboard.
      billboards->BannerSprites.emplace_back(&banner);
    }
    billboards->Price = kRent;
    billboards->sprite = "gym_banner";
    // The three buttons hang under the billboard page, which starts hidden, so they are not active
    // in the scene until that page is.
    up = &w.Create("BillboardUpBtn", billboardPage).Add<Button>();
    down = &w.Create("BillboardDownBtn", billboardPage).Add<Button>();
    rent = &w.Create("BillboardRentBtn", billboardPage).Add<Button>();
    billboards->UpButtton = up;
    billboards->DownButton = down;
    billboards->AdvertiseBtn = rent;
    billboards->Speed = kFillSpeed;
    flight = &Hidden(w, "BillboardFlightCamera");
    billboards->FlightCamera = flight;
    billboards->flightSeconds = kFlightSeconds;
    gm->Camer = billboards;
  }
};

}  // namespace ih::test
