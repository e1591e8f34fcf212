/*
 * Builds the starting inputs for each fuzz target, chosen by the target's name in SeedInputs. Most
 * targets get files read from the project's folder, and some also get inputs made in code for
 * nesting or operations the files do not reach. Inputs of several parts become one byte string
 * with a zero byte between the parts, the form SplitAtZeros takes apart again. A folder or file
 * that cannot be opened raises no error here: it gives no seeds or empty bytes.
 */
#include "fuzz/fuzz_seeds.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ih::fuzz {
namespace {

namespace fs = std::filesystem;

// Binary mode and the stream buffer iterators keep every byte, white space included. A file that
// does not open gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the folders with that extension, in name order so the seeds repeat.
std::vector<SeedInput> FilesOf(const std::vector<fs::path>& folders, std::string_view extension) {
  std::vector<SeedInput> seeds;
  for (const fs::path& folder : folders) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Folders inside it are not entered.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.path().extension() == extension)
        seeds.push_back(
            {folder.filename().string() + "-" + entry.path().filename().string(), ReadAll(entry.path())});
  }
  // Directory order is unspecified. The folder's name in front keeps files of the same name in two
  // folders apart.
  std::sort(seeds.begin(), seeds.end(),
            [](const SeedInput& a, const SeedInput& b) { return a.name < b.name; });
  return seeds;
}

// The zero goes between words and not after the last: "a" and "b" give three bytes. No words and
// one empty word both give an empty string.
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
  // Names come from the position, so a line put in the middle renames those after it.
  for (std::size_t i = 0; i < lines.size(); ++i)
    seeds.push_back({"line" + std::to_string(i), Joined(lines[i])});
  return seeds;
}

// Nesting far past what the loaders take, which once overflowed the stack of every reader that
// went down a level per call: a scene's children, and a bare array.
std::vector<SeedInput> DeepScenes() {
  // Every bracket is closed, so depth is the only unusual thing about the text. Each level opens
  // an object and a list, which makes 20,002 nested brackets with the outer pair.
  std::string children = R"({"objects": [)";
  constexpr int kLevels = 10000;
  for (int i = 0; i < kLevels; ++i) children += R"({"name": "N", "children": [)";
  for (int i = 0; i < kLevels; ++i) children += "]}";
  children += "]}";
  const std::string array = R"({"objects": [{"name": "A", "position": )" + std::string(100000, '[') +
                            std::string(100000, ']') + "}]}";
  return {{"deep-children", children}, {"deep-array", array}};
}

// Inputs that reach the store's rarer operations at once: writes, then a foreign log and a
// foreign rollback journal put beside the closed store, a reopening, a second copy.
std::vector<SeedInput> StoreSeeds() {
  // Written as a list of characters because the bytes include zeros; a plain literal would end at
  // the first one.
  const std::string writes = {0, 0, 1, 0, 0, 0, 9, 5, 4, 'I', 'r', 'o', 'n', 13, 0, 1, 2, 3, 4, 16};
  return {
      {"store-foreign-log", writes + std::string{31, 0, 19, 0}},
      {"store-foreign-journal", writes + std::string{31, 1, 19, 0}},
      {"store-foreign-both", writes + std::string{31, 0, 0, 1, 7, 0, 0, 0, 31, 1, 26, 29, 30}},
  };
}

}  // namespace

// An unknown target gives no seeds, which the fuzz target test reports as a failure.
std::vector<SeedInput> SeedInputs(std::string_view target, const fs::path& sourceDir) {
  const fs::path scripts[] = {sourceDir / "tests" / "scenarios", sourceDir / "examples",
                              sourceDir / "docs" / "screenshots"};
  if (target == "script_reader") return FilesOf({std::begin(scripts), std::end(scripts)}, ".ihs");
  if (target == "settings_store") {
    std::vector<SeedInput> seeds = FilesOf({std::begin(scripts), std::end(scripts)}, ".ihs");
    // The temporary vector lives until the loop ends, so its seeds can be moved out.
    for (SeedInput& seed : StoreSeeds()) seeds.push_back(std::move(seed));
    return seeds;
  }
  if (target == "scene_loader") {
    // The gameplay folder is named separately because FilesOf does not look into subfolders.
    std::vector<SeedInput> seeds =
        FilesOf({sourceDir / "assets" / "scenes", sourceDir / "assets" / "scenes" / "gameplay"}, ".json");
    for (SeedInput& deep : DeepScenes()) seeds.push_back(std::move(deep));
    return seeds;
  }
  if (target == "translation_loader") {
    const fs::path i18n = sourceDir / "assets" / "i18n";
    // Both seeds keep three parts in the same order; the deep one replaces only the middle table
    // with 100,000 nested brackets.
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
