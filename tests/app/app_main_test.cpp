#include "app/app_main.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/exit_codes.h"
#include "app/temp_dir.h"

namespace ih::app_test {
namespace {

struct AppRun {
  int code = -1;
  std::string out;
  std::string err;
};

AppRun RunIronhall(std::vector<std::string> args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  AppRun run;
  run.code = RunApp(views, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(RunApp, HelpAndVersionExitZero) {
  AppRun run = RunIronhall({"--help"});
  EXPECT_EQ(run.code, kExitPassed);
  EXPECT_NE(run.out.find("usage:"), std::string::npos);
  run = RunIronhall({"--version"});
  EXPECT_EQ(run.code, kExitPassed);
  EXPECT_EQ(run.out, std::string("ironhall ") + IH_VERSION + "\n");
}

TEST(RunApp, BadArgumentsPrintTheReasonAndUsageAndExitTwo) {
  const AppRun run = RunIronhall({"--headless", "--script"});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("ironhall: --script needs a value"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
}

TEST(RunApp, ABadScriptStopsBeforeTheStoreIsTouched) {
  TempDir temp;
  const auto script = temp.Path() / "bad.ihs";
  Write(script, "scene MainMenu\nfrobnicate\n");
  const auto data = temp.Path() / "data";
  const AppRun run = RunIronhall({"--headless", "--script", script.string(), "--data-dir", data.string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find(script.string() + ":2: unknown command \"frobnicate\""), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(RunApp, AMissingScriptExitsTwo) {
  TempDir temp;
  const auto script = temp.Path() / "missing.ihs";
  const AppRun run =
      RunIronhall({"--headless", "--script", script.string(), "--data-dir", temp.Path().string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("cannot read " + script.string()), std::string::npos) << run.err;
}

TEST(RunApp, AStoreThatCannotOpenExitsTwoAndKeepsTheFile) {
  TempDir temp;
  const auto script = temp.Path() / "ok.ihs";
  Write(script, "frames 1\n");
  const auto data = temp.Path() / "data";
  std::filesystem::create_directories(data);
  const std::string notAStore = "these are somebody's notes, not a settings store\n";
  Write(data / "settings.db", notAStore);
  const AppRun run = RunIronhall({"--headless", "--script", script.string(), "--data-dir", data.string()});
  EXPECT_EQ(run.code, kExitUnreadable);
  EXPECT_NE(run.err.find("settings.db"), std::string::npos) << run.err;
  // Whether kept in place or set aside, the bytes are still somewhere in the directory.
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    kept = kept || bytes.str() == notAStore;
  }
  EXPECT_TRUE(kept);
}

TEST(RunApp, TheDemoScriptPlaysThrough) {
  TempDir temp;
  const AppRun run = RunIronhall({"--headless", "--script", DemoScriptPath().string(), "--data-dir",
                                  temp.Path().string(), "--seed", "1"});
  EXPECT_EQ(run.code, kExitPassed) << run.err << run.out;
  EXPECT_NE(run.out.find("script passed:"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ih::app_test
