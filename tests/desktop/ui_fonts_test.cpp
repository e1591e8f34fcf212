// The UI's typefaces when the font files are missing or damaged: the game still draws its text,
// in ImGui's small built-in font, and says which file could not be used and why. A damaged font
// given to ImGui would crash or abort the game while the atlas is built.

#include "desktop/ui/ui_fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "desktop/ui/font_file_check.h"

namespace ih::desktop {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class FontFolder {
 public:
  FontFolder() {
    std::string pattern = (fs::temp_directory_path() / "ih-fonts-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~FontFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;

  // The shipped face cut to its first `bytes` bytes, or the given text.
  std::string Cut(const std::string& shipped, std::size_t bytes) const {
    std::ifstream in(shipped, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Write("cut.ttf", whole.substr(0, bytes));
  }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
    return (path_ / name).string();
  }

 private:
  fs::path path_;
};

bool ShippedFontsThere() {
  const FontFiles shipped;
  return FontFileProblem(shipped.bold).empty() && FontFileProblem(shipped.regular).empty();
}

TEST(UiFonts, WithoutUsableFilesTheBuiltInFontStandsInAndTheFileIsNamedWithWhy) {
  if (!ShippedFontsThere()) GTEST_SKIP() << "the shipped fonts are not installed";
  const FontFiles shipped;
  const FontFolder folder;
  struct Case {
    const char* what;
    FontFiles files;
    std::string says;  // about the bold face; the regular one is the shipped one unless both go
  };
  const Case cases[] = {
      {"both missing", {"/nowhere/Bold.ttf", "/nowhere/Regular.ttf"}, "/nowhere/Bold.ttf (it is missing)"},
      {"the bold face missing", {"/nowhere/Bold.ttf", shipped.regular}, "/nowhere/Bold.ttf (it is missing)"},
      {"a folder where the face should be",
       {fs::temp_directory_path().string(), shipped.regular},
       "(it is not a file)"},
      {"the bold face cut short", {folder.Cut(shipped.bold, 20000), shipped.regular}, "(it is cut short)"},
      {"the bold face cut inside its table list",
       {folder.Cut(shipped.bold, 40), shipped.regular},
       "(it is cut short)"},
      {"a text file named like a font",
       {folder.Write("notes.ttf", "not a font at all"), shipped.regular},
       "(it is not a TrueType font)"},
      {"an empty file", {folder.Write("empty.ttf", ""), shipped.regular}, "(it is not a TrueType font)"},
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
    EXPECT_THAT(fonts.Missing(), HasSubstr(c.says));
    EXPECT_EQ(fonts.Missing().find(c.files.regular) != std::string::npos, c.files.regular != shipped.regular)
        << fonts.Missing();
  }
}

TEST(UiFonts, TheShippedFilesLoadWithoutANote) {
  if (!ShippedFontsThere()) GTEST_SKIP() << "the shipped fonts are not installed";
  ImFontAtlas atlas;
  UiFonts fonts;
  fonts.Load(atlas);
  EXPECT_EQ(fonts.Missing(), "");
  EXPECT_GE(atlas.Fonts.Size, 5);
  EXPECT_TRUE(atlas.Build());
}

struct LettersCase {
  const char* what;
  const char* text;
  bool wanted;             // brings letters the atlas lacks
  const char* undrawable;  // what the naming field says cannot be drawn, as UTF-8
};

// Letters past Latin come into the atlas when a text first shows them; letters the faces lack,
// and those of a script written right to left, are the ones the naming field warns of.
TEST(UiFonts, ALetterOfAnotherAlphabetIsLoadedWhenShownAndOneThatCannotBeDrawnIsTold) {
  if (!ShippedFontsThere()) GTEST_SKIP() << "the shipped fonts are not installed";
  const LettersCase cases[] = {
      {"Latin, loaded from the start", "Academia Força Total", false, ""},
      {"Greek", "Γυμναστήριο", true, ""},
      {"Greek again: nothing new", "Γυμναστήριο", false, ""},
      {"Cyrillic", "Спортзал", true, ""},
      {"Armenian and Georgian", "Մարզասրահ სპორტი", true, ""},
      {"Vietnamese", "Phòng tập thể dục", true, ""},
      {"Hebrew, written right to left", "שלום", false, "שלום"},
      {"Chinese, which the faces lack", "健身 Gym", false, "健身"},
  };
  ImFontAtlas atlas;
  UiFonts fonts;
  fonts.Load(atlas);
  ASSERT_TRUE(atlas.Build());
  for (const LettersCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = c.text;
    fonts.Want(c.text);
    EXPECT_EQ(fonts.Stale(), c.wanted);
    if (fonts.Stale()) {
      fonts.Reload(atlas);
      ASSERT_TRUE(atlas.Build());
      EXPECT_FALSE(fonts.Stale());
    }
    for (char32_t letter : Characters(c.text)) {
      const bool drawn = fonts.Pick(FontWeight::Bold, 48.0f)->FindGlyphNoFallback(ImWchar(letter)) != nullptr;
      EXPECT_EQ(drawn, fonts.Undrawable(std::string(c.text)).find(letter) == std::u32string::npos)
          << "U+" << std::hex << std::uint32_t(letter);
    }
    EXPECT_EQ(fonts.Undrawable(c.text), Characters(c.undrawable));
  }
}

}  // namespace
}  // namespace ih::desktop
