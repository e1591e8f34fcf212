/*
 * Checks the game manager's start-up, saved values, level rule, pause menu, shop pages and
 * computers. GameFixture keeps one settings store across several worlds: a test writes saved
 * values, calls Start() to enter the scene with them, then calls the manager's methods and reads
 * the objects, texts and store. Values that the manager reads at start must therefore be stored
 * before Start().
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game_manager.h"
#include "platform/settings/memory_settings_store.h"
#include "stock/shop_system.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// A game scene cut down to what the game manager touches; Start() builds a fresh one over
// whatever the store holds, as entering the scene does.
struct GameFixture : ::testing::Test {
  // Lives through every Start() and, being declared first, is destroyed after the world that
  // points to it.
  MemorySettingsStore store;
  // Replaced by each Start(). The raw pointers below refer to objects of the current world, so a
  // pointer copied before another Start() must not be used after it.
  std::unique_ptr<World> world;
  GameManager* gm = nullptr;
  Object *player = nullptr, *gate = nullptr, *shop = nullptr, *paused = nullptr, *joystick = nullptr;
  Object *loadingCam = nullptr, *tutorial = nullptr, *screen = nullptr, *computerBtn = nullptr;
  Object *proteinPanel = nullptr, *notification = nullptr;
  std::vector<Object*> pages;
  Button *jym = nullptr, *advertise = nullptr;
  Text *cash = nullptr, *points = nullptr, *level = nullptr;

  void Start() {
    world = std::make_unique<World>();
    world->SetSettings(&store);
    // Gives the menu button a scene to load. Its builder creates nothing and only reports success.
    world->RegisterScene("MainMenu", [](World&, std::string&) { return true; });
    world->Build([&](World& w) {
      Object& start = w.Create("PlayerPosition");
      start.transform.position = {3, 0, -7};
      player = &w.Create("FPSPlayer");
      gate = &w.Create("BuildGate");
      shop = &w.Create("shopObject");
      paused = Hidden(w, "PausedPanel");
      loadingCam = Hidden(w, "LoadingCam");
      tutorial = Hidden(w, "TutorialPanel");
      screen = Hidden(w, "ComputerOnScreen");
      proteinPanel = Hidden(w, "ProtenshopPanel");
      notification = &w.Create("NotificationImage");
      computerBtn = &w.Create("Computerbtn");
      joystick = &w.Create("JoyStick");
      pages = {&w.Create("Page0"), Hidden(w, "Page1"), Hidden(w, "Page2")};
      jym = &w.Create("JymButton").Add<Button>();
      advertise = &w.Create("AdvertiseButton").Add<Button>();
      // Locked before the manager starts, so a button found usable was opened by the manager.
      jym->interactable = advertise->interactable = false;
      cash = &w.Create("CashText").Add<Text>();
      points = &w.Create("Pointtext").Add<Text>();
      level = &w.Create("Leveltext").Add<Text>();
      auto& equipment = w.Create("EquipmentStore").Add<ShopSystem>();
      gm = &w.Create("GameManager").Add<GameManager>();
      // The scene's own starting cash: a new game saves it, while a continued game replaces it
      // with the stored amount.
      gm->YourCash = 4000;
      gm->PlayerPosition = &start;
      gm->FPSPlayer = player;
      gm->BuildGate = gate;
      gm->shopObject = shop;
      gm->JoyStick = joystick;
      gm->LoadingCam = loadingCam;
      gm->uiPanel.PausedPanel = paused;
      gm->uiPanel.TutorialPanel = tutorial;
      gm->uiPanel.ComputerOnScreen = screen;
      gm->uiPanel.ProtenshopPanel = proteinPanel;
      gm->uiPanel.NotificationImage = notification;
      for (Object* page : pages) gm->uiPanel.shopPanel.emplace_back(page);
      gm->uiButton.Computerbtn = computerBtn;
      gm->uiButton.JymButton = jym;
      gm->uiButton.AdvertiseButton = advertise;
      gm->CashText = {cash};
      gm->Pointtext = points;
      gm->Leveltext = level;
      gm->InventeryStore = &equipment;
    });
    // The manager does its start-up work in this frame, so tests find it ready.
    Frames(*world, 1);
  }
  static Object* Hidden(World& w, const char* name) {
    Object& o = w.Create(name);
    o.SetActive(false);
    return &o;
  }
};

TEST_F(GameFixture, NewGamePlacesThePlayerAndStoresTheStartValues) {
  // Left over without the FirstInstal mark, so the game counts as new and 4000 replaces this
  // value.
  store.SetInt("cash", 5000);
  Start();
  EXPECT_EQ(player->Position(), glm::vec3(3, 0, -7));
  EXPECT_EQ(store.GetInt("cash"), 4000);
  EXPECT_EQ(cash->Shown(), "4000");
  // The fallback of 15 differs from the expected 20, so the check passes only if the key was
  // really written.
  EXPECT_FLOAT_EQ(store.GetFloat("CustomerSpwnTimer", 15.0f), 20.0f);
  EXPECT_FLOAT_EQ(gm->InventeryStore->CustomerSpwnTimer, 20.0f);
  EXPECT_EQ(points->Shown(), "0");
  EXPECT_EQ(level->Shown(), "0");
  EXPECT_TRUE(gate->ActiveSelf());
  EXPECT_TRUE(shop->ActiveSelf());
  EXPECT_EQ(GameManager::GM.Get(), gm);
}

TEST_F(GameFixture, ContinuedGameTakesTheStoredCashAndHidesWhatWasBought) {
  for (const bool shopBought : {true, false}) {
    // Clears the purchase mark and anything else the previous round saved.
    store.DeleteAll();
    store.SetInt("FirstInstal", 1);
    // Debt is a valid saved state and must come back as it is, not as 0 or the scene's 4000.
    store.SetInt("cash", -20);
    if (shopBought) store.SetInt("UnlockProtenShop", 1);
    Start();
    EXPECT_EQ(gm->YourCash, -20);
    EXPECT_EQ(cash->Shown(), "-20");
    EXPECT_FALSE(gate->ActiveSelf());
    EXPECT_EQ(shop->ActiveSelf(), !shopBought);
    // Only a new game writes the customer timer.
    EXPECT_FALSE(store.HasKey("CustomerSpwnTimer"));
  }
}

// Progress() adds the gain, and if the sum is over 150 it takes off 150 and raises the level by
// one, once per call. From 100, a gain of 400 makes 500, so level 1 with 350 left; a gain of 0
// then gives level 2 with 200, and another gives level 3 with 50.
TEST_F(GameFixture, LevelRuleRaisesOneLevelAboveOneHundredFiftyAndCarriesTheRest) {
  struct Case {
    int storedPoints;
    std::vector<int> gains;
    int level;
    int points;
  };
  const Case cases[] = {
      {140, {10}, 0, 150},                           // exactly 150 is not enough
      {140, {11}, 1, 1},                             // 151 raises the level
      {100, {400}, 1, 350},                          // one call raises one level at most
      {100, {400, 0}, 2, 200},                       // the next call, even of 0, raises it again
      {100, {400, 0, 0}, 3, 50}, {160, {}, 0, 160},  // a stored large gain is shown as it is
      {160, {1}, 1, 11},                             // and the next point raises the level
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    store.SetInt("Points", c.storedPoints);
    // Start() shows the stored points without applying the rule, so a stored 160 stays at level 0
    // until the first gain.
    Start();
    for (int gain : c.gains) gm->Progress(gain);
    EXPECT_EQ(gm->Level, c.level) << c.storedPoints;
    EXPECT_EQ(gm->Point, c.points) << c.storedPoints;
    EXPECT_EQ(store.GetInt("Points"), c.points);
    EXPECT_EQ(store.GetInt("Level"), c.level);
    EXPECT_EQ(points->Shown(), std::to_string(c.points));
    EXPECT_EQ(level->Shown(), std::to_string(c.level));
    // During play, the first level gained already opens both buttons.
    EXPECT_EQ(jym->interactable, c.level > 0);
    EXPECT_EQ(advertise->interactable, c.level > 0);
  }
}

// At start the stored level decides, and it has to be at least 2. That differs from play, where
// reaching level 1 is enough.
TEST_F(GameFixture, BrandingButtonsOpenAtStartOnlyFromLevelTwo) {
  for (const int stored : {1, 2}) {
    store.DeleteAll();
    store.SetInt("Level", stored);
    Start();
    EXPECT_EQ(jym->interactable, stored >= 2);
    EXPECT_EQ(advertise->interactable, stored >= 2);
  }
}

TEST_F(GameFixture, PauseHoldsTimeAndResumeReleasesIt) {
  Start();
  // Button 0 pauses, 1 resumes and 2 goes back to the menu.
  gm->UIBtn(0);
  EXPECT_TRUE(paused->ActiveSelf());
  EXPECT_FALSE(joystick->ActiveSelf());
  // The player object is switched off during the pause and the loading camera switched on in its
  // place.
  EXPECT_FALSE(player->ActiveSelf());
  EXPECT_TRUE(loadingCam->ActiveSelf());
  EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
  gm->UIBtn(1);
  EXPECT_FALSE(paused->ActiveSelf());
  EXPECT_TRUE(joystick->ActiveSelf());
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_FALSE(loadingCam->ActiveSelf());
  EXPECT_EQ(world->GetTime().TimeScale(), 1.0f);
  // An unknown number must be ignored and leave the running game alone.
  gm->UIBtn(7);  // not a button of the game screen
  EXPECT_EQ(world->GetTime().TimeScale(), 1.0f);
}

TEST_F(GameFixture, BackToTheMenuWhilePausedLeavesTheTimeScaleForTheMenu) {
  Start();
  gm->UIBtn(0);
  gm->UIBtn(2);
  // The scene change takes effect during the next frame, not inside the button call. After it only
  // the world is read, not the pointers to the old scene's objects.
  Frames(*world, 1);
  EXPECT_EQ(world->SceneName(), "MainMenu");
  EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
}

TEST_F(GameFixture, ShopPagesShowOneAtATimeAndTheSamePageStaysVisible) {
  Start();
  gm->ShopPanelBtn(2);
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_TRUE(pages[2]->ActiveSelf());
  // The second press makes the old and the new page the same one. The old page has to be hidden
  // before the new one is shown; in the other order page 2 would end up hidden.
  gm->ShopPanelBtn(2);
  EXPECT_TRUE(pages[2]->ActiveSelf());
  EXPECT_EQ(gm->CurShopPanel, 2);
}

TEST_F(GameFixture, OfficeComputerStaysLockedUntilTheTutorialIsDone) {
  Start();
  gm->computerOnBtn();
  EXPECT_TRUE(tutorial->ActiveSelf());
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_FALSE(store.HasKey("computerscreen"));

  // Set without another Start(), so the manager has to read the key at the moment of the press.
  store.SetInt("tutrialComplete", 1);
  gm->computerOnBtn();
  EXPECT_TRUE(screen->ActiveSelf());
  EXPECT_FALSE(computerBtn->ActiveSelf());
  EXPECT_FALSE(notification->ActiveSelf());
  EXPECT_EQ(store.GetInt("computerscreen"), 1);
}

TEST_F(GameFixture, ShopCounterComputerOpensTheProteinShopPanel) {
  Start();
  // Selects the shop counter's computer. It opens although tutrialComplete is not set, so the
  // tutorial lock applies to the office computer only.
  gm->computerIndex = 1;
  gm->computerOnBtn();
  EXPECT_TRUE(proteinPanel->ActiveSelf());
  EXPECT_FALSE(tutorial->ActiveSelf());
}

TEST_F(GameFixture, PenaltyBelowZeroStoresAndShowsANegativeCash) {
  Start();
  // A penalty of 50 on 30 gives -20, which is saved and shown without being cut off at 0.
  gm->YourCash = 30 - 50;
  gm->CashUpdate(gm->YourCash);
  EXPECT_EQ(store.GetInt("cash"), -20);
  EXPECT_EQ(cash->Shown(), "-20");
}

}  // namespace
}  // namespace ih::test
