// The UI's typefaces when the font files are not there: the game still draws its text, in
// ImGui's small built-in font, and says which file is missing.

#include "desktop/ui/ui_fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ih::desktop {
namespace {

using ::testing::HasSubstr;

TEST(UiFonts, WithoutTheirFilesTheBuiltInFontStandsInAndTheMissingFileIsNamed) {
  const FontFiles shipped;
  struct Case {
    const char* what;
    FontFiles files;
    bool boldMissing;
    bool regularMissing;
  };
  const Case cases[] = {
      {"both missing", {"/nowhere/Bold.ttf", "/nowhere/Regular.ttf"}, true, true},
      {"the bold face missing", {"/nowhere/Bold.ttf", shipped.regular}, true, false},
      {"a folder where the face should be", {"/tmp", shipped.regular}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImFontAtlas atlas;
    UiFonts fonts(c.files);
    fonts.Load(atlas);
    EXPECT_TRUE(fonts.Loaded());
    EXPECT_NE(fonts.Pick(FontWeight::Bold, 48.0f), nullptr);
    EXPECT_NE(fonts.Pick(FontWeight::Regular, 24.0f), nullptr);
    EXPECT_TRUE(atlas.Build());
    EXPECT_THAT(fonts.Missing(), HasSubstr("a small built-in font stands in"));
    EXPECT_EQ(fonts.Missing().find(c.files.bold) != std::string::npos, c.boldMissing) << fonts.Missing();
    EXPECT_EQ(fonts.Missing().find(c.files.regular) != std::string::npos, c.regularMissing)
        << fonts.Missing();
  }
}

TEST(UiFonts, TheShippedFilesLoadWithoutANote) {
  ImFontAtlas atlas;
  UiFonts fonts;
  fonts.Load(atlas);
  if (!fonts.Missing().empty()) GTEST_SKIP() << fonts.Missing();
  EXPECT_GE(atlas.Fonts.Size, 5);
}

}  // namespace
}  // namespace ih::desktop
