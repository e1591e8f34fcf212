#include "fuzz/fuzz_seeds.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ih::fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the folders with that extension, in name order so the seeds repeat.
std::vector<SeedInput> FilesOf(const std::vector<fs::path>& folders, std::string_view extension) {
  std::vector<SeedInput> seeds;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.path().extension() == extension)
        seeds.push_back(
            {folder.filename().string() + "-" + entry.path().filename().string(), ReadAll(entry.path())});
  }
  std::sort(seeds.begin(), seeds.end(),
            [](const SeedInput& a, const SeedInput& b) { return a.name < b.name; });
  return seeds;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (std::size_t i = 0; i < words.size(); ++i)
    joined += (i ? std::string(1, '\0') : std::string()) + words[i];
  return joined;
}

std::vector<SeedInput> CommandLines() {
  const std::vector<std::vector<std::string>> lines = {
      {"--headless", "--script", "tests/scenarios/first_hour.ihs", "--data-dir", "build/scenario-data/x",
       "--seed", "1"},
      {"--headless", "--script", "s.ihs", "--frame-time", "0.05", "--ads-interstitial", "empty",
       "--ads-rewarded", "error"},
      {"--screenshot", "out.png", "--script", "docs/screenshots/gate.ihs", "--width", "640", "--height",
       "360", "--offscreen"},
      {"--screenshot", "out.png", "--frames", "10", "--data-dir", "d"},
      {"--data-dir", "d", "--seed", "4294967295"},
      {"--help"},
      {"--version"},
  };
  std::vector<SeedInput> seeds;
  for (std::size_t i = 0; i < lines.size(); ++i)
    seeds.push_back({"line" + std::to_string(i), Joined(lines[i])});
  return seeds;
}

// Nesting far past what the loaders take, which once overflowed the stack of every reader that
// went down a level per call: a scene's children, and a bare array.
std::vector<SeedInput> DeepScenes() {
  std::string children = R"({"objects": [)";
  constexpr int kLevels = 10000;
  for (int i = 0; i < kLevels; ++i) children += R"({"name": "N", "children": [)";
  for (int i = 0; i < kLevels; ++i) children += "]}";
  children += "]}";
  const std::string array = R"({"objects": [{"name": "A", "position": )" + std::string(100000, '[') +
                            std::string(100000, ']') + "}]}";
  return {{"deep-children", children}, {"deep-array", array}};
}

}  // namespace

std::vector<SeedInput> SeedInputs(std::string_view target, const fs::path& sourceDir) {
  const fs::path scripts[] = {sourceDir / "tests" / "scenarios", sourceDir / "examples",
                              sourceDir / "docs" / "screenshots"};
  if (target == "script_reader" || target == "settings_store")
    return FilesOf({std::begin(scripts), std::end(scripts)}, ".ihs");
  if (target == "scene_loader") {
    std::vector<SeedInput> seeds =
        FilesOf({sourceDir / "assets" / "scenes", sourceDir / "assets" / "scenes" / "gameplay"}, ".json");
    for (SeedInput& deep : DeepScenes()) seeds.push_back(std::move(deep));
    return seeds;
  }
  if (target == "translation_loader") {
    const fs::path i18n = sourceDir / "assets" / "i18n";
    return {{"shipped", Joined({ReadAll(i18n / "languages.json"), ReadAll(i18n / "en-US.json"),
                                ReadAll(i18n / "pt-BR.json")})},
            {"deep",
             Joined({ReadAll(i18n / "languages.json"), std::string(100000, '[') + std::string(100000, ']'),
                     ReadAll(i18n / "pt-BR.json")})}};
  }
  if (target == "command_line") return CommandLines();
  return {};
}

}  // namespace ih::fuzz
