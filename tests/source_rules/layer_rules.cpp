// Index: the layers; classifying includes; the rules.
#include "source_rules/layer_rules.h"

#include <algorithm>
#include <array>
#include <string>

namespace ih::source_rules {

namespace {

// ---- The layers ------------------------------------------------------------------------------

struct LayerFolder {
  // The first folder of a path given from src/, without a slash.
  std::string_view folder;
  // A file may include headers of its own rank or a lower one. The rank is also the index into
  // kLayerNames.
  int rank;
};

// The order of these values carries meaning: CheckInclude compares ranks with ">", and IsGameCode
// takes the whole range from core to scenes.
constexpr int kCoreLayer = 1;
constexpr int kSubsystemLayer = 2;
constexpr int kPlayLayer = 3;
constexpr int kScenesLayer = 4;
constexpr int kDesktopLayer = 5;

// The subsystems share rank 2, so they may include one another: stock including customers compares
// 2 > 2 and passes, while core including stock compares 2 > 1 and is reported.
constexpr std::array kLayerFolders = {
    LayerFolder{"platform", 0},
    LayerFolder{"core", kCoreLayer},
    LayerFolder{"customers", kSubsystemLayer},
    LayerFolder{"cleanliness", kSubsystemLayer},
    LayerFolder{"stock", kSubsystemLayer},
    LayerFolder{"decoration", kSubsystemLayer},
    LayerFolder{"ads", kSubsystemLayer},
    LayerFolder{"menu", kSubsystemLayer},
    LayerFolder{"play", kPlayLayer},
    LayerFolder{"scenes", kScenesLayer},
    LayerFolder{"desktop", kDesktopLayer},
    LayerFolder{"app", 6},
};

// Entry n names rank n, so a new rank needs its name at the same position here.
constexpr std::array<std::string_view, 7> kLayerNames = {"the engine layer (src/platform/)",
                                                         "the game's core (src/core/)",
                                                         "the game's subsystems",
                                                         "the play across the subsystems (src/play/)",
                                                         "the scenes (src/scenes/)",
                                                         "the front end (src/desktop/)",
                                                         "the app (src/app/)"};

// The part of src/app that opens the window; it alone of the app sees the front end's libraries.
constexpr std::array<std::string_view, 2> kWindowFiles = {"app/window_run.h", "app/window_run.cpp"};

// A path without a slash gives an empty folder, which matches no layer; a header such as <vector>
// thus has no rank.
std::string_view FirstFolder(std::string_view path) {
  const std::size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// ---- Classifying includes --------------------------------------------------------------------

struct Include {
  // Counted from 1, as findings report it.
  int line = 0;
  bool angled = false;
  std::string target;

  std::string Written() const { return angled ? "<" + target + ">" : "\"" + target + "\""; }
};

// Every #include of the file. The directive is looked for in code only (not in a comment, nor in
// a raw string that holds source text); what it names is read from the same place as written.
std::vector<Include> FindIncludes(const SourceFile& file) {
  std::vector<Include> includes;
  const std::string_view code = file.code;
  // The same offsets index both views below, so this relies on the two keeping each character at
  // the same place.
  const std::string_view written = file.uncommented;
  std::size_t lineStart = 0;
  for (int line = 1; lineStart <= code.size(); ++line) {
    // On a last line without a newline, find gives npos and min turns it into the end of the text.
    const std::size_t lineEnd = std::min(code.find('\n', lineStart), code.size());
    // A newline is not among the skipped characters, so the search stops at the line's end at the
    // latest; at the end of the text it gives npos. Both fail the "at < lineEnd" test, so blank
    // lines drop out.
    std::size_t at = code.find_first_not_of(" \t", lineStart);
    if (at < lineEnd && code[at] == '#') {
      at = code.find_first_not_of(" \t", at + 1);
      if (at < lineEnd && code.substr(at, 7) == "include") {
        at = code.find_first_not_of(" \t", at + 7);
        if (at < lineEnd && (written[at] == '<' || written[at] == '"')) {
          const char close = written[at] == '<' ? '>' : '"';
          // For #include "a/b.h" the opening quote is at 9 and the closing one at 15, so the
          // target is the 5 characters from 10. A closing mark missing from this line gives a
          // position past lineEnd, and the line is skipped.
          const std::size_t end = written.find(close, at + 1);
          if (end < lineEnd)
            includes.push_back({line, close == '>', std::string(written.substr(at + 1, end - at - 1))});
        }
      }
    }
    lineStart = lineEnd + 1;
  }
  return includes;
}

// A path in no layer has an empty rank, which never equals kDesktopLayer, so it falls through to
// the list of window files.
bool AllowedFrontEndLibraries(std::string_view path) {
  if (LayerRank(path) == kDesktopLayer) return true;
  for (std::string_view window : kWindowFiles)
    if (path == window) return true;
  return false;
}

// ---- The rules -------------------------------------------------------------------------------

void CheckInclude(const SourceFile& file, int rank, const Include& include, std::vector<Finding>& found) {
  // The checks return after a finding, so one include gives at most one.
  const std::string written = include.Written();
  if (IsFrontEndLibraryHeader(include.target) && !AllowedFrontEndLibraries(file.path)) {
    found.push_back({file.path, include.line,
                     "includes " + written +
                         ", a header of SDL, GL or ImGui; only src/desktop/ and src/app/window_run "
                         "include those"});
    return;
  }
  // This has to come before the rank check: the first folder of "../stock/x.h" is "..", which has
  // no rank, so the include would pass as if it were an outside header.
  if (include.target.find("..") != std::string::npos) {
    found.push_back(
        {file.path, include.line,
         "includes " + written +
             ", a path that climbs out of its folder; name the header from src/ as every file does"});
    return;
  }
  // No rank means the target is in none of the layer folders, as with <string> or <gtest/gtest.h>,
  // and there is nothing to compare.
  const std::optional<int> included = LayerRank(include.target);
  if (included && *included > rank) {
    found.push_back({file.path, include.line,
                     "includes " + written + " of " + std::string(LayerName(*included)) + ", a layer above " +
                         std::string(LayerName(rank))});
  }
}

}  // namespace

// Serves file paths and include targets alike, which works because both are written from src/.
std::optional<int> LayerRank(std::string_view path) {
  const std::string_view folder = FirstFolder(path);
  for (const LayerFolder& layer : kLayerFolders)
    if (layer.folder == folder) return layer.rank;
  return std::nullopt;
}

// A rank outside the table, a negative one included, makes at() throw std::out_of_range.
std::string_view LayerName(int rank) {
  return kLayerNames.at(static_cast<std::size_t>(rank));
}

// Ranks 1 to 4. The engine layer, the front end, the app and paths in no layer give false, and
// FindKeyLiterals then skips its text and tag checks for them.
bool IsGameCode(std::string_view path) {
  const std::optional<int> rank = LayerRank(path);
  return rank && *rank >= kCoreLayer && *rank <= kScenesLayer;
}

// Prefixes match only at the start of the target and with exact case. "backends/imgui" is
// therefore listed beside "imgui", which would not match a header reached through the backends
// folder.
bool IsFrontEndLibraryHeader(std::string_view target) {
  constexpr std::array<std::string_view, 9> kPrefixes = {"SDL",   "GL/",   "GLES",  "EGL/",          "KHR/",
                                                         "glad/", "GLFW/", "imgui", "backends/imgui"};
  for (std::string_view prefix : kPrefixes)
    if (target.starts_with(prefix)) return true;
  return false;
}

std::vector<Finding> FindLayerViolations(const std::vector<SourceFile>& files) {
  std::vector<Finding> found;
  for (const SourceFile& file : files) {
    const std::optional<int> rank = LayerRank(file.path);
    if (!rank) {
      found.push_back({file.path, 1,
                       "is in no layer; put it in a layer's folder, or add the folder to the "
                       "layers (CMakeLists.txt, docs/building.md and these rules)"});
      continue;
    }
    for (const Include& include : FindIncludes(file)) CheckInclude(file, *rank, include, found);
  }
  return found;
}

}  // namespace ih::source_rules
