#include "scenes/game_scenes.h"

#include <cstdlib>
#include <memory>

#include "platform/render/mesh_renderer.h"
#include "scenes/component_types.h"
#include "scenes/route_check.h"
#include "scenes/scene_loader.h"
#include "scenes/store_check.h"

namespace ih {

namespace {

struct SceneKit {
  ComponentRegistry components;
  ButtonOperations operations;
  SceneKit() { RegisterComponentTypes(components); }
};

const SceneKit& Kit() {
  static const SceneKit kit;
  return kit;
}

SceneBuilder FromFile(std::filesystem::path assetsDir, std::filesystem::path file) {
  return [assetsDir = std::move(assetsDir), file = std::move(file)](World& world, std::string& error) {
    SceneLoader loader(Kit().components, Kit().operations, assetsDir);
    if (!loader.Load(world, file, error)) return false;
    // What no single field can say: routes checked against the volumes they must pass.
    if (std::string fault = CheckCustomerRoutes(world); !fault.empty()) {
      error = file.string() + ": " + fault;
      return false;
    }
    if (std::string fault = CheckEquipmentStores(world); !fault.empty()) {
      error = file.string() + ": " + fault;
      return false;
    }
    BindMaterials(world, world.Materials());
    return true;
  };
}

}  // namespace

std::filesystem::path DefaultAssetsDirectory() {
  if (const char* overridden = std::getenv("IRONHALL_ASSETS"); overridden && *overridden) return overridden;
  return IH_ASSETS_DIR;
}

void RegisterGameScenes(World& world, const std::filesystem::path& assetsDir) {
  world.RegisterScene("MainMenu", FromFile(assetsDir, assetsDir / "scenes" / "MainMenu.json"));
  world.RegisterScene("GamePlay", FromFile(assetsDir, assetsDir / "scenes" / "GamePlay.json"));
}

}  // namespace ih
