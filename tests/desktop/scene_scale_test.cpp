#include "desktop/render/frame/scene_scale.h"

#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

struct ScaleCase {
  const char* name;
  SceneDetail detail;
  glm::ivec2 window;
  glm::ivec2 scene;
};

// Automatic draws no more than a desktop's 1280x720 pixels at any window, and every pixel of a
// smaller one; the fixed steps are shares of the window whatever its size.
const ScaleCase kScaleCases[] = {
    {"AutomaticAtTheDesktopsSizeDrawsEveryPixel", SceneDetail::Automatic, {1280, 720}, {1280, 720}},
    {"AutomaticOnASmallPhoneDrawsEveryPixel", SceneDetail::Automatic, {800, 360}, {800, 360}},
    {"AutomaticOnALargePhoneDrawsADesktopsPixels", SceneDetail::Automatic, {2400, 1080}, {1431, 644}},
    {"AutomaticOnATabletDrawsADesktopsPixels", SceneDetail::Automatic, {2048, 1536}, {1109, 831}},
    {"HighDrawsEveryPixel", SceneDetail::High, {2400, 1080}, {2400, 1080}},
    {"MediumDrawsThreeQuartersEachWay", SceneDetail::Medium, {2400, 1080}, {1800, 810}},
    {"LowDrawsHalfEachWay", SceneDetail::Low, {1280, 720}, {640, 360}},
    {"ATinyWindowKeepsOnePixel", SceneDetail::Low, {1, 1}, {1, 1}},
    {"AnEmptyWindowIsNoDivisionByZero", SceneDetail::Automatic, {0, 0}, {1, 1}},
};

class SceneScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SceneScaleTest, DrawsTheSceneAtTheDetailsShareOfTheWindow) {
  const ScaleCase& c = GetParam();
  const glm::ivec2 scene = ScaledSceneSize(c.window, SceneScale(c.detail, c.window));
  EXPECT_EQ(scene.x, c.scene.x);
  EXPECT_EQ(scene.y, c.scene.y);
}

INSTANTIATE_TEST_SUITE_P(Details, SceneScaleTest, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::desktop
