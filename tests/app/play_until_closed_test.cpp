// Window play runs frames until the player closes the game, or until a scene the game asked for
// cannot be built, which leaves nothing to play: then the message comes back for the player.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/run_support.h"
#include "platform/core/world.h"

namespace ih::app_test {
namespace {

struct Play {
  World world;
  int frames = 0;
  std::optional<std::string> Run(int closeAfter, int loadAt, const char* scene) {
    return PlayUntilClosed(
        [&] {
          ++frames;
          if (frames == loadAt) world.LoadScene(scene);
          world.Step(FrameInput{}, 1.0f / 60.0f);
          return frames < closeAfter;
        },
        world);
  }
};

void RegisterScenes(World& world) {
  world.RegisterScene("Good", [](World& w, std::string&) {
    w.Create("floor");
    return true;
  });
  world.RegisterScene("Broken", [](World&, std::string& error) {
    error = "assets/scenes/Broken.json: not valid JSON: unexpected end of input";
    return false;
  });
}

TEST(PlayUntilClosed, StopsAtTheFrameWhoseSceneCannotBeBuiltAndSaysWhy) {
  Play play;
  RegisterScenes(play.world);
  const std::optional<std::string> broken = play.Run(100, 3, "Broken");
  ASSERT_TRUE(broken);
  EXPECT_EQ(*broken,
            "scene \"Broken\" cannot be loaded: assets/scenes/Broken.json: not valid JSON: unexpected end of "
            "input");
  EXPECT_EQ(play.frames, 3);
}

TEST(PlayUntilClosed, RunsUntilThePlayerClosesTheGameWhenEveryLoadSucceeds) {
  Play play;
  RegisterScenes(play.world);
  EXPECT_FALSE(play.Run(20, 3, "Good"));
  EXPECT_EQ(play.frames, 20);
}

}  // namespace
}  // namespace ih::app_test
