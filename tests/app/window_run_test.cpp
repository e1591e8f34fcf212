// The screenshot forms of the command line, run whole and off screen.
#include "app/window_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_main.h"
#include "app/exit_codes.h"
#include "app/temp_dir.h"
#include "desktop/offscreen_gl.h"

namespace ih::app_test {
namespace {

struct PngSize {
  bool isPng = false;
  int width = 0;
  int height = 0;
};

// The signature and the header chunk's size fields, which is all a check needs.
PngSize ReadPngSize(const std::filesystem::path& file) {
  // If the file can't be opened or holds fewer than 24 bytes, the stream ends up failed and isPng
  // comes out false. The zeroed buffer keeps the size fields defined even then.
  std::ifstream in(file, std::ios::binary);
  unsigned char bytes[24] = {};
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  PngSize size;
  size.isPng = in && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
  // PNG stores its sizes as big-endian 32-bit words. The bytes 00 00 01 40 give 1 << 8 | 0x40,
  // which is 320.
  auto word = [&](int at) {
    return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  size.width = word(16);
  size.height = word(20);
  return size;
}

// Runs the app inside the test process. `err` is overwritten on each call with the error text
// followed by the normal output, so a failure message shows both.
int RunIronhall(std::vector<std::string> args, std::string& err) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream errors;
  const int code = RunApp(views, out, errors);
  err = errors.str() + out.str();
  return code;
}

TEST(WindowRun, WritesTheScreenshotAfterItsFramesOrAtTheScriptsEnd) {
  if (const auto missing = desktop::OffscreenGlMissing()) GTEST_SKIP() << *missing;
  TempDir temp;
  std::string err;
  // The "shots" folder doesn't exist in the fresh directory, so the run has to create it before it
  // can write the picture.
  const auto menu = temp.Path() / "shots" / "menu.png";
  ASSERT_EQ(RunIronhall({"--screenshot", menu.string(), "--frames", "2", "--width", "320", "--height", "180",
                         "--offscreen"},
                        err),
            kExitPassed)
      << err;
  PngSize size = ReadPngSize(menu);
  EXPECT_TRUE(size.isPng);
  EXPECT_EQ(size.width, 320);
  EXPECT_EQ(size.height, 180);

  // A script whose expectation fails still leaves its picture, and exits as headless would.
  const auto script = temp.Path() / "wrong.ihs";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the app opens it.
  std::ofstream(script) << "expect scene GamePlay\n";
  const auto wrong = temp.Path() / "wrong.png";
  EXPECT_EQ(RunIronhall({"--screenshot", wrong.string(), "--script", script.string(), "--width", "160",
                         "--height", "90", "--offscreen"},
                        err),
            kExitFailed);
  EXPECT_NE(err.find("wrong.ihs:1: failed: expect scene GamePlay"), std::string::npos) << err;
  EXPECT_TRUE(ReadPngSize(wrong).isPng);
}

TEST(WindowRun, AScreenshotWithoutADataDirectoryLeavesNoStoreBehind) {
  if (const auto missing = desktop::OffscreenGlMissing()) GTEST_SKIP() << *missing;
  TempDir temp;
  // The player's own data directory, were the screenshot to use it.
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied because the text getenv points to may change once setenv runs. Afterwards `before` only
  // tells whether the variable was set at all.
  const std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", temp.Path().c_str(), 1);
  std::string err;
  const auto png = temp.Path() / "menu.png";
  const int code =
      RunIronhall({"--screenshot", png.string(), "--width", "160", "--height", "90", "--offscreen"}, err);
  // Put back before the first assertion, because a failed ASSERT_EQ leaves the test at once and
  // later tests would run with the temporary directory.
  if (before) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_EQ(code, kExitPassed) << err;
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "ironhall"));
}

}  // namespace
}  // namespace ih::app_test
