/*
 * Builds the asset catalogue by running a fixed table of readers over the files of one directory.
 * Each file is parsed to JSON and handed to its reader along with the same half-built catalogue,
 * so a reader can look up what earlier ones declared. The first file that fails ends the run.
 */
#include "platform/assets/asset_loader.h"

#include <array>

#include "platform/assets/declaration_files.h"
#include "platform/core/json_file.h"

namespace ih {

namespace {

using Reader = bool (*)(const nlohmann::json&, DeclarationErrors&, AssetCatalogue&);

struct DeclarationFile {
  const char* name;
  Reader read;
};

// Effects name sprites, so sprites come first.
constexpr std::array<DeclarationFile, 6> kFiles{{
    {"materials.json", declarations::ReadMaterials},
    {"meshes.json", declarations::ReadMeshes},
    {"sounds.json", declarations::ReadSounds},
    {"sprites.json", declarations::ReadSprites},
    {"effects.json", declarations::ReadEffects},
    {"input.json", declarations::ReadInput},
}};

}  // namespace

bool LoadAssetCatalogue(const std::filesystem::path& assetsDir, AssetCatalogue& out, std::string& error) {
  AssetCatalogue read;
  for (const DeclarationFile& file : kFiles) {
    const std::filesystem::path path = assetsDir / file.name;
    nlohmann::json root;
    if (!ReadJsonFile(path, root, error)) return false;
    // A fresh collector for each file, so that messages start with its path.
    DeclarationErrors errors(path.string());
    if (!file.read(root, errors, read)) {
      error = errors.First();
      return false;
    }
  }
  out = std::move(read);
  return true;
}

}  // namespace ih
