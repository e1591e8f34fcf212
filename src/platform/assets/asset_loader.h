#pragma once
// Reads the asset declarations of assets/ (materials.json, meshes.json, sounds.json,
// sprites.json, effects.json, input.json) into a catalogue.

#include <filesystem>
#include <string>

#include "platform/assets/asset_catalogue.h"

namespace ih {

// False, with a message naming the file, the declaration and the key, for a file that is
// missing, is not valid JSON or declares something wrong; `out` is left as it was then.
bool LoadAssetCatalogue(const std::filesystem::path& assetsDir, AssetCatalogue& out, std::string& error);

}  // namespace ih
