// The pace of a new game on the real scene: a typical player reaches level 2 within 20 game
// minutes of New game. The player here plays as most players do, not as well as a script could:
// walking takes time between errands, each customer at the desk is served within 10 s, a broken
// machine is repaired within a minute, the cheapest machine not yet owned is bought as soon as
// the cash allows, and whatever lies around is cleaned now and then. The level and points of
// every game minute are printed, so the curve can be read off the test's output.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "core/game_manager.h"
#include "customers/exercise_machine.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/text.h"
#include "stock/shop_system.h"

namespace ih::app_test {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr double kMinute = 60.0;
constexpr double kDeadline = 20.0 * kMinute;
// A player crossing the gym from one errand to the next.
constexpr double kWalkSeconds = 12.0;
// Reading a message before closing it.
constexpr double kReadSeconds = 6.0;
// How long the player takes to notice a customer at the desk, and a broken machine.
constexpr double kServeWithin = 8.0;
constexpr double kRepairWithin = 40.0;
constexpr double kCleanEvery = 3.0 * kMinute;

// A store entry as the player finds it on the computer.
struct Machine {
  const char* entry;   // the store card's button
  const char* page;    // the tab that shows it
  const char* placed;  // the machine's name once it stands in the gym
  int catalogueIndex;
};
const Machine kMachines[] = {
    {"StoreEntry0", "EquipmentTab", "TreadmillMachine", 0},
    {"StoreEntry1", "EquipmentTab", "ExerciseBikeMachine", 1},
    {"StoreEntry2", "MatsTab", "YogaMatPlace", 2},
    {"StoreEntry3", "EquipmentTab", "BenchPressMachine", 3},
    {"StoreEntry4", "EquipmentTab", "RowingMachine", 4},
};

class TypicalPlayer {
 public:
  explicit TypicalPlayer(GameSession& session) : session_(session), runner_(session, out_, kFrameTime) {}

  // One script line; false when it could not do its work (a button not offered, a wait that ran out).
  bool Do(std::string_view line) {
    Script script;
    ScriptError error;
    EXPECT_TRUE(ParseScript(line, script, error)) << line << ": " << error.reason;
    bool done = true;
    for (const ScriptCommand& command : script.commands)
      if (done) done = runner_.Execute(command).ok();
    out_.str("");
    Sample();
    return done;
  }
  void Read() { Do("wait " + std::to_string(kReadSeconds)); }
  World& GetWorld() { return session_.GetWorld(); }
  double Now() const { return session_.GetWorld().GetTime().ScaledTime() - start_; }
  void StartClock() {
    start_ = GetWorld().GetTime().ScaledTime();
    started_ = true;
  }
  // The level and points at each game minute since New game.
  void Sample() {
    if (!started_) return;
    for (; Now() >= nextMinute_ * kMinute; ++nextMinute_)
      std::printf("  minute %2d: level %d, %3d points, %3d toward the next level, cash %d\n", nextMinute_,
                  Manager().Level, TotalPoints(), Manager().Point, Manager().YourCash);
  }
  int MinutesSampled() const { return nextMinute_; }
  GameManager& Manager() { return *GetWorld().Find("GameManager")->Get<GameManager>(); }
  bool Shown(const char* name) {
    const Object* object = GetWorld().Find(name);
    return object && object->ActiveInScene();
  }
  // A customer reaching the desk meanwhile is served on the way.
  void Walk() {
    for (double walked = 0.0; walked < kWalkSeconds; walked += 1.0) {
      Do("wait 1");
      CloseAd();
      ServeTheDesk();
    }
  }
  // The player leaves where it stands (a sensor offers what it meets on the way in) and walks over.
  void WalkTo(const std::string& name) {
    Do("goto GymEntrance");
    Walk();
    Do("goto " + name);
    Do("frames 3");
  }
  void CloseAd() {
    while (session_.Ads().IsShowing()) Do("ads finish");
  }

  // The opening: the gate, the name, the starting garbage, the bag and the windows.
  void PlayTheOpening() {
    WalkTo("gate");
    Do("press BuyBtn");
    Read();
    Do("press BuildingPanelCloseBtn");
    Do("wait 6");
    Do("wait 20");  // thinking of a name
    Do("type GymNameField \"Iron Hall\"");
    Do("press updateButton");
    Do("press LogoButton");
    Do("press RightButton");
    Do("press LogoSaveBtn");
    Do("wait 6");
    Read();
    for (int i = 0; i < 10; ++i) {
      WalkTo("GarbagePlace" + std::to_string(i));
      Do("press TrushBtn");
      Do("wait 1.05");
    }
    Read();
    Do("press TutorialCloseBtn");
    CarryOutTheBag();
    for (int i = 0; i < 4; ++i) {
      WalkTo("WindowSpot" + std::to_string(i));
      Do("press WindowBtn");
      Do("wait 2.1");
    }
    CloseAd();
    Read();
    Do("press TutorialCloseBtn");
  }

  void CarryOutTheBag() {
    WalkTo("TrashBag");
    Do("press DustbinDeactiveBtn");
    Do("frames 1");
    if (!Do("press PickUpBtn")) return;
    WalkTo("TrushBin");
    Do("press TrushBinBtn");
    Do("frames 1");
  }

  // Every second of play: whatever the player would see to first.
  void PlaySecond() {
    Do("wait 1");
    CloseAd();
    ServeTheDesk();
    RepairWhatIsBroken();
    BuyTheCheapestMissingMachine();
    if (Now() - lastClean_ >= kCleanEvery) CleanUp();
  }

  int TotalPoints() {
    return std::max(Manager().Level - 1, 0) * GameManager::kPointsPerLevel + Manager().Point;
  }

  void ServeTheDesk() {
    if (!Shown("MemberShipPanel")) {
      deskSince_ = -1.0;
      return;
    }
    if (deskSince_ < 0.0) deskSince_ = Now();
    if (Now() - deskSince_ < kServeWithin) return;
    for (const char* plan : {"PlanButton2", "PlanButton1", "PlanButton0"})
      if (Do(std::string("press ") + plan)) break;
    deskSince_ = -1.0;
  }

  void RepairWhatIsBroken() {
    for (const Machine& machine : kMachines) {
      Object* placed = GetWorld().Find(machine.placed);
      const ExerciseMachine* place = placed ? placed->Get<ExerciseMachine>() : nullptr;
      if (!place || placed->IsTemplate() || !place->IsDamage) continue;
      double& since = brokenSince_[machine.catalogueIndex];
      if (since < 0.0) since = Now();
      if (Now() - since < kRepairWithin) continue;
      WalkTo(machine.placed);
      if (Do("press RepairButton"))
        Do(std::string("until field ") + machine.placed + " ExerciseMachine.IsDamage = false 20");
      since = -1.0;
    }
  }

  int PriceOf(const Machine& machine) {
    const std::string card = std::string(machine.entry) + "Price";
    const Object* price = GetWorld().Find(card);
    return price && price->Get<Text>() ? std::stoi(price->Get<Text>()->text) : 1 << 30;
  }

  bool Owned(const Machine& machine) {
    const Object* placed = GetWorld().Find(machine.placed);
    return placed && !placed->IsTemplate();
  }
  bool HasRoom(const Machine& machine) {
    const ShopSystem& store = *GetWorld().Find("EquipmentStore")->Get<ShopSystem>();
    return machine.catalogueIndex == 2 ? store.MatetotalBuy < static_cast<int>(store.MatePosition.size())
                                       : store.totalBuy < static_cast<int>(store.SpwanPosition.size());
  }
  // Every kind once, cheapest first; then more of the cheapest while the gym has room for it.
  const Machine* NextToBuy() {
    const Machine* cheapest = nullptr;
    for (const bool owned : {false, true}) {
      for (const Machine& machine : kMachines)
        if (Owned(machine) == owned && HasRoom(machine) &&
            (!cheapest || PriceOf(machine) < PriceOf(*cheapest)))
          cheapest = &machine;
      if (cheapest) return cheapest;
    }
    return nullptr;
  }

  void BuyTheCheapestMissingMachine() {
    const Machine* cheapest = NextToBuy();
    if (!cheapest || Manager().YourCash < PriceOf(*cheapest)) return;
    WalkTo("OfficeComputer");
    const bool bought = Do("press Computerbtn") && Do("press StoreMenuBtn") &&
                        Do(std::string("press ") + cheapest->page) &&
                        Do(std::string("press ") + cheapest->entry) && Do("press BuyConfirmBtn") &&
                        Do("press BuySuccessCloseBtn");
    for (const char* close : {"BuyCloseBtn", "StoreCloseBtn", "ComputerCloseBtn"})
      if (Shown(close)) Do(std::string("press ") + close);
    if (bought) std::printf("  %5.1f min: bought %s\n", Now() / kMinute, cheapest->placed);
  }

  void CleanUp() {
    lastClean_ = Now();
    std::vector<std::string> dirt;
    for (const auto& object : GetWorld().Objects())
      if (object->tag == "garbage" && object->ActiveInScene() && !object->IsTemplate())
        dirt.push_back(object->name);
    for (const std::string& name : dirt) {
      if (Shown("MemberShipPanel")) return;
      if (!GetWorld().Find(name)) continue;
      Do("wait 3");  // the next item lies close by
      Do("goto " + name);
      Do("frames 3");
      if (Do("press WindowBtn")) {
        Do("until hidden slider 6");
      } else if (Do("press TrushBtn")) {
        Do("wait 1.05");
      } else if (Shown("PickUpBtn")) {
        Do("press DustbinDeactiveBtn");
        if (Do("press PickUpBtn")) {
          WalkTo("TrushBin");
          Do("press TrushBinBtn");
        }
      }
    }
  }

 private:
  GameSession& session_;
  std::ostringstream out_;
  ScriptRunner runner_;
  double start_ = 0.0;
  bool started_ = false;
  int nextMinute_ = 0;
  double deskSince_ = -1.0;
  double lastClean_ = 0.0;
  double brokenSince_[5] = {-1.0, -1.0, -1.0, -1.0, -1.0};
};

TEST(Pacing, ATypicalPlayerReachesLevelTwoWithinTwentyGameMinutesOfNewGame) {
  SessionOptions options;
  options.assetsDir = IH_ASSETS_DIR;
  std::string error;
  std::unique_ptr<GameSession> session =
      GameSession::Create(std::make_unique<MemorySettingsStore>(), std::move(options), error);
  ASSERT_TRUE(session) << error;
  ASSERT_TRUE(session->Start(kFrameTime, error)) << error;
  TypicalPlayer player(*session);
  ASSERT_TRUE(player.Do("press NewGameBtn"));
  ASSERT_TRUE(player.Do("frames 1"));
  player.StartClock();
  player.PlayTheOpening();
  std::printf("  %5.1f min: the opening is played, level %d, %d points\n", player.Now() / kMinute,
              player.Manager().Level, player.Manager().Point);

  double reachedLevelTwo = -1.0;
  while (player.Now() < kDeadline + 5.0 * kMinute) {
    player.PlaySecond();
    if (reachedLevelTwo < 0.0 && player.Manager().Level >= 2) reachedLevelTwo = player.Now();
    if (reachedLevelTwo >= 0.0 && player.MinutesSampled() > 21) break;
  }
  ASSERT_GE(reachedLevelTwo, 0.0) << "still at level 1 after " << player.Now() / kMinute << " game minutes";
  std::printf("  level 2 at %.1f game minutes\n", reachedLevelTwo / kMinute);
  EXPECT_LE(reachedLevelTwo, kDeadline);
}

}  // namespace
}  // namespace ih::app_test
