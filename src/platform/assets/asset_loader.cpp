#include "platform/assets/asset_loader.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/assets/declaration_files.h"
#include "platform/core/file_problem.h"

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

bool ReadFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
  // Only a plain file is opened: a named pipe would hold the game at the open until something
  // wrote to it.
  std::error_code notPlain;
  if (!std::filesystem::is_regular_file(path, notPlain)) {
    error = path.string() + ": cannot be read (" + WhyUnreadable(path) + ")";
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    error = path.string() + ": cannot be read (" + WhyUnreadable(path) + ")";
    return false;
  }
  try {
    out = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    error = path.string() + ": not valid JSON: " + e.what();
    return false;
  } catch (const std::ios_base::failure&) {
    // A read that fails part way (an I/O error) surfaces as an exception of the stream's.
    error = path.string() + ": cannot be read (" + WhyUnreadable(path) + ")";
    return false;
  }
  return true;
}

}  // namespace

bool LoadAssetCatalogue(const std::filesystem::path& assetsDir, AssetCatalogue& out, std::string& error) {
  AssetCatalogue read;
  for (const DeclarationFile& file : kFiles) {
    const std::filesystem::path path = assetsDir / file.name;
    nlohmann::json root;
    if (!ReadFile(path, root, error)) return false;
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
