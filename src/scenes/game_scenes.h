#pragma once
// Registers the game's two scenes, "MainMenu" and "GamePlay", with a world. Each is built from
// its data in the assets folder when it loads, against the asset declarations of that folder
// (which the world then holds, for the front end); bad data stops the load with a message
// naming the file, the field and what is wrong.

#include <filesystem>

#include "platform/core/world.h"
#include "scenes/button_operations.h"

namespace ih {

void RegisterGameScenes(World& world, const std::filesystem::path& assetsDir);

// The operations scene data binds to buttons, for tools that run one the way a click would.
const ButtonOperations& GameButtonOperations();

// The folder the build was made from, unless IRONHALL_ASSETS points elsewhere.
std::filesystem::path DefaultAssetsDirectory();

}  // namespace ih
