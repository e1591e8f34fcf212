#pragma once
// The layers of src/ as a rule over the sources. Dependencies point down only:
//   platform  <  core  <  the game's subsystems (customers, cleanliness, stock, decoration, ads,
//   menu)  <  play  <  scenes  <  desktop  <  app.
// A file may include headers of its own layer and of the layers below it. SDL, GL and ImGui
// headers belong to the front end: only src/desktop/ and the window part of src/app/
// (window_run) include them. The build's include roots enforce most of this; these rules also
// catch what an include path cannot: a system header (<SDL2/SDL.h> is found from anywhere), a
// path that climbs out of its folder with "..", and a folder that is in no layer.

#include <optional>
#include <string_view>
#include <vector>

#include "source_rules/source_text.h"

namespace ih::source_rules {

// The layer of a file by its first folder under src/, 0 for the engine layer up to 6 for the
// app; empty for a folder that is in no layer.
std::optional<int> LayerRank(std::string_view path);
std::string_view LayerName(int rank);

// Core, the subsystems, play and the scenes: the code that plays the game.
bool IsGameCode(std::string_view path);

// A header of SDL, OpenGL (or GLES, EGL) or Dear ImGui.
bool IsFrontEndLibraryHeader(std::string_view includeTarget);

std::vector<Finding> FindLayerViolations(const std::vector<SourceFile>& files);

}  // namespace ih::source_rules
