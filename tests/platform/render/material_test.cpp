/*
 * Checks that a material is one shared object per name, reached by renderers through a library.
 * Renderers hold a name and a pointer; binding turns the name into the pointer, and from then on a
 * change made through the library shows in every renderer bound to that name. Resetting to the
 * declared looks rewrites the materials in place, so pointers already handed out stay good.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace ih {
namespace {

TEST(MaterialLibrary, HandsOutOneMaterialPerName) {
  MaterialLibrary library;
  // Find only looks, while Get creates what is absent; the size of 2 at the end counts Floor and
  // Wall once each, however often they were asked for.
  EXPECT_EQ(library.Find("Floor"), nullptr);
  auto floor = library.Get("Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->name, "Floor");
  EXPECT_EQ(floor->color, glm::vec3(1.0f));
  EXPECT_TRUE(floor->mainTexture.empty());
  EXPECT_EQ(library.Get("Floor"), floor);
  EXPECT_EQ(library.Find("Floor"), floor);
  EXPECT_NE(library.Get("Wall"), floor);
  EXPECT_EQ(library.Size(), 2u);
}

// Retexturing the floor material changes every tile drawn with it, spawned tiles included,
// and leaves renderers of other materials alone.
TEST(MeshRenderer, RenderersOfOneMaterialShareItsChanges) {
  World world;
  MaterialLibrary library;
  MeshRenderer* tileA = nullptr;
  MeshRenderer* tileB = nullptr;
  MeshRenderer* wall = nullptr;
  Object* tileTemplate = nullptr;
  world.Build([&](World& w) {
    tileA = &w.Create("TileA").Add<MeshRenderer>();
    tileB = &w.Create("TileB").Add<MeshRenderer>();
    wall = &w.Create("Wall").Add<MeshRenderer>();
    tileTemplate = &w.MakeTemplate("TileTemplate");
    auto& templateRenderer = tileTemplate->Add<MeshRenderer>();
    for (MeshRenderer* r : {tileA, tileB, &templateRenderer}) {
      r->mesh = "plane";
      r->materialName = "Floor";
    }
    wall->mesh = "cube";
    wall->materialName = "Wall";
  });
  // Binding comes before the spawn and is not repeated, so the copy must come out of Spawn already
  // holding the shared material.
  BindMaterials(world, library);
  auto* spawned = world.Spawn(*tileTemplate, glm::vec3(3, 0, 0), glm::quat(1, 0, 0, 0)).Get<MeshRenderer>();
  ASSERT_NE(spawned, nullptr);

  library.Get("Floor")->mainTexture = "floor_wood";
  for (MeshRenderer* r : {tileA, tileB, spawned}) {
    ASSERT_NE(r->material, nullptr);
    EXPECT_EQ(r->material->mainTexture, "floor_wood");
  }
  EXPECT_EQ(spawned->materialName, "Floor");
  ASSERT_NE(wall->material, nullptr);
  EXPECT_TRUE(wall->material->mainTexture.empty());
}

TEST(MeshRenderer, SettingAMaterialRenamesAndRebindingFollowsTheName) {
  MaterialLibrary library;
  MeshRenderer renderer;
  renderer.BindMaterial(library);
  EXPECT_EQ(renderer.material, nullptr) << "no name, nothing to bind";
  // An empty name must not leave an unnamed material behind in the library.
  EXPECT_EQ(library.Size(), 0u);

  renderer.SetMaterial(library.Get("Paint3"));
  EXPECT_EQ(renderer.materialName, "Paint3");
  // Assigning the name alone does not move the pointer, which stays on Paint3 until the renderer
  // is bound again.
  renderer.materialName = "Paint5";
  renderer.BindMaterial(library);
  EXPECT_EQ(renderer.material, library.Get("Paint5"));
  renderer.SetMaterial(nullptr);
  EXPECT_TRUE(renderer.materialName.empty());
}

// The floor re-textured in one game must not follow the player into the next: a scene starts
// from the materials as declared, undeclared ones plain white.
TEST(MaterialLibrary, WearingTheDeclaredLooksAgainUndoesWhatTheGameChanged) {
  Declarations<MaterialLook> looks;
  looks["floor"].texture = "tiles";
  looks["floor"].color = glm::vec3(0.5f);
  MaterialLibrary library;
  library.UseLooks(&looks);
  auto floor = library.Get("floor");
  // This name has no declared look, so the reset has to fall back to the plain defaults: no
  // texture and opacity 1.
  auto loose = library.Get("fixture_only");
  floor->mainTexture = "wood";
  floor->color = glm::vec3(1.0f, 0.0f, 0.0f);
  loose->mainTexture = "marble";
  loose->opacity = 0.5f;

  library.WearDeclaredLooks();
  EXPECT_EQ(library.Get("floor"), floor);  // the same material, shared by every renderer still
  EXPECT_EQ(floor->mainTexture, "tiles");
  EXPECT_EQ(floor->color, glm::vec3(0.5f));
  EXPECT_EQ(loose->name, "fixture_only");
  EXPECT_TRUE(loose->mainTexture.empty());
  EXPECT_FLOAT_EQ(loose->opacity, 1.0f);
}

}  // namespace
}  // namespace ih
