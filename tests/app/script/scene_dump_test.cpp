#include "app/script/scene_dump.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace ih {
namespace {

namespace fs = std::filesystem;

// The scenes as the data built them when these files were last written. A change to the scene
// files that should not change the scene (moving objects into templates, say) must leave the
// dumps as they are; a change that should, rewrites them with scripts/update-scene-dumps.sh.
fs::path GoldenDump(std::string_view scene) {
  return fs::path(IH_ASSETS_DIR).parent_path() / "tests" / "golden" / (std::string(scene) + ".dump");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SceneDump : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneDump, TheShippedSceneLoadsAsItsGoldenDumpSays) {
  std::ostringstream now;
  std::string error;
  ASSERT_TRUE(DumpSceneFromData(GetParam(), IH_ASSETS_DIR, now, error)) << error;
  std::ifstream file(GoldenDump(GetParam()));
  ASSERT_TRUE(file) << GoldenDump(GetParam()) << " is missing; run scripts/update-scene-dumps.sh";
  std::stringstream golden;
  golden << file.rdbuf();
  const std::vector<std::string> expected = Lines(golden.str()), got = Lines(now.str());
  for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(end of dump)";
    const std::string have = i < got.size() ? got[i] : "(end of dump)";
    ASSERT_EQ(want, have) << GoldenDump(GetParam()) << " line " << i + 1
                          << " differs; if the change is meant, run scripts/update-scene-dumps.sh";
  }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, SceneDump, ::testing::Values("MainMenu", "GamePlay"));

TEST(SceneDump, AnUnknownSceneIsAnError) {
  std::ostringstream out;
  std::string error;
  EXPECT_FALSE(DumpSceneFromData("Nowhere", IH_ASSETS_DIR, out, error));
  EXPECT_NE(error.find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace ih
