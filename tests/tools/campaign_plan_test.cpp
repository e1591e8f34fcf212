// The kill campaign's game must be playable: a step whose lines no longer fit the game (a panel
// left open over the next button, a button moved to another page) is passed over in silence by
// the campaign, which would then kill a game that never reaches the desk or the repair. Played
// in one life without kills, every step plays through, its checks hold, and what it saves
// says it is done.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/script_runner.h"
#include "kill_campaign/campaign_invariants.h"
#include "kill_campaign/campaign_plan.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"

namespace ih::campaign {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

TEST(CampaignPlan, PlaysThroughInOneLifeWithEveryCheckHolding) {
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  options.ads.interstitial = AdBehaviour::Empty;  // as in the campaign's lives
  std::string error;
  std::unique_ptr<GameSession> game =
      GameSession::Create(std::make_unique<MemorySettingsStore>(), options, error);
  ASSERT_TRUE(game) << error;
  ASSERT_TRUE(game->Start(kFrameTime, error)) << error;
  std::ostringstream echo;
  ScriptRunner runner(*game, echo, kFrameTime);
  Script newGame;
  ScriptError bad;
  ASSERT_TRUE(ParseScript("press NewGameBtn\nframes 1\nexpect scene GamePlay\n", newGame, bad));
  ASSERT_EQ(runner.Run(newGame).exitCode, kExitPassed) << echo.str();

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
  // Four plans sold at 100 each: the treadmill and the mat bought, from the 1000 the gate leaves.
  EXPECT_EQ(store.GetInt("cash", 0), 1000 - 450 + 4 * 100 - 80);
}

}  // namespace
}  // namespace ih::campaign
