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

CampaignStep Step(std::string name, std::function<bool(const SettingsStore&)> done,
                  const std::string& lines) {
  CampaignStep step{std::move(name), std::move(done), {}};
  ScriptError error;
  if (!ParseScript(lines, step.script, error)) {
    std::cerr << "ih_kill_campaign: the step \"" << step.name << "\" does not parse: line " << error.line
              << ": " << error.reason << std::endl;
    std::exit(2);
  }
  return step;
}

// The game's own objects and buttons, as the scenario tests/scenarios/first_hour.ihs plays them.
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
  plan.push_back(Step("carry the bag out", {},
                      "expect shown TrashBag\n"
                      "goto TrashBag\nframes 3\npress DustbinDeactiveBtn\nframes 1\npress PickUpBtn\n"
                      "goto TrushBin\nframes 3\npress TrushBinBtn\nframes 1\n"));
  for (int window = 0; window < 4; ++window) {
    const std::string n = std::to_string(window);
    plan.push_back(Step("clean window " + n, KeyIs("windowIndex" + n, 1),
                        "goto WindowSpot" + n + "\nframes 3\npress WindowBtn\nwait 2.1\n"));
  }
  plan.push_back(Step("open the computer", KeyIs("computerscreen", 1),
                      "goto OfficeComputer\nframes 3\npress Computerbtn\nexpect key computerscreen = 1\n"));
  // Selling and repairing go here, once customers come to the gym.
  return plan;
}

}  // namespace

const std::vector<CampaignStep>& CampaignPlan() {
  static const std::vector<CampaignStep> plan = MakePlan();
  return plan;
}

}  // namespace ih::campaign
