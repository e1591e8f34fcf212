// The UI's font atlas goes to the GPU as coverage, one byte a texel, at the first frame and again
// when letters of another alphabet come in: never expanded to four bytes a texel on the way (the
// UI backend's own upload would be megabytes at once), and the font files are not kept after.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/imgui_layer.h"
#include "desktop/offscreen_gl.h"
#include "desktop/render/gl/gl_api.h"
#include "desktop/ui/ui_fonts.h"

namespace ih::desktop {
namespace {

// The largest block ImGui asked for since the last reset.
std::size_t largestImGuiBlock = 0;

void* Allocate(std::size_t size, void*) {
  largestImGuiBlock = std::max(largestImGuiBlock, size);
  return std::malloc(size);
}

void Free(void* block, void*) {
  std::free(block);
}

struct Texture {
  GLint format = 0;
  GLint width = 0;
  GLint height = 0;
};

Texture TextureOf(ImTextureID id) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<std::intptr_t>(id)));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &texture.format);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texture.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texture.height);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

class FontUploadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenVideo();
    WindowOptions options;
    options.offscreen = true;
    options.width = 320;
    options.height = 240;
    std::string error;
    window_ = GlWindow::Create(options, error);
    if (!window_) GTEST_SKIP() << *OffscreenGlMissing();
    ImGui::SetAllocatorFunctions(&Allocate, &Free);
    largestImGuiBlock = 0;
    layer_ = std::make_unique<ImGuiLayer>(window_->Handle(), window_->Context());
    fonts_.Load(Atlas());
  }

  void TearDown() override { layer_.reset(); }

  static ImFontAtlas& Atlas() { return *ImGui::GetIO().Fonts; }

  void Frame() {
    layer_->BeginFrame(UiPointer{}, 1.0f / 60.0f);
    ImGui::GetForegroundDrawList()->AddText(ImVec2(10, 10), IM_COL32_WHITE, "Iron Hall");
    layer_->EndFrame();
    layer_->Render();
  }

  // What every upload leaves: the texture holds the atlas with one channel, and neither the
  // atlas's pixels nor its font files are left in memory.
  void ExpectCoverageOnlyUploaded(const Texture& texture, int width, int height) {
    EXPECT_EQ(texture.format, GL_R8);
    EXPECT_EQ(texture.width, width);
    EXPECT_EQ(texture.height, height);
    EXPECT_LT(largestImGuiBlock, std::size_t(width) * std::size_t(height) * 4)
        << "a four-byte copy of the atlas";
    EXPECT_EQ(Atlas().TexPixelsAlpha8, nullptr);
    EXPECT_EQ(Atlas().TexPixelsRGBA32, nullptr);
    EXPECT_TRUE(Atlas().ConfigData.empty()) << "the font files are still held";
  }

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<ImGuiLayer> layer_;
  UiFonts fonts_;
};

TEST_F(FontUploadTest, TheFirstFrameUploadsTheAtlasAsCoverageOnly) {
  Frame();
  ASSERT_TRUE(Atlas().IsBuilt());
  ASSERT_GT(Atlas().TexWidth, 1);
  ExpectCoverageOnlyUploaded(TextureOf(Atlas().TexID), Atlas().TexWidth, Atlas().TexHeight);
  Frame();
  EXPECT_EQ(Atlas().TexPixelsAlpha8, nullptr) << "the next frame built the atlas again";
}

TEST_F(FontUploadTest, AReloadForAnotherAlphabetUploadsIntoTheSameTextureAsCoverage) {
  Frame();
  const ImTextureID first = Atlas().TexID;
  fonts_.Want("Γυμναστήριο");
  ASSERT_TRUE(fonts_.Stale());
  largestImGuiBlock = 0;
  layer_->ReloadFonts([&](ImFontAtlas& atlas) { fonts_.Reload(atlas); });
  Frame();
  EXPECT_EQ(Atlas().TexID, first);
  ExpectCoverageOnlyUploaded(TextureOf(Atlas().TexID), Atlas().TexWidth, Atlas().TexHeight);
  ASSERT_NE(fonts_.Pick(FontWeight::Bold, 20.0f), nullptr);
  EXPECT_NE(fonts_.Pick(FontWeight::Bold, 20.0f)->FindGlyphNoFallback(ImWchar(U'Γ')), nullptr);
}

}  // namespace
}  // namespace ih::desktop
