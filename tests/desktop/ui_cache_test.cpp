// The UI kept as a picture: what it puts over the scene is what drawing the UI straight there
// gives, after the UI held still, after parts of it changed (where something moved away the
// scene shows again), and while it changes all over (then it is drawn straight). Drawn off screen
// on the software renderer, with the UI's real GL backend.
#include "desktop/ui/ui_cache.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/gl_window.h"
#include "desktop/imgui_layer.h"
#include "desktop/offscreen_gl.h"
#include "desktop/screenshot.h"

namespace ih::desktop {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// What a frame's UI draws: bars along two edges, a few translucent layers, letters, and a card
// that can move.
struct FrameContent {
  float cardX = 20.0f;
  const char* words = "Cash 1200";
  float panelX = 0.0f;  // a panel as wide as the window, for a UI that changes all over
};

void DrawContent(const FrameContent& content) {
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list.AddRectFilled({0, 0}, {320, 16}, IM_COL32(20, 20, 20, 180));  // bars that never change
  list.AddRectFilled({0, 16}, {20, 200}, IM_COL32(20, 20, 20, 180));
  list.AddRectFilled({10, 10}, {150, 60}, IM_COL32(255, 140, 0, 200), 8.0f);
  list.AddRectFilled({14, 14}, {146, 56}, IM_COL32(0, 0, 0, 90), 6.0f);
  list.AddText({20, 24}, IM_COL32(255, 255, 255, 255), content.words);
  list.AddRectFilled({content.cardX, 120}, {content.cardX + 30, 150}, IM_COL32(40, 90, 255, 160), 4.0f);
  list.AddCircleFilled({280, 40}, 25, IM_COL32(0, 200, 80, 120));
  if (content.panelX > 0.0f)
    list.AddRectFilled({content.panelX - 300, 0}, {content.panelX, 200}, IM_COL32(90, 20, 20, 140));
}

class UiCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenVideo();
    WindowOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    window_ = GlWindow::Create(options, error);
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context off screen: " << error;
    imgui_ = std::make_unique<ImGuiLayer>(window_->Handle(), window_->Context());
    ASSERT_TRUE(cache_.Init(false, error)) << error;
  }

  void TearDown() override {
    imgui_.reset();
    window_.reset();
  }

  // A scene that is not one colour, so that a picture put in the wrong place shows.
  static void DrawScene() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_SCISSOR_TEST);
    for (int band = 0; band < 4; ++band) {
      glScissor(band * kWidth / 4, 0, kWidth / 4, kHeight);
      glClearColor(0.2f * float(band), 0.5f, 1.0f - 0.2f * float(band), 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }

  void BuildUi(const FrameContent& content) {
    imgui_->BeginFrame(UiPointer{}, 1.0f / 60.0f);
    DrawContent(content);
    imgui_->EndFrame();
  }

  // The frame through the cache; whether it came from the picture.
  ScreenPicture Kept(const FrameContent& content, bool* fromPicture = nullptr) {
    BuildUi(content);
    DrawScene();
    cache_.Draw(*imgui_->Built(), {kWidth, kHeight}, [this] { imgui_->Render(); });
    if (fromPicture) *fromPicture = cache_.LastFromPicture();
    return ReadFramebuffer(kWidth, kHeight);
  }

  ScreenPicture Straight(const FrameContent& content) {
    BuildUi(content);
    DrawScene();
    imgui_->Render();
    return ReadFramebuffer(kWidth, kHeight);
  }

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<ImGuiLayer> imgui_;
  UiCache cache_;
};

// The largest difference of any channel of any pixel.
int LargestDifference(const ScreenPicture& a, const ScreenPicture& b) {
  int largest = 0;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i)
    largest = std::max(largest, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
  return a.pixels.size() == b.pixels.size() ? largest : 255;
}

// The picture holds colours already multiplied by their coverage, rounded to 8 bits once more
// than the UI drawn straight: a step or two in a channel, never more.
constexpr int kRounding = 2;

TEST_F(UiCacheTest, TheKeptUiLooksAsTheUiDrawnStraightAsItHoldsStillAndAsPartsOfItChange) {
  struct Step {
    const char* what;
    FrameContent content;
    bool fromPicture;
  };
  const Step steps[] = {
      {"the first frame, with nothing kept yet", {}, false},
      {"the same frame again: kept and put from the picture", {}, true},
      {"held still", {}, true},
      {"the card moved: only its tiles drawn again, the scene back where it was", {200.0f}, true},
      {"the words changed", {200.0f, "Cash 1350"}, true},
      {"a wide panel came in over most of it", {200.0f, "Cash 1350", 300.0f}, false},
      {"the panel moved all over again", {200.0f, "Cash 1350", 180.0f}, false},
      {"the panel held still", {200.0f, "Cash 1350", 180.0f}, true},
      {"the panel gone again", {200.0f, "Cash 1350"}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    bool fromPicture = false;
    const ScreenPicture kept = Kept(step.content, &fromPicture);
    EXPECT_EQ(fromPicture, step.fromPicture);
    EXPECT_LE(LargestDifference(kept, Straight(step.content)), fromPicture ? kRounding : 0);
  }
}

TEST_F(UiCacheTest, AWindowPastThePicturesBudgetHasItsUiDrawnStraight) {
  UiCache small(long(kWidth) * long(kHeight) - 1);
  std::string error;
  ASSERT_TRUE(small.Init(false, error)) << error;
  for (int frame = 0; frame < 3; ++frame) {
    BuildUi({});
    DrawScene();
    small.Draw(*imgui_->Built(), {kWidth, kHeight}, [this] { imgui_->Render(); });
    EXPECT_FALSE(small.LastFromPicture());
    EXPECT_EQ(LargestDifference(ReadFramebuffer(kWidth, kHeight), Straight({})), 0);
  }
}

TEST_F(UiCacheTest, AfterTheFontsAreRebuiltNothingIsPutFromTheOldPicture) {
  Kept({});
  bool fromPicture = false;
  Kept({}, &fromPicture);
  ASSERT_TRUE(fromPicture);
  cache_.Forget();
  const ScreenPicture drawn = Kept({}, &fromPicture);
  EXPECT_FALSE(fromPicture);
  EXPECT_EQ(LargestDifference(drawn, Straight({})), 0);
}

}  // namespace
}  // namespace ih::desktop
