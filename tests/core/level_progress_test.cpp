// The level bar and its celebration: the bar follows the points toward the next level, a level
// gained shows the banner and plays the sound once, and the level a game is continued at is not
// celebrated again.
#include "core/level_progress.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_manager.h"
#include "customers/gym_scene.h"
#include "platform/render/audio_source.h"
#include "support/hidden_object.h"

namespace ih::test {
namespace {

class LevelProgressTest : public ::testing::Test {
 protected:
  std::unique_ptr<GymScene> gym;
  LevelProgress* progress = nullptr;
  Image* bar = nullptr;
  LocalizedText *line = nullptr, *bannerText = nullptr;
  Object* banner = nullptr;
  AudioSource* sound = nullptr;

  void Start(int level, int points) {
    gym = std::make_unique<GymScene>(GymOptions{}, [&](World& w) {
      w.Settings()->SetInt("Level", level);
      w.Settings()->SetInt("Points", points);
      Object& hud = w.Create("HUD");
      progress = &hud.Add<LevelProgress>();
      bar = &w.Create("LevelBar", &hud).Add<Image>();
      line = &w.Create("LevelProgressText", &hud).Add<LocalizedText>();
      banner = &Hidden(w, "LevelUpBanner", &hud);
      bannerText = &w.Create("LevelUpBannerText", banner).Add<LocalizedText>();
      sound = &w.Create("LevelUpSound", banner).Add<AudioSource>();
      progress->bar = bar;
      progress->line = line;
      progress->banner = banner;
      progress->bannerText = bannerText;
      progress->sound = sound;
    });
  }
};

TEST_F(LevelProgressTest, TheBarShowsThePointsTowardTheNextLevel) {
  Start(1, 109);
  EXPECT_EQ(line->Term(), "Level progress");
  EXPECT_EQ(line->values, (std::vector<std::string>{"1", "109", "150"}));
  EXPECT_NEAR(bar->fillAmount, 109.0f / 150.0f, 1e-5f);
  // The saved level is where the game stands, not a level gained.
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_EQ(sound->PlayCount(), 0);
}

TEST_F(LevelProgressTest, ALevelGainedShowsTheBannerAndPlaysTheSoundOnce) {
  Start(1, 140);
  gym->gm->Progress(15);
  gym->Step();
  EXPECT_TRUE(banner->ActiveSelf());
  EXPECT_EQ(bannerText->Term(), "Level reached");
  EXPECT_EQ(bannerText->values, (std::vector<std::string>{"2"}));
  EXPECT_EQ(sound->PlayCount(), 1);
  EXPECT_EQ(line->values, (std::vector<std::string>{"2", "5", "150"}));
  gym->Seconds(LevelProgress::kBannerSeconds + 0.1f);
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_EQ(sound->PlayCount(), 1);
}

}  // namespace
}  // namespace ih::test
