// Every way the game earns or spends cash, played in the shipped scenes, with the cash at the top
// and at the bottom of its range: earnings stop at the top, spending is refused at the bottom
// with NotCashPanel and takes nothing, and a charge taken without a check stops at the bottom.
// Nothing wraps round.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "platform/settings/memory_settings_store.h"

namespace ih::app_test {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

enum class Rule {
  Earn,    // adds `amount`
  Spend,   // takes `amount` after a check against the cash on hand
  Charge,  // takes `amount` without a check
};

struct CashPath {
  const char* name;
  // From a fresh store to the moment before the earning or spending; the cash is set after it.
  const char* prepare;
  // The press or the wait that earns or spends.
  const char* act;
  Rule rule;
  int amount;
};

// A continued game past the tutorial, at the office computer with the computer screen open.
#define IH_CONTINUE(level)                                                                            \
  "set FirstInstal int 1\nset tutrialComplete int 1\nset computerscreen int 1\nset Level int " #level \
  "\nscene MainMenu\npress ContinueBtn\nframes 1\n"
#define IH_AT_COMPUTER "goto OfficeComputer\nframes 3\npress Computerbtn\n"

const CashPath kPaths[] = {
    {"MembershipSoldByThePlayer",
     "set CustomerSpwnTimer float 2\nset EquipmentPositionIndex00 int 1\nset EquipmentTotalBuy int "
     "1\n" IH_CONTINUE(2) "until shown MemberShipPanel 40\n",
     "press PlanButton1\n", Rule::Earn, 240},
    {"MembershipSoldByTheStaff",
     "set HireStaff int 1\nset EquipmentPositionIndex00 int 1\nset EquipmentTotalBuy int 1\n" IH_CONTINUE(2),
     "until field DeskVolume MemberShipController.counter = 1 30\n", Rule::Earn, 240},
    {"StaffHired", "set EquipmentPositionIndex00 int 1\nset EquipmentTotalBuy int 1\n" IH_CONTINUE(2),
     "press StaffButton\n", Rule::Spend, 800},
    {"CustomerTurnedAwayByAWornMachine",
     "set HireStaff int 1\nset EquipmentPositionIndex00 int 1\n"
     "set GarbageIndex0 int 1\nset GarbageIndex1 int 1\nset GarbageIndex2 int 1\nset GarbageIndex3 int 1\n"
     "set GarbageIndex4 int 1\nset GarbageIndex5 int 1\nset GarbageIndex6 int 1\nset GarbageIndex7 int 1\n"
     "set GarbageIndex8 int 1\nset GarbageIndex9 int 1\nset windowIndex0 int 1\nset windowIndex1 int 1\n"
     "set windowIndex2 int 1\nset windowIndex3 int 1\n" IH_CONTINUE(
         1) "until field TreadmillMachine ExerciseMachine.IsDamage = true 480\n"
            "until field DeskVolume MemberShipController.counter = 5 120\n",
     "until term Notificationtext = \"Maintaine the equipments\" 60\n", Rule::Charge, 50},
    {"WallPaint", IH_CONTINUE(1) IH_AT_COMPUTER "press DecorationMenuBtn\n", "press PaintColourBtn2\n",
     Rule::Spend, 70},
    {"FloorTexture", IH_CONTINUE(1) IH_AT_COMPUTER "press DecorationMenuBtn\n", "press FloorTextureBtn1\n",
     Rule::Spend, 300},
    {"PictureFrame", IH_CONTINUE(1) IH_AT_COMPUTER "press DecorationMenuBtn\n", "press FrameBtn0\n",
     Rule::Spend, 120},
    {"BillboardRent",
     "set GymName text \"Iron Palace\"\nset Logo int 2\n" IH_CONTINUE(2) IH_AT_COMPUTER
     "press AdvertiseButton\nuntil hidden BillboardFlightCamera 2\n",
     "press BillboardRentBtn\n", Rule::Spend, 200},
    {"Equipment", IH_CONTINUE(1) IH_AT_COMPUTER "press StoreMenuBtn\npress StoreEntry0\n",
     "press BuyConfirmBtn\n", Rule::Spend, 450},
    {"Mats", IH_CONTINUE(1) IH_AT_COMPUTER "press StoreMenuBtn\npress MatsTab\npress StoreEntry2\n",
     "press BuyConfirmBtn\n", Rule::Spend, 80},
    {"ProteinBox",
     "set UnlockProtenShop int 1\n" IH_CONTINUE(
         2) "wait 1.2\ngoto ShopComputer\nframes 3\npress Computerbtn\n",
     "press ProteinEntry0\n", Rule::Spend, 240},
    {"ProteinSale",
     "set UnlockProtenShop int 1\nset Quantity0 int 2\nset Quantity1 int 2\nset Quantity2 int 2\nset "
     "Quantity3 int 2\n" IH_CONTINUE(
         2) "wait 1.2\ngoto ShopComputer\nuntil shown ProtenCustomerButton 40\npress ProtenCustomerButton\n",
     "press TakeItBtn\n", Rule::Earn, 35},
    {"Gate", "press NewGameBtn\nframes 1\ngoto gate\nframes 3\n", "press BuyBtn\n", Rule::Spend, 3000},
    {"ProteinShop",
     "set FirstInstal int 1\nset Level int 2\nscene MainMenu\npress ContinueBtn\nframes 1\ngoto Shop\nframes "
     "3\n",
     "press BuyBtn\n", Rule::Spend, 2000},
    {"RewardedVideo", "scene MainMenu\npress NewGameBtn\nframes 1\n", "press RewadedAdBtn\nads finish\n",
     Rule::Earn, 100},
};

#undef IH_CONTINUE
#undef IH_AT_COMPUTER

enum class End { Top, Bottom };

struct PathCase {
  const CashPath* path;
  End end;
};

// Where the cash starts and what it must be after the path.
struct Expected {
  int start;
  int after;
  bool refused;
};

Expected At(const CashPath& path, End end) {
  if (end == End::Top) {
    // Ten short of the top: every earning of the game passes it.
    if (path.rule == Rule::Earn) return {INT_MAX - 10, INT_MAX, false};
    return {INT_MAX, INT_MAX - path.amount, false};
  }
  if (path.rule == Rule::Earn) return {INT_MIN, INT_MIN + path.amount, false};
  if (path.rule == Rule::Spend) return {INT_MIN, INT_MIN, true};
  return {INT_MIN + 10, INT_MIN, false};
}

class CashAtTheEnds : public ::testing::TestWithParam<PathCase> {};

TEST_P(CashAtTheEnds, StopsAtTheEndOfTheRangeOrRefuses) {
  const CashPath& path = *GetParam().path;
  const Expected expected = At(path, GetParam().end);
  SessionOptions options;
  options.assetsDir = IH_ASSETS_DIR;
  std::string error;
  std::unique_ptr<GameSession> session =
      GameSession::Create(std::make_unique<MemorySettingsStore>(), std::move(options), error);
  ASSERT_TRUE(session && session->Start(kFrameTime, error)) << error;
  std::ostringstream out;
  ScriptRunner runner(*session, out, kFrameTime);
  const std::string text = std::string(path.prepare) + "cash " + std::to_string(expected.start) + "\n" +
                           path.act + "expect cash = " + std::to_string(expected.after) +
                           "\nexpect key cash = " + std::to_string(expected.after) + "\n" +
                           (expected.refused ? "expect shown NotCashPanel\n" : "");
  Script script;
  ScriptError parseError;
  ASSERT_TRUE(ParseScript(text, script, parseError)) << parseError.reason << "\n" << text;
  const RunResult result = runner.Run(script);
  EXPECT_EQ(result.exitCode, kExitPassed)
      << "line " << result.line << ": " << result.expectation << ": " << result.message << "\n"
      << text << out.str();
}

std::vector<PathCase> AllCases() {
  std::vector<PathCase> cases;
  for (const CashPath& path : kPaths)
    for (End end : {End::Top, End::Bottom}) cases.push_back({&path, end});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPath, CashAtTheEnds, ::testing::ValuesIn(AllCases()), [](const auto& info) {
  return std::string(info.param.path->name) + (info.param.end == End::Top ? "AtTheTop" : "AtTheBottom");
});

}  // namespace
}  // namespace ih::app_test
