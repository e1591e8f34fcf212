// A UI frame seen tile by tile: scissors worked out as the GL backend works them out, the tiles
// that differ between two frames, and the covered tiles merged into few rectangles.
#include "desktop/ui/ui_tiles.h"

#include <gtest/gtest.h>

#include "desktop/imgui_null_frame.h"

namespace ih::desktop {
namespace {

constexpr glm::ivec2 kSize{200, 100};

// Draw data of one list, laid out for a 200x100 window.
class OneList {
 public:
  OneList() : list_(ImGui::GetDrawListSharedData()) {
    list_._ResetForNewFrame();
    list_.PushClipRect({0, 0}, {200, 100});
    list_.PushTextureID(ImGui::GetIO().Fonts->TexID);
  }
  ImDrawList& List() { return list_; }
  ImDrawData& Data() {
    pointer_ = &list_;
    data_.Valid = true;
    data_.CmdLists = &pointer_;
    data_.CmdListsCount = 1;
    data_.TotalVtxCount = list_.VtxBuffer.Size;
    data_.TotalIdxCount = list_.IdxBuffer.Size;
    data_.DisplayPos = {0, 0};
    data_.DisplaySize = {float(kSize.x), float(kSize.y)};
    data_.FramebufferScale = {1, 1};
    return data_;
  }

 private:
  ImDrawList list_;
  ImDrawList* pointer_ = nullptr;
  ImDrawData data_;
};

TEST(UiTiles, ScissorsAreTheBackendsAndAClipGivesBackExactlyItsScissor) {
  ImGuiNullFrame frame;
  OneList one;
  const ImDrawData& data = one.Data();
  struct Case {
    ImVec4 clip;
    PixelRect scissor;
  };
  const Case cases[] = {
      {{0, 0, 200, 100}, {0, 0, 200, 100}},
      {{10.5f, 20.25f, 64.75f, 50.5f}, {10, 21, 54, 30}},  // truncated, the rows from the bottom
      {{-8, -8, 40, 40}, {0, 0, 40, 40}},                  // off the window: cut to it
      {{150, 90, 260, 130}, {150, 90, 50, 10}},
      {{40, 40, 40, 80}, {}},  // no width
  };
  for (const Case& c : cases) {
    const PixelRect scissor = ScissorOf(c.clip, data, kSize);
    EXPECT_EQ(scissor, c.scissor) << c.clip.x << "," << c.clip.y << " " << c.clip.z << "," << c.clip.w;
    if (!scissor.Empty()) {
      EXPECT_EQ(ScissorOf(ClipOf(scissor, data), data, kSize), scissor);
    }
  }
}

TEST(UiTiles, OnlyTheTilesOfWhatMovedDifferAndTheCoveredOnesMergeIntoRectangles) {
  ImGuiNullFrame frame;
  OneList before;
  before.List().AddRectFilled({0, 0}, {200, 20}, IM_COL32(255, 0, 0, 255));   // a bar along the top
  before.List().AddRectFilled({10, 70}, {20, 80}, IM_COL32(0, 0, 255, 255));  // a dot
  before.List().AddRectFilled({150, 60}, {160, 70}, IM_COL32(0, 0, 0, 0));    // invisible
  OneList after;
  after.List().AddRectFilled({0, 0}, {200, 20}, IM_COL32(255, 0, 0, 255));
  after.List().AddRectFilled({100, 70}, {110, 80}, IM_COL32(0, 0, 255, 255));  // the dot moved
  const UiTiles a = UiTiles::Of(before.Data(), kSize);
  const UiTiles b = UiTiles::Of(after.Data(), kSize);

  // The bar's one row of tiles, the width of the window; the dot's tile (its box and the
  // pixel round it reach into the tile row below).
  EXPECT_EQ(a.Covered(), (std::vector<PixelRect>{{0, 0, 200, 32}, {0, 64, 32, 32}}));
  EXPECT_EQ(a.CoveredArea(), 200 * 32 + 32 * 32);
  EXPECT_EQ(b.Differing(a), (std::vector<PixelRect>{{0, 64, 32, 32}, {96, 64, 32, 32}}));
  EXPECT_TRUE(a.Differing(a).empty());
  EXPECT_TRUE(UiTiles::Of(OneList().Data(), kSize).Empty());
}

}  // namespace
}  // namespace ih::desktop
