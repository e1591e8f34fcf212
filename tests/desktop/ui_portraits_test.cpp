#include "desktop/ui/ui_portraits.h"

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/ui/ui_paint.h"

namespace ih::desktop {
namespace {

// ImGui's context without a backend: draw lists are filled and read, never shown.
class PortraitTest : public ::testing::Test {
 protected:
  PortraitTest() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(640, 360);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::NewFrame();
  }
  ~PortraitTest() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  // The colours a portrait's shapes use.
  std::set<ImU32> Colours(const std::string& sprite, bool& drawn) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list._ResetForNewFrame();
    Image image;
    image.sprite = sprite;
    drawn = DrawPortrait(list, image, ScreenRect{{10, 10}, {120, 120}});
    std::set<ImU32> colours;
    for (const ImDrawVert& vertex : list.VtxBuffer) colours.insert(vertex.col);
    return colours;
  }

  ImGuiContext* context_ = nullptr;
};

TEST_F(PortraitTest, EveryCharacterHasAPortraitOfItsOwn) {
  std::set<std::set<ImU32>> looks;
  for (int i = 0; i < PortraitCount(); ++i) {
    bool drawn = false;
    const std::set<ImU32> colours = Colours("portrait" + std::to_string(i), drawn);
    EXPECT_TRUE(drawn) << i;
    EXPECT_GE(colours.size(), 4u) << "backdrop, shirt, skin, hair and more: portrait" << i;
    looks.insert(colours);
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(PortraitCount())) << "no two portraits look alike";
  EXPECT_EQ(PortraitCount(), 6);
}

TEST_F(PortraitTest, TheShirtIsTheColourTheFigureWearsInTheGym) {
  bool drawn = false;
  // Ana's figure wears "customer0": red.
  const std::set<ImU32> colours = Colours("portrait0", drawn);
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(colours.contains(paint::Rgba(glm::vec3(0.86f, 0.2f, 0.18f))));
}

TEST_F(PortraitTest, OtherSpritesAreLeftToTheOtherLooks) {
  for (const char* sprite : {"panel", "portrait", "portrait6", "portrait-1", "portrait01x", ""}) {
    bool drawn = true;
    const std::set<ImU32> colours = Colours(sprite, drawn);
    EXPECT_FALSE(drawn) << sprite;
    EXPECT_TRUE(colours.empty()) << sprite;
  }
}

}  // namespace
}  // namespace ih::desktop
