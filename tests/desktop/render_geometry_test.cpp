// The renderer's work that needs no GPU: generated meshes and pictures, the shader version
// swap, the camera's projection, material looks, and what a frame collects from the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/render/camera_view.h"
#include "desktop/render/draw_list.h"
#include "desktop/render/material_look.h"
#include "desktop/render/mesh_catalog.h"
#include "desktop/render/screen_labels.h"
#include "desktop/render/shader_version.h"
#include "desktop/render/sprite_images.h"
#include "desktop/render/surface_textures.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace ih::desktop {
namespace {

TEST(RenderMeshes, EveryMeshIsClosedOverItsVerticesAndWoundOutwards) {
  for (std::string_view name : MeshNames()) {
    SCOPED_TRACE(std::string(name));
    const MeshData mesh = BuildMesh(name);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      EXPECT_NEAR(glm::length(v.smoothNormal), 1.0f, 1e-4f);
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    int inward = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}), mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      inward += glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) < -1e-7f;
    }
    EXPECT_EQ(inward, 0) << "every face turns counter-clockwise seen from outside";
    if (name == "figure") {
      EXPECT_NEAR(low.y, 0.0f, 0.01f) << "a figure stands on its origin";
      EXPECT_NEAR(high.y, 1.75f, 0.05f);
    } else {
      const glm::vec3 reach = glm::max(glm::abs(low), glm::abs(high));
      EXPECT_LE(std::max({reach.x, reach.y, reach.z}), 0.5f + 1e-5f) << "one unit across";
      EXPECT_NEAR(std::max({high.x, high.y, high.z}), 0.5f, 1e-5f);
    }
  }
}

TEST(RenderMeshes, UnknownNamesDrawAsACubeAndCubeCornersOutlineDiagonally) {
  EXPECT_EQ(MeshIndex("no such mesh"), MeshIndex("cube"));
  EXPECT_FALSE(IsKnownMesh("no such mesh"));
  EXPECT_EQ(BuildMesh("no such mesh").vertices.size(), BuildMesh("cube").vertices.size());
  for (const MeshVertex& v : BuildMesh("cube").vertices)
    EXPECT_NEAR(glm::dot(v.smoothNormal, glm::normalize(v.position)), 1.0f, 1e-4f)
        << "the outline shell stays closed at the corners";
}

TEST(RenderShaders, DesktopGetsItsVersionLineAndLosesPrecisionStatementsOnly) {
  const std::string es = "#version 300 es\nprecision highp float;\n  precision mediump int;\nout vec4 c;\n";
  EXPECT_EQ(ShaderForContext(es, true), es);
  EXPECT_EQ(ShaderForContext(es, false), "#version 330 core\n\n\nout vec4 c;\n") << "line numbers are kept";
}

struct ViewScene {
  World world;
  Camera* camera = nullptr;
  ViewScene() {
    Object& eye = world.Create("Eye");
    camera = &eye.Add<Camera>();
    camera->fieldOfView = 90.0f;
  }
  CameraView View() const { return MakeCameraView(*camera, 200, 100); }
};

TEST(RenderCamera, TheViewLooksDownForwardWithRightOnTheRightAndUpOnTop) {
  ViewScene scene;
  const CameraView view = scene.View();
  struct Case {
    glm::vec3 world;
    glm::vec2 pixel;
  };
  for (const Case& c :
       {Case{{0, 0, 5}, {100, 50}}, Case{{5, 0, 5}, {150, 50}}, Case{{0, 2.5f, 5}, {100, 25}}}) {
    const auto point = Project(view, c.world);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->pixel.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(point->pixel.y, c.pixel.y, 1e-3f);
    EXPECT_NEAR(point->depth, 5.0f, 1e-4f);
  }
  EXPECT_FALSE(Project(view, {0, 0, -5})) << "behind the camera";
  EXPECT_NEAR(PixelsPerMetre(view, 5.0f), 10.0f, 1e-4f);

  // Turned a quarter right and tipped down, as the player's camera turns.
  scene.camera->GetObject().transform.rotation = EulerDegrees({30, 90, 0});
  const auto ahead = Project(scene.View(), glm::vec3(std::cos(glm::radians(30.0f)), -0.5f, 0) * 4.0f);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->pixel.x, 100.0f, 1e-3f);
  EXPECT_NEAR(ahead->pixel.y, 50.0f, 1e-3f);
}

TEST(RenderLooks, UntouchedMaterialsWearTheGymLookAndTheGamesChangesShow) {
  auto named = [](std::string name, glm::vec3 color = glm::vec3(1.0f)) {
    return Material{std::move(name), color, ""};
  };
  Material floor = named("floor");
  EXPECT_EQ(LookOf(floor).texture, "tiles");
  floor.mainTexture = "wood";
  EXPECT_EQ(LookOf(floor).texture, "wood") << "a new floor replaces the default";

  Material wall = named("wall");
  EXPECT_NE(LookOf(wall).color, glm::vec3(1.0f));
  wall.color = {0.2f, 0.4f, 0.9f};
  EXPECT_EQ(LookOf(wall).color, wall.color) << "paint shows";
  EXPECT_TRUE(LookOf(wall).texture.empty());

  Material glass = named("glass", glm::vec3(0.9f));
  EXPECT_LT(LookOf(glass).opacity, 1.0f) << "glass stays see-through whatever its colour";
  const SurfaceLook unknown = LookOf(named("made up"));
  EXPECT_EQ(unknown.color, glm::vec3(1.0f));
  EXPECT_TRUE(unknown.texture.empty());
}

TEST(RenderLooks, EveryTextureADefaultLookNamesIsPainted) {
  for (const NamedLook& named : DefaultLooks()) {
    if (named.look.texture.empty()) continue;
    TextureImage image;
    EXPECT_TRUE(PaintSurfaceTexture(named.look.texture, image)) << named.material;
  }
}

TEST(RenderPictures, EveryNamedPictureIsPaintedAndLogosStandOnAClearGround) {
  for (std::string_view name : SurfaceTextureNames()) {
    TextureImage image;
    ASSERT_TRUE(PaintSurfaceTexture(name, image)) << name;
    EXPECT_EQ(image.rgba.size(), std::size_t(image.width) * image.height * 4) << name;
    EXPECT_GT(image.width, 0) << name;
  }
  for (std::string_view name : SpriteImageNames()) {
    SCOPED_TRACE(std::string(name));
    TextureImage image;
    ASSERT_TRUE(PaintSpriteImage(name, image));
    EXPECT_TRUE(image.translucent);
    EXPECT_LT(image.Get(0, 0).w, 0.05f) << "clear corner";
    EXPECT_GT(image.Get(image.width / 2, image.height / 2).w, 0.5f) << "a shape in the middle";
  }
  TextureImage image;
  EXPECT_FALSE(PaintSurfaceTexture("no such texture", image));
  EXPECT_FALSE(PaintSpriteImage("no such sprite", image));
}

struct MarkScene {
  World world;
  Camera* camera = nullptr;
  Object* machine = nullptr;
  Object* part = nullptr;
  MarkScene() {
    camera = &world.Create("Eye").Add<Camera>();
    machine = &world.Create("Machine");
    machine->transform.position = {0, 0, 5};
    part = &world.Create("Seat", machine);
    part->Add<MeshRenderer>().mesh = "no such mesh";
    world.MakeTemplate("Spare").Add<MeshRenderer>().mesh = "sphere";
  }
  DrawList Collect(double seconds = 0.0) const {
    DrawList list;
    CollectDraws(world, MakeCameraView(*camera, 100, 100), seconds, list);
    return list;
  }
};

TEST(RenderDrawList, ShownMeshesAreCollectedWithTheirMarks) {
  MarkScene scene;
  DrawList list = scene.Collect();
  ASSERT_EQ(list.meshes.size(), 1u) << "templates are not drawn";
  EXPECT_EQ(list.meshes[0].mesh, MeshIndex("cube"));
  EXPECT_EQ(list.meshes[0].glow.w, 0.0f);
  EXPECT_NEAR(list.meshes[0].nearDistance, 4.5f, 1e-4f);
  EXPECT_FALSE(list.meshes[0].ground);

  Object& floor = scene.world.Create("Floor");
  floor.transform.position = {0, -1, 0};
  floor.transform.scale = {40, 0.2f, 40};
  floor.Add<MeshRenderer>().mesh = "cube";
  const DrawList withFloor = scene.Collect();
  const MeshDraw& under = withFloor.meshes.at(1);
  EXPECT_TRUE(under.ground) << "the camera stands over the floor";
  EXPECT_NEAR(under.nearDistance, 0.9f, 1e-4f) << "near however far its centre";
  scene.world.Destroy(floor);
  scene.world.Step(FrameInput{}, 1.0f / 60);

  auto& highlight = scene.machine->Add<Highlight>();
  highlight.SetOn(true);
  scene.part->Add<Outline>().SetOn(true);
  list = scene.Collect();
  EXPECT_GT(list.meshes[0].glow.w, 0.0f) << "the machine's highlight lights its parts";
  EXPECT_EQ(glm::vec3(list.meshes[0].glow), highlight.color);
  EXPECT_EQ(list.outlines.size(), 1u);

  highlight.SetEnabled(false);
  EXPECT_EQ(scene.Collect().meshes[0].glow.w, 0.0f) << "a disabled highlight shows nothing";
  scene.machine->SetActive(false);
  EXPECT_TRUE(scene.Collect().meshes.empty());
}

TEST(RenderDrawList, ParticlesPlayAndSpritesReadFromEitherSide) {
  MarkScene scene;
  Object& effect = scene.world.Create("Sparkle");
  auto& particles = effect.Add<ParticleSystem>();
  particles.Stop();
  EXPECT_TRUE(scene.Collect().particles.empty()) << "a stopped effect shows nothing";
  particles.Play();
  ASSERT_EQ(scene.Collect().particles.size(), 1u);

  Object& logo = scene.world.Create("Logo");
  logo.transform.position = {0, 0, 5};
  logo.Add<SpriteRenderer>().sprite = "logo_flame";
  const glm::vec3 seenFromBehind = scene.Collect().sprites.at(0).axisX;
  logo.transform.rotation = EulerDegrees({0, 180, 0});  // now facing the camera
  const glm::vec3 seenFromFront = scene.Collect().sprites.at(0).axisX;
  EXPECT_GT(seenFromBehind.x, 0.0f);
  EXPECT_GT(seenFromFront.x, 0.0f) << "the picture's right stays on the viewer's right, never mirrored";
}

TEST(RenderLabels, OnlyReadableTextAheadOfTheCameraIsLabelled) {
  MarkScene scene;
  Object& sign = scene.world.Create("Sign");
  sign.transform.position = {0, 0, 5};
  auto& text = sign.Add<TextMesh>();
  const CameraView view = MakeCameraView(*scene.camera, 100, 100);
  std::vector<ScreenLabel> labels(3);
  CollectLabels(scene.world, view, labels);
  EXPECT_TRUE(labels.empty()) << "no text yet, and stale labels are dropped";

  text.SetText("GYM");
  CollectLabels(scene.world, view, labels);
  EXPECT_TRUE(labels.empty()) << "seen from behind, through its wall";

  sign.transform.rotation = EulerDegrees({0, 180, 0});
  CollectLabels(scene.world, view, labels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "GYM");
  EXPECT_NEAR(labels[0].position.x, 50.0f, 1e-3f);

  text.size = 0.001f;
  CollectLabels(scene.world, view, labels);
  EXPECT_TRUE(labels.empty()) << "too small to read";
}

}  // namespace
}  // namespace ih::desktop
