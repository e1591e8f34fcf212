// The kill campaign's game must be playable: a step whose lines no longer fit the game (a panel
// left open over the next button, a button moved to another page) is passed over in silence by
// the campaign, which would then kill a game that never reaches the desk or the repair. Played
// in one life without kills, every step plays through, its checks hold, and what it saves
// says it is done. Cut by a restart after a step, as a kill cuts a life, the game still gets on
// from what was saved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/script/script_runner.h"
#include "kill_campaign/campaign_invariants.h"
#include "kill_campaign/campaign_plan.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih::campaign {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

constexpr const char* kTreadmillStep = "buy a treadmill";

std::unique_ptr<GameSession> StartedGame(
    std::unique_ptr<MemorySettingsStore> saved = std::make_unique<MemorySettingsStore>()) {
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  options.ads.interstitial = AdBehaviour::Empty;  // as in the campaign's lives
  std::string error;
  std::unique_ptr<GameSession> game = GameSession::Create(std::move(saved), options, error);
  EXPECT_TRUE(game) << error;
  if (game && !game->Start(kFrameTime, error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  return game;
}

RunResult Play(ScriptRunner& runner, const std::string& lines) {
  Script script;
  ScriptError bad;
  EXPECT_TRUE(ParseScript(lines, script, bad)) << bad.reason;
  return runner.Run(script);
}

TEST(CampaignPlan, PlaysThroughInOneLifeWithEveryCheckHolding) {
  std::unique_ptr<GameSession> game = StartedGame();
  ASSERT_TRUE(game);
  std::ostringstream echo;
  ScriptRunner runner(*game, echo, kFrameTime);
  ASSERT_EQ(Play(runner, "press NewGameBtn\nframes 1\nexpect scene GamePlay\n").exitCode, kExitPassed)
      << echo.str();

  const SettingsStore& store = game->Settings();
  for (const CampaignStep& step : CampaignPlan()) {
    SCOPED_TRACE(step.name);
    if (step.done) {
      EXPECT_FALSE(step.done(store)) << "done before it was played";
    }
    const RunResult played = runner.Run(step.script);
    ASSERT_EQ(played.exitCode, kExitPassed) << played.expectation << ": " << played.message;
    const RunResult checked = runner.Run(step.checks);
    EXPECT_EQ(checked.exitCode, kExitPassed) << checked.expectation << ": " << checked.message;
    if (step.done) {
      EXPECT_TRUE(step.done(store)) << "played, but the store does not say so";
    }
    EXPECT_THAT(BrokenInvariants(store), testing::IsEmpty());
  }
  // Four plans sold at 150 each: the treadmill and the mat bought, from the 1000 the gate leaves.
  EXPECT_EQ(store.GetInt("cash", 0), 1000 - 450 + 4 * 150 - 80);
}

// A life that comes back after a kill plays on as the campaign does: every step not yet done,
// a step that fails passed over. Whichever of these steps the kill came after, the game must
// still get through the first hour to the treadmill: a step left unplayable by what a restart
// forgets must not hold the game where it is for every life after. (From the treadmill on, a
// restart leaves nothing behind: the sales and the wear are not saved, and the one-life test
// above plays them.)
TEST(CampaignPlan, GetsToTheTreadmillAfterARestartAtAnyPointOfTheFirstHour) {
  struct Cut {
    const char* after;
    const char* forgotten;  // what the restart loses that the plan must cope with
  };
  const Cut cuts[] = {
      {"buy the gate", "the naming, offered only right after the gate (and on the computer's menu)"},
      {"throw garbage 4", "the dustbin's count, so the tenth item thrown drops no bag"},
      {"throw garbage 9", "the bag, with the windows' message still open"},
      {"carry the bag out", "nothing; the message about the windows comes back"},
      {"clean window 1", "nothing; the two covers left come back"},
      {"clean window 3", "the message sending the player to the computer"},
      {"open the computer", "nothing"},
  };
  const std::vector<CampaignStep>& plan = CampaignPlan();

  // One life, its saved game copied after each step a kill is to follow.
  std::map<std::string, MemorySettingsStore> saved;
  {
    std::unique_ptr<GameSession> game = StartedGame();
    ASSERT_TRUE(game);
    std::ostringstream echo;
    ScriptRunner runner(*game, echo, kFrameTime);
    ASSERT_EQ(Play(runner, "press NewGameBtn\nframes 1\nexpect scene GamePlay\n").exitCode, kExitPassed);
    for (const CampaignStep& step : plan) {
      ASSERT_EQ(runner.Run(step.script).exitCode, kExitPassed) << step.name;
      saved.emplace(step.name, dynamic_cast<const MemorySettingsStore&>(game->Settings()));
      if (step.name == kTreadmillStep) break;
    }
  }

  for (const Cut& cut : cuts) {
    SCOPED_TRACE(std::string("restarted after \"") + cut.after + "\", which forgets " + cut.forgotten);
    ASSERT_TRUE(saved.count(cut.after));
    std::unique_ptr<GameSession> game =
        StartedGame(std::make_unique<MemorySettingsStore>(saved.at(cut.after)));
    ASSERT_TRUE(game);
    std::ostringstream echo;
    ScriptRunner runner(*game, echo, kFrameTime);
    ASSERT_EQ(Play(runner, "press ContinueBtn\nframes 1\nexpect scene GamePlay\n").exitCode, kExitPassed);
    const SettingsStore& store = game->Settings();
    for (const CampaignStep& step : plan) {
      if (!step.done || !step.done(store)) runner.Run(step.script);
      if (step.name == kTreadmillStep) break;
    }
    for (const CampaignStep& step : plan) {
      const bool namingMissed = std::string(cut.after) == "buy the gate" && step.name == "name the gym";
      if (step.done && !namingMissed) {
        EXPECT_TRUE(step.done(store)) << "never done: " << step.name;
      }
      if (step.name == kTreadmillStep) break;
    }
  }
}

}  // namespace
}  // namespace ih::campaign
