#include "desktop/gl_window.h"

#include <gtest/gtest.h>

#include "desktop/offscreen_gl.h"

namespace ih::desktop {
namespace {

TEST(GlWindow, AWindowToPlayInNeedsADisplay) {
  if (const auto missing = OffscreenGlMissing()) GTEST_SKIP() << *missing;
  // SDL draws off screen here, as it does by itself on a machine without a display.
  WindowOptions play;
  play.offscreen = false;
  std::string error;
  EXPECT_FALSE(GlWindow::Create(play, error));
  EXPECT_NE(error.find("no display to open a window on"), std::string::npos) << error;

  WindowOptions offscreen;
  offscreen.offscreen = true;
  offscreen.width = 320;
  offscreen.height = 200;
  const std::unique_ptr<GlWindow> window = GlWindow::Create(offscreen, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(320, 200));
  EXPECT_GE(window->Density(), 1.0f);
}

}  // namespace
}  // namespace ih::desktop
