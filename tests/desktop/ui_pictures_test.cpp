// The products' pictures the UI draws itself, in the sprite's colour, where every other picture
// is a plain plate.
#include "desktop/ui/ui_pictures.h"

#include <set>
#include <string_view>

#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/imgui_null_frame.h"
#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_sprites.h"
#include "platform/ui/image.h"

namespace ih::desktop {
namespace {

// GoogleTest makes a new fixture for each test, so each one starts with its own ImGui frame. The
// draw lists below take ImGui's shared data, which exists only while a context does, so Extent too
// may be called only from tests on this fixture.
class PictureIconTest : public ::testing::Test {
 protected:
  // The colours an image of the picture is drawn in.
  std::set<ImU32> Colours(std::string_view picture, glm::vec3 colour) {
    // The result is a set, so its size counts distinct colours, however many shapes share one.
    return ColoursDrawn(ScreenSprite{{}, colour, nullptr, picture});
  }

  ImGuiNullFrame frame_;
};

TEST_F(PictureIconTest, EachProductIsDrawnInItsColourWithALabelAndADarkerPart) {
  const glm::vec3 blue(0.2f, 0.4f, 0.9f);
  for (std::string_view picture : {"tub", "jar", "snack_bar", "bottle"}) {
    const std::set<ImU32> colours = Colours(picture, blue);
    EXPECT_TRUE(colours.count(paint::Rgba(blue))) << picture;
    EXPECT_GE(colours.size(), 3u) << picture << ": the body, its label and its lid or ends";
  }
}

// The size of what the picture covers, from its vertices.
glm::vec2 Extent(std::string_view picture) {
  ImDrawList list(ImGui::GetDrawListSharedData());
  // Gives the list its first draw command, which ImGui expects to find when shapes are added.
  list._ResetForNewFrame();
  // A picture that is not drawn measures zero both ways, which fails the strict comparisons made
  // on it.
  if (!DrawPictureIcon(list, picture, glm::vec3(1.0f), ScreenRect{{0, 0}, {100, 100}}))
    return glm::vec2(0.0f);
  // The bounds start inside out, far beyond the 100-pixel box, so the first vertex replaces both.
  glm::vec2 low(1e9f), high(-1e9f);
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    low = glm::min(low, paint::FromIm(vertex.pos));
    high = glm::max(high, paint::FromIm(vertex.pos));
  }
  return high - low;
}

TEST_F(PictureIconTest, EachProductHasItsOwnShape) {
  const glm::vec2 tub = Extent("tub"), jar = Extent("jar"), bar = Extent("snack_bar"),
                  bottle = Extent("bottle");
  EXPECT_GT(tub.y, tub.x) << "a tall tub";
  EXPECT_GT(jar.x, tub.x) << "a wider jar";
  EXPECT_GT(bar.x, 2.0f * bar.y) << "a flat bar lying across";
  EXPECT_GT(bottle.y, 2.0f * bottle.x) << "a slim bottle";
}

TEST_F(PictureIconTest, OtherPicturesAreLeftToThePlate) {
  ImDrawList list(ImGui::GetDrawListSharedData());
  list._ResetForNewFrame();
  EXPECT_FALSE(DrawPictureIcon(list, "dumbbell", glm::vec3(1.0f), ScreenRect{{0, 0}, {100, 100}}));
  EXPECT_FALSE(DrawPictureIcon(list, "", glm::vec3(1.0f), ScreenRect{{0, 0}, {100, 100}}));
  // Refusing must also leave the list untouched, or scraps of a picture would show along with the
  // plate.
  EXPECT_EQ(list.VtxBuffer.Size, 0);
}

}  // namespace
}  // namespace ih::desktop
