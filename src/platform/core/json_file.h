#pragma once
// The one reader of the game's JSON data files (scenes, templates, translation tables,
// declaration files). Beside what the parser refuses, it refuses what the parser would take
// without a word but no file of the game means: an object that gives one key twice (the parser
// keeps the last) and nesting far deeper than any file has. The depth is refused while the text
// is read, so no deep value is ever built: copying or destroying one recurses once per level.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace ih {

// The deepest file of the game nests 13 levels; five times that is room for any design.
inline constexpr std::size_t kDeepestJsonNesting = 64;
// The largest file of the game is some tens of kilobytes.
inline constexpr std::uintmax_t kLargestJsonFile = 16u * 1024u * 1024u;

// On failure `error` begins with the path: "cannot be read (...)", "not valid JSON: ...",
// "nests deeper than ..." or "gives the key ... twice".
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error);

}  // namespace ih
