#include "kill_campaign/campaign_plan.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace ih::campaign {
namespace {

std::function<bool(const SettingsStore&)> KeyIs(std::string key, int value) {
  return [key = std::move(key), value](const SettingsStore& store) { return store.GetInt(key, 0) == value; };
}

std::function<bool(const SettingsStore&)> TextSet(std::string key) {
  return [key = std::move(key)](const SettingsStore& store) { return !store.GetString(key).empty(); };
}

Script Parsed(const std::string& name, const std::string& lines) {
  Script script;
  ScriptError error;
  if (!ParseScript(lines, script, error)) {
    std::cerr << "ih_kill_campaign: the step \"" << name << "\" does not parse: line " << error.line << ": "
              << error.reason << std::endl;
    std::exit(2);
  }
  return script;
}

CampaignStep Step(std::string name, std::function<bool(const SettingsStore&)> done, const std::string& lines,
                  const std::string& checks = {}) {
  CampaignStep step{std::move(name), std::move(done), {}, {}};
  step.script = Parsed(step.name, lines);
  step.checks = Parsed(step.name, checks);
  return step;
}

// Store entries (assets/scenes/gameplay/store.json); the mats have a page of their own.
constexpr int kTreadmill = 0;
constexpr int kYogaMat = 2;

// Buys one unit of a store entry on the office computer and closes the store again.
std::string BuyOne(int entry) {
  // Walked away first: the computer's button comes back only when the player comes to it again.
  std::string lines = "goto TrushBin\nframes 2\ngoto OfficeComputer\nframes 3\n";
  lines += "press Computerbtn\npress StoreMenuBtn\n";
  if (entry == kYogaMat) lines += "press MatsTab\n";
  lines +=
      "press StoreEntry" + std::to_string(entry) + "\npress BuyConfirmBtn\nexpect shown BuySuccessfull\n";
  lines += "press BuySuccessCloseBtn\npress StoreCloseBtn\npress ComputerCloseBtn\n";
  return lines;
}

// Sells the plan of level 1 to the next customer at the desk, as the player does. Every 22nd
// arrival at the desk puts the ad's loading overlay over the panel for a few seconds (with no ad
// to show, as in the lives); the player waits for it to go, and so does the plan.
std::string SellAtTheDesk(int customers) {
  std::string lines;
  for (int i = 0; i < customers; ++i)
    lines +=
        "until shown MemberShipPanel 120\nuntil hidden AdloadingOBJ 10\npress PlanButton0\n"
        "expect hidden MemberShipPanel\n";
  return lines;
}

// The game's own objects and buttons, as the scenarios in tests/scenarios/ play them.
std::vector<CampaignStep> MakePlan() {
  std::vector<CampaignStep> plan;
  plan.push_back(Step("buy the gate", KeyIs("FirstInstal", 1),
                      "goto gate\nframes 3\npress BuyBtn\nexpect key FirstInstal = 1\n"));
  plan.push_back(Step("name the gym", TextSet("GymName"),
                      "expect shown buildingPanel\n"
                      "press BuildingPanelCloseBtn\n"
                      "wait 6\n"
                      "expect shown NamePanel\n"
                      "type GymNameField \"Iron Hall Downtown\"\n"
                      "press updateButton\n"
                      "press LogoButton\n"
                      "press RightButton\n"
                      "press RightButton\n"
                      "press LogoSaveBtn\n"
                      "wait 6\n"
                      "expect shown FPSPlayer\n"));
  for (int item = 0; item < 10; ++item) {
    const std::string n = std::to_string(item);
    plan.push_back(Step("throw garbage " + n, KeyIs("GarbageIndex" + n, 1),
                        "goto GarbagePlace" + n + "\nframes 3\npress TrushBtn\nwait 1.05\n"));
  }
  // The tenth item thrown into the dustbin fills a bag; the bag is counted nowhere in the store.
  // The tutorial's next step covers the screen until it is closed, so it is closed first: a life
  // that began after some items were thrown has no bag (the bin's count is not saved either),
  // and the windows must still be reachable then.
  plan.push_back(Step("carry the bag out", {},
                      "press TutorialCloseBtn\nwait 1\n"
                      "expect shown TrashBag\n"
                      "goto TrashBag\nframes 3\npress DustbinDeactiveBtn\nframes 1\npress PickUpBtn\n"
                      "goto TrushBin\nframes 3\npress TrushBinBtn\nframes 1\n"));
  for (int window = 0; window < 4; ++window) {
    const std::string n = std::to_string(window);
    plan.push_back(Step("clean window " + n, KeyIs("windowIndex" + n, 1),
                        "goto WindowSpot" + n + "\nframes 3\npress WindowBtn\nwait 2.1\n"));
  }
  // The end of the tutorial leaves its panel over the screen.
  plan.push_back(Step("close the tutorial", {}, "expect shown TutorialPanel\npress TutorialCloseBtn\n"));
  plan.push_back(Step("open the computer", KeyIs("computerscreen", 1),
                      "goto OfficeComputer\nframes 3\npress Computerbtn\nexpect key computerscreen = 1\n"
                      "press ComputerCloseBtn\n"));
  // The gym at work: a treadmill bought, its customers sold their membership at the desk until
  // its fourth workout wears it out, then repaired at the machine. Neither the sales nor the
  // wear leave a key of their own, so these steps are played in every life that reaches them;
  // a worn-out machine is new again in the next life (its health is not saved), so the repair
  // is reached only in a life that lives through the four workouts (kill_campaign.h).
  plan.push_back(Step("buy a treadmill", KeyIs("EquipmentPositionIndex00", 1), BuyOne(kTreadmill)));
  plan.push_back(
      Step("sell memberships until the treadmill wears out", {},
           SellAtTheDesk(4) + "until field TreadmillMachine ExerciseMachine.IsDamage = true 300\n"));
  plan.push_back(Step("repair the treadmill", {},
                      "expect field TreadmillMachine ExerciseMachine.IsDamage = true\n"
                      "goto TreadmillMachine\nframes 2\npress RepairButton\n"
                      "until field TreadmillMachine ExerciseMachine.IsDamage = false 10\n",
                      // The repair gives back the health the machine started with.
                      "expect field TreadmillMachine ExerciseMachine.Health = 30\n"
                      "expect hidden TreadmillMachineDamage\n"));
  plan.push_back(Step("buy a yoga mat", KeyIs("EquipmentPositionIndex20", 1), BuyOne(kYogaMat)));
  return plan;
}

}  // namespace

const std::vector<CampaignStep>& CampaignPlan() {
  static const std::vector<CampaignStep> plan = MakePlan();
  return plan;
}

}  // namespace ih::campaign
