#pragma once
// The whole of a loaded scene as text, object by object in creation order, each printed as the
// script command `dump` prints one. Comparing two of these shows whether a change to the scene
// files changed the scene the game gets.

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace ih {

void DumpScene(const World& world, std::ostream& out);

// Loads the named scene of the data in `assetsDir` into a fresh world with an empty store, as a
// new game would find it, and dumps it. False with the loader's message when it fails to load.
bool DumpSceneFromData(std::string_view sceneName, const std::filesystem::path& assetsDir, std::ostream& out,
                       std::string& error);

}  // namespace ih
