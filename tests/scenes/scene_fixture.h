#pragma once
// Small scene files written into a fresh folder and loaded into a world, with the game's
// component types and one of the tests' own: a Sign, which has a field of every shape.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings/memory_settings_store.h"
#include "scenes/component_types.h"
#include "scenes/scene_loader.h"

namespace ih::test {

struct Spot {
  float x = 0.0f;
  std::string label;
  void Fields(FieldVisitor& v) {
    v.Visit("x", x);
    v.Visit("label", label);
  }
};

class Sign : public ComponentOf<Sign> {
 public:
  static constexpr const char* kTypeName = "Sign";
  std::string text;
  float size = 1.0f;
  Spot spot;
  std::vector<int> marks;
  Ref<Object> target;
  void Fields(FieldVisitor& v) override {
    v.Visit("text", text);
    v.Visit("size", size);
    v.Rule(rules::Above(0.0f));
    v.Visit("spot", spot);
    v.Visit("marks", marks);
    v.Visit("target", target);
    v.Rule(rules::Optional("nothing: a sign may point nowhere"));
  }
};

class SceneFilesTest : public ::testing::Test {
 protected:
  ComponentRegistry components;
  ButtonOperations operations;
  World world;
  MemorySettingsStore store;
  std::filesystem::path dir;

  void SetUp() override {
    RegisterComponentTypes(components);
    components.Register<Sign>();
    world.SetSettings(&store);
    std::string pattern = (std::filesystem::temp_directory_path() / "ih-scene-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Writes a file under the folder, which stands for the assets folder.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }
  // Loads the file as a scene of a fresh world; returns the loader's message, empty on success.
  std::string Load(const std::filesystem::path& file) {
    SceneLoader loader(components, operations, dir);
    std::string error;
    world.RegisterScene("Test", [&](World& w, std::string& e) { return loader.Load(w, file, e); });
    if (!world.LoadSceneNow("Test", error)) return error;
    return {};
  }
  Object& Get(std::string_view name) {
    Object* found = world.Find(name);
    if (!found) ADD_FAILURE() << "no object " << name;
    return *found;
  }
};

}  // namespace ih::test
