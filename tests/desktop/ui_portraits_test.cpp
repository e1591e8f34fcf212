/*
 * Draws portraits into ImGui draw lists without putting them on a screen and judges them by what
 * lands there: the set of colours for whole sprites, the number of vertices for hair styles and
 * the beard. The fixture's frame_ member lives as long as the test, so the ImGui calls in the
 * bodies have a context to work in.
 */
#include "desktop/ui/ui_portraits.h"

#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/imgui_null_frame.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_sprites.h"
#include "platform/assets/generated_art.h"

namespace ih::desktop {
namespace {

class PortraitTest : public ::testing::Test {
 protected:
  std::set<ImU32> Colours(const ScreenSprite& sprite) { return ColoursDrawn(sprite); }

  ImGuiNullFrame frame_;
};

PortraitFace Face(glm::vec3 shirt, std::string style, bool beard = false) {
  return PortraitFace{glm::vec3(0.9f, 0.7f, 0.6f), glm::vec3(0.2f, 0.1f, 0.05f), shirt, std::move(style),
                      beard};
}

TEST_F(PortraitTest, APortraitWearsItsDeclaredFace) {
  const PortraitFace face = Face(glm::vec3(0.86f, 0.2f, 0.18f), "long");
  const glm::vec3 backdrop(0.98f, 0.86f, 0.8f);
  const std::set<ImU32> colours = Colours(ScreenSprite{"portrait", backdrop, &face, {}});
  // The four colours differ from one another, so finding each of them shows that its own part was
  // drawn.
  for (glm::vec3 part : {backdrop, face.skin, face.hair, face.shirt})
    EXPECT_TRUE(colours.contains(paint::Rgba(part))) << part.x << " " << part.y << " " << part.z;
}

TEST_F(PortraitTest, EveryHairStyleAndTheBeardDrawSomethingOfTheirOwn) {
  std::set<std::set<ImU32>> looks;
  std::set<std::size_t> sizes;
  const glm::vec3 shirt(0.2f, 0.4f, 0.9f);
  for (std::string_view style : art::PortraitHairStyles()) {
    const PortraitFace face = Face(shirt, std::string(style));
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    // Emptying the list makes the vertex count belong to this style alone. Without it the count
    // would grow from style to style and differ even for equal shapes.
    list._ResetForNewFrame();
    DrawPortrait(list, face, glm::vec3(1.0f), glm::vec3(1.0f), ScreenRect{{10, 10}, {120, 120}});
    sizes.insert(static_cast<std::size_t>(list.VtxBuffer.Size));
  }
  // The set drops equal counts, so two styles with the same number of vertices leave it smaller
  // than the list of styles.
  EXPECT_EQ(sizes.size(), art::PortraitHairStyles().size()) << "no two hair styles draw the same shapes";
  const PortraitFace shaven = Face(shirt, "short");
  const PortraitFace bearded = Face(shirt, "short", true);
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list._ResetForNewFrame();
  DrawPortrait(list, shaven, glm::vec3(1.0f), glm::vec3(1.0f), ScreenRect{{10, 10}, {120, 120}});
  const int plain = list.VtxBuffer.Size;
  list._ResetForNewFrame();
  // Style, shirt and rectangle are the same as for the shaven face, so extra vertices can come
  // from the beard alone.
  DrawPortrait(list, bearded, glm::vec3(1.0f), glm::vec3(1.0f), ScreenRect{{10, 10}, {120, 120}});
  EXPECT_GT(list.VtxBuffer.Size, plain);
}

TEST_F(PortraitTest, APortraitWithoutADeclaredFaceStillDrawsOne) {
  // Fixture scenes have no declarations: a sprite named after the look gets a default face.
  EXPECT_GE(Colours(ScreenSprite{"portrait", glm::vec3(1.0f), nullptr, {}}).size(), 4u);
}

}  // namespace
}  // namespace ih::desktop
