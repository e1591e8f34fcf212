// Scene data that names an asset nothing declares does not load, and says where the name is.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/asset_loader.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_loader.h"

namespace ih::test {
namespace {

namespace fs = std::filesystem;

// A few declarations of each kind, made in code.
AssetCatalogue SmallCatalogue() {
  AssetCatalogue assets;
  assets.meshes["cube"].parts.emplace_back().shape = "cube";
  assets.materials["wall"].color = {0.9f, 0.9f, 0.8f};
  assets.sounds["cash"].layers.emplace_back().kind = "tone";
  assets.sprites["panel"].look = "panel";
  assets.sprites["logo"].picture = "flame";
  assets.effects["sparkle"].sprite = "logo";
  assets.actions["Pause"].keys = {"Escape"};
  return assets;
}

struct AssetCheckTest : ::testing::Test {
  ComponentRegistry components;
  ButtonOperations operations;
  AssetCatalogue assets = SmallCatalogue();
  MemorySettingsStore store;
  fs::path dir = fs::temp_directory_path() / ("ih-assets-" + std::to_string(::getpid()));

  void SetUp() override {
    RegisterComponentTypes(components);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  // The loader's message for the scene in `file`, empty when it loads.
  std::string Load(const fs::path& file) {
    World world;
    world.SetSettings(&store);
    SceneLoader loader(components, operations, {}, &assets);
    std::string error;
    return loader.Load(world, file, error) ? std::string() : error;
  }
};

// One object, with the components given, in a file of its own that the scene includes, so the
// message must name the file that made the object rather than the scene's.
std::string PlacedObject(const std::string& name, const std::string& components) {
  return R"({"objects": [{"name": "Holder", "children": [{"name": ")" + name + R"(", "components": [)" +
         components + "]}]}]}";
}

TEST_F(AssetCheckTest, AnUndeclaredNameStopsTheLoadNamingTheFileTheObjectAndTheField) {
  struct Case {
    const char* components;
    const char* field;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "cbue", "materialName": "wall"})", "MeshRenderer.mesh",
       "no mesh \"cbue\" is declared in meshes.json"},
      {R"({"type": "MeshRenderer", "mesh": "cube", "materialName": "bench"})", "MeshRenderer.materialName",
       "no material \"bench\" is declared in materials.json"},
      {R"({"type": "MeshRenderer", "mesh": "cube"})", "MeshRenderer.materialName", "names no material"},
      {R"({"type": "AudioSource", "clip": "CashChime"})", "AudioSource.clip",
       "no sound \"CashChime\" is declared in sounds.json"},
      {R"({"type": "Image", "sprite": "pannel"})", "Image.sprite",
       "no sprite \"pannel\" is declared in sprites.json"},
      {R"({"type": "SpriteRenderer", "sprite": "logo_flame"})", "SpriteRenderer.sprite",
       "no sprite \"logo_flame\" is declared in sprites.json"},
      {R"({"type": "ParticleSystem", "effect": "cleaning_sparkle"})", "ParticleSystem.effect",
       "no effect \"cleaning_sparkle\" is declared in effects.json"},
      {R"({"type": "Button"}, {"type": "ActionButtons", "action": "Paus", "buttons": ["Thing"]})",
       "ActionButtons.action", "no input action \"Paus\" is declared in input.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    Write("things.json", PlacedObject("Thing", c.components));
    const std::string error = Load(Write("scene.json", R"({"include": ["things.json"]})"));
    EXPECT_NE(error.find("things.json: object 'Thing' > "), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(c.field) + ": " + c.fault), std::string::npos) << error;
  }
}

TEST_F(AssetCheckTest, DeclaredNamesLoadAndTemplatesAreCheckedToo) {
  EXPECT_EQ(Load(Write("ok.json", PlacedObject("Thing", R"({"type": "MeshRenderer", "mesh": "cube",
      "materialName": "wall"}, {"type": "Image", "sprite": "panel"}, {"type": "AudioSource", "clip": "cash"},
      {"type": "ParticleSystem", "effect": "sparkle"}, {"type": "SpriteRenderer", "sprite": "logo"})"))),
            "");
  const std::string error = Load(Write("template.json", R"({"objects": [{"name": "Spare", "template": true,
      "components": [{"type": "MeshRenderer", "mesh": "cube", "materialName": "steel"}]}]})"));
  EXPECT_NE(error.find("object 'Spare' > MeshRenderer.materialName: no material \"steel\""),
            std::string::npos)
      << "a template's copies would draw it: " << error;
}

// A name a template gives, or an override of it, is checked on every object placed from it,
// and the message says which template the object came from.
TEST_F(AssetCheckTest, AnObjectPlacedFromATemplateSaysWhichTemplate) {
  fs::create_directories(dir / "templates");
  Write("templates/box.json", R"({"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "cube"}]})");
  const std::string error = Load(Write("placed.json", R"({"objects": [
      {"use": "templates/box.json", "name": "Crate", "override": {"MeshRenderer": {"materialName": "wall"}}},
      {"use": "templates/box.json", "name": "Chest", "override": {"MeshRenderer": {"materialName": "wal"}}}]})"));
  EXPECT_NE(error.find("placed.json: object 'Chest' (from templates/box.json) > MeshRenderer.materialName: "
                       "no material \"wal\""),
            std::string::npos)
      << error;
}

// A scene built with no declarations at hand (a fixture) is not checked at all.
TEST_F(AssetCheckTest, WithoutDeclarationsNothingIsChecked) {
  World world;
  world.SetSettings(&store);
  SceneLoader loader(components, operations);
  std::string error;
  EXPECT_TRUE(loader.Load(
      world, Write("free.json", PlacedObject("Thing", R"({"type": "Image", "sprite": "x"})")), error))
      << error;
}

// Every material the two scenes draw with is declared, so none draws in a default white: each
// has a colour of its own or a texture.
TEST(GameScenes, EveryMaterialTheScenesDrawWithHasADeclaredLook) {
  AssetCatalogue assets;
  std::string error;
  ASSERT_TRUE(LoadAssetCatalogue(DefaultAssetsDirectory(), assets, error)) << error;
  for (const char* name : {"MainMenu", "GamePlay"}) {
    SCOPED_TRACE(name);
    World world;
    MemorySettingsStore store;
    world.SetSettings(&store);
    RegisterGameScenes(world, DefaultAssetsDirectory());
    ASSERT_TRUE(world.LoadSceneNow(name, error)) << error;
    ASSERT_NE(world.Assets(), nullptr) << "the front end reads the declarations from the world";
    int drawn = 0;
    for (const auto& object : world.Objects()) {
      const auto* renderer = object->Get<MeshRenderer>();
      if (!renderer) continue;
      ++drawn;
      ASSERT_TRUE(renderer->material) << object->name;
      const MaterialLook* look = assets.FindMaterial(renderer->material->name);
      ASSERT_NE(look, nullptr) << object->name << " draws with \"" << renderer->material->name << "\"";
      EXPECT_TRUE(look->color != glm::vec3(1.0f) || !look->texture.empty()) << renderer->material->name;
      EXPECT_EQ(renderer->material->color, look->color) << "the material starts as declared";
    }
    EXPECT_GT(drawn, 5);
  }
}

}  // namespace
}  // namespace ih::test
