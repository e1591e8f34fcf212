#include "scenes/game_scenes.h"

#include <cstdlib>
#include <memory>

#include "platform/assets/asset_loader.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/component_types.h"
#include "scenes/decoration_check.h"
#include "scenes/protein_shop_check.h"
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

// The asset declarations of one assets folder, read when the first scene is built from it and
// kept while its scenes stay registered. A folder that cannot be read is tried again at the
// next load, so every load says what is wrong.
class DeclaredAssets {
 public:
  explicit DeclaredAssets(std::filesystem::path dir) : dir_(std::move(dir)) {}
  const AssetCatalogue* Get(std::string& error) {
    if (!catalogue_) {
      auto read = std::make_unique<AssetCatalogue>();
      if (!LoadAssetCatalogue(dir_, *read, error)) return nullptr;
      catalogue_ = std::move(read);
    }
    return catalogue_.get();
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<AssetCatalogue> catalogue_;
};

SceneBuilder FromFile(std::filesystem::path assetsDir, std::filesystem::path file,
                      std::shared_ptr<DeclaredAssets> assets) {
  return [assetsDir = std::move(assetsDir), file = std::move(file), assets = std::move(assets)](
             World& world, std::string& error) {
    const AssetCatalogue* catalogue = assets->Get(error);
    if (!catalogue) return false;
    world.SetAssets(catalogue);
    SceneLoader loader(Kit().components, Kit().operations, assetsDir, catalogue);
    if (!loader.Load(world, file, error)) return false;
    // What no single field can say: routes checked against the volumes they must pass, and the
    // store's, the decoration's and the protein shop's pieces checked against each other.
    for (auto* check : {CheckCustomerRoutes, CheckEquipmentStores, CheckDecoration, CheckProteinShops}) {
      if (std::string fault = check(world); !fault.empty()) {
        error = file.string() + ": " + fault;
        return false;
      }
    }
    world.Materials().WearDeclaredLooks();
    BindMaterials(world, world.Materials());
    return true;
  };
}

}  // namespace

const ButtonOperations& GameButtonOperations() {
  return Kit().operations;
}

std::filesystem::path DefaultAssetsDirectory() {
  if (const char* overridden = std::getenv("IRONHALL_ASSETS"); overridden && *overridden) return overridden;
  return IH_ASSETS_DIR;
}

void RegisterGameScenes(World& world, const std::filesystem::path& assetsDir) {
  auto assets = std::make_shared<DeclaredAssets>(assetsDir);
  world.RegisterScene("MainMenu", FromFile(assetsDir, assetsDir / "scenes" / "MainMenu.json", assets));
  world.RegisterScene("GamePlay", FromFile(assetsDir, assetsDir / "scenes" / "GamePlay.json", assets));
}

}  // namespace ih
