// The renderer's work that needs no GPU: meshes built from their declarations, generated
// pictures, the shader version swap, the camera's projection, material looks, and what a frame
// collects from the scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/render/frame/camera_view.h"
#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/material_look.h"
#include "desktop/render/gl/shader_version.h"
#include "desktop/render/meshes/mesh_builder.h"
#include "desktop/render/meshes/mesh_kinds.h"
#include "desktop/render/textures/sprite_images.h"
#include "desktop/render/textures/surface_textures.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/generated_art.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "scenes/game_scenes.h"

namespace ih::desktop {
namespace {

// A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
void ExpectClosedAndWoundOutwards(const MeshData& mesh) {
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (const MeshVertex& v : mesh.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(v.smoothNormal), 1.0f, 1e-4f);
  }
  int inward = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Checked before the vertices are looked up, since an index past the end would read outside
    // the vector.
    ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}), mesh.vertices.size());
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // The cross product of two edges points to the side from which the corners run
    // counter-clockwise, so a negative product with the vertex normal means a face turned inwards.
    // The small margin lets through slivers with almost no area, whose cross product is nearly
    // zero.
    inward += glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) < -1e-7f;
  }
  EXPECT_EQ(inward, 0) << "every face turns counter-clockwise seen from outside";
}

// Starts with low above high, so the first vertex sets both. A mesh without vertices would return
// that inverted pair.
std::pair<glm::vec3, glm::vec3> Bounds(const MeshData& mesh) {
  glm::vec3 low(1e9f), high(-1e9f);
  for (const MeshVertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low, high};
}

// Loaded once, by the first test that asks, and shared by the others. A load error is therefore
// reported in that first test only, while later ones get whatever was read.
const AssetCatalogue& ShippedAssets() {
  static const AssetCatalogue assets = [] {
    AssetCatalogue read;
    std::string error;
    EXPECT_TRUE(LoadAssetCatalogue(DefaultAssetsDirectory(), read, error)) << error;
    return read;
  }();
  return assets;
}

TEST(RenderMeshes, EveryShapeIsMadeClosedWoundOutwardsAndOneUnitAcross) {
  for (std::string_view shape : art::MeshShapes()) {
    SCOPED_TRACE(std::string(shape));
    MeshData mesh;
    ASSERT_TRUE(BuildShape(shape, 0, 0, mesh)) << "every shape the declarations may use is made";
    ExpectClosedAndWoundOutwards(mesh);
    const auto [low, high] = Bounds(mesh);
    // The farthest reach from the origin on each axis, to either side. Together the two checks
    // below keep the shape within half a unit everywhere and make it touch that half on the
    // positive side of at least one axis.
    const glm::vec3 reach = glm::max(glm::abs(low), glm::abs(high));
    EXPECT_LE(std::max({reach.x, reach.y, reach.z}), 0.5f + 1e-5f) << "one unit across";
    EXPECT_NEAR(std::max({high.x, high.y, high.z}), 0.5f, 1e-5f);
  }
  MeshData mesh;
  EXPECT_FALSE(BuildShape("no such shape", 0, 0, mesh));
  // At a cube's corner the face normal points along one axis, while the smooth normal has to point
  // along the diagonal, just as the corner's position does. Pushed out along it, the faces that
  // meet there stay joined.
  ASSERT_TRUE(BuildShape("cube", 0, 0, mesh));
  for (const MeshVertex& v : mesh.vertices)
    EXPECT_NEAR(glm::dot(v.smoothNormal, glm::normalize(v.position)), 1.0f, 1e-4f)
        << "the outline shell stays closed at the corners";
}

TEST(RenderMeshes, EveryShippedMeshIsClosedAndTheFigureStandsOnItsOrigin) {
  for (const auto& [name, kind] : ShippedAssets().meshes) {
    SCOPED_TRACE(name);
    // Without part colours from a material, so this is the mesh as its declaration alone makes it.
    const MeshData mesh = BuildMesh(kind, nullptr);
    ExpectClosedAndWoundOutwards(mesh);  // mirrored parts are turned over, not inside out
    // Winding is checked for every shipped mesh, the measurements below for the figure only.
    if (name != "figure") continue;
    const auto [low, high] = Bounds(mesh);
    EXPECT_NEAR(low.y, 0.0f, 0.01f) << "a figure stands on its origin";
    EXPECT_NEAR(high.y, 1.75f, 0.05f);
    EXPECT_NEAR(low.x, -high.x, 1e-4f) << "its arms and legs are mirrored";
  }
}

// A mesh made of parts takes each part's colour from the material drawing it, then from the
// part itself, else leaves it to the material's own colour.
TEST(RenderMeshes, PartsTakeTheMaterialsPartColoursThenTheirOwn) {
  MeshKind kind;
  MeshPart& head = kind.parts.emplace_back();
  head.shape = "sphere";
  head.part = "head";
  head.color = glm::vec3(0.9f, 0.7f, 0.6f);
  // Adding a part may move the vector's storage and leave the first reference dangling, so the
  // head is filled in completely before this line.
  MeshPart& body = kind.parts.emplace_back();
  body.shape = "cube";
  body.part = "body";
  body.position = {0, -2, 0};
  const Declarations<glm::vec3> blueBody{{"body", glm::vec3(0, 0, 1)}};

  // Sorts vertices by which side of y = -1 they lie on. The head reaches from -0.5 to 0.5 and the
  // body, two units down, from -2.5 to -1.5, so the two never mix.
  auto tintsOf = [](const MeshData& mesh, float y) {
    std::vector<glm::vec4> tints;
    for (const MeshVertex& v : mesh.vertices)
      if ((v.position.y > -1.0f) == (y > -1.0f)) tints.push_back(v.tint);
    return tints;
  };
  const MeshData plain = BuildMesh(kind, nullptr);
  // The tint's fourth component says whether a part has a colour of its own: 1 uses the tint, 0
  // leaves the colour to the material.
  for (const glm::vec4& tint : tintsOf(plain, 0.0f)) EXPECT_EQ(tint, glm::vec4(0.9f, 0.7f, 0.6f, 1.0f));
  for (const glm::vec4& tint : tintsOf(plain, -2.0f)) EXPECT_EQ(tint.w, 0.0f) << "the material's colour";
  const MeshData worn = BuildMesh(kind, &blueBody);
  for (const glm::vec4& tint : tintsOf(worn, -2.0f)) EXPECT_EQ(tint, glm::vec4(0, 0, 1, 1));
  EXPECT_TRUE(WearsPartColors(kind, blueBody));
  // A material that colours only parts this mesh does not have counts as colouring none, so it
  // needs no copy of the mesh.
  EXPECT_FALSE(WearsPartColors(kind, Declarations<glm::vec3>{{"legs", glm::vec3(1)}}));
}

TEST(RenderMeshes, PlainShapesShareOneMeshAndEachCharacterGetsItsOwnCopy) {
  AssetCatalogue assets;
  assets.meshes["box"].parts.emplace_back().shape = "cube";
  assets.meshes["crate"].parts.emplace_back().shape = "cube";
  MeshPart& shirt = assets.meshes["person"].parts.emplace_back();
  shirt.shape = "capsule";
  shirt.part = "body";
  MeshKinds kinds;
  kinds.Use(&assets);
  // Both meshes are a single cube with no colour, part name or placement, so they can use the
  // plain shape's id and be drawn together.
  EXPECT_EQ(kinds.IdFor("box", nullptr), kinds.ShapeId("cube"));
  EXPECT_EQ(kinds.IdFor("crate", nullptr), kinds.ShapeId("cube")) << "one batch for every plain box";
  EXPECT_TRUE(kinds.IsCube(kinds.IdFor("box", nullptr)));
  // An undeclared name falls back to the cube instead of failing, which the draw list tests below
  // rely on as well.
  EXPECT_EQ(kinds.IdFor("no such mesh", nullptr), kinds.ShapeId("cube"));

  Material red;
  red.name = "red";
  red.partColors["body"] = glm::vec3(1, 0, 0);
  // Copied from red, part colours included, so only the name differs. The two still have to get
  // different ids: a copy belongs to one material, even where the colours happen to agree.
  Material blue = red;
  blue.name = "blue";
  Material plain;
  plain.name = "plain";
  const int asRed = kinds.IdFor("person", &red);
  EXPECT_NE(asRed, kinds.IdFor("person", &blue));
  EXPECT_EQ(asRed, kinds.IdFor("person", &red)) << "built once";
  EXPECT_EQ(kinds.IdFor("person", &plain), kinds.IdFor("person", nullptr)) << "no part colours: one mesh";
  // Ids handed out earlier belong to the old declarations; a changed generation tells whoever
  // holds them to ask again.
  const unsigned generation = kinds.Generation();
  kinds.Use(nullptr);
  EXPECT_NE(kinds.Generation(), generation) << "other declarations start the meshes again";
  EXPECT_EQ(kinds.IdFor("sphere", nullptr), kinds.ShapeId("sphere")) << "without declarations: by shape";
}

TEST(RenderShaders, DesktopGetsItsVersionLineAndLosesPrecisionStatementsOnly) {
  const std::string es = "#version 300 es\nprecision highp float;\n  precision mediump int;\nout vec4 c;\n";
  EXPECT_EQ(ShaderForContext(es, true), es);
  EXPECT_EQ(ShaderForContext(es, false), "#version 330 core\n\n\nout vec4 c;\n") << "line numbers are kept";
}

// A camera at the origin looking along +z, with 90 degrees from top to bottom and a picture of 200
// by 100 pixels. The world owns the camera, so the pointer is good for as long as the scene lives.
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
  // Half of 90 degrees has a tangent of 1, so the 50 pixels of half the height cover 5 m at depth
  // 5, or 10 pixels a metre. A point 5 m to the right lands at 100 + 50 = 150, and one 2.5 m up at
  // 50 - 25 = 25, since pixel rows count downwards.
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
  // A quarter turn makes +x the way ahead, and 30 degrees down gives the direction (cos 30, -0.5,
  // 0), of length one. A point 4 m along it has to land in the middle of the picture.
  const auto ahead = Project(scene.View(), glm::vec3(std::cos(glm::radians(30.0f)), -0.5f, 0) * 4.0f);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->pixel.x, 100.0f, 1e-3f);
  EXPECT_NEAR(ahead->pixel.y, 50.0f, 1e-3f);
}

// Materials start as declared, then show what the game changes; the renderer draws what
// the material holds and knows no material by name.
TEST(RenderLooks, MaterialsWearTheirDeclaredLookAndTheGamesChangesShow) {
  AssetCatalogue assets;
  assets.materials["floor"] = MaterialLook{glm::vec3(0.8f), "tiles", 2.0f, 1.0f, 0.0f, {}};
  assets.materials["glass"] = MaterialLook{glm::vec3(0.6f, 0.8f, 0.9f), "", -1.0f, 0.35f, 0.0f, {}};
  World world;
  // Taken before SetAssets on purpose: the declared look has to reach materials that already
  // exist, not only those made later.
  auto early = world.Materials().Get("floor");  // made before the declarations arrived
  world.SetAssets(&assets);
  EXPECT_EQ(LookOf(*early).texture, "tiles");
  EXPECT_EQ(LookOf(*early).tiling, 2.0f);
  // Changed through the first handle and read through a fresh Get, which shows that both lead to
  // the same material.
  early->mainTexture = "wood";
  EXPECT_EQ(LookOf(*world.Materials().Get("floor")).texture, "wood") << "a new floor shows, and is shared";

  // Declared with an opacity of 0.35, which has to come through as less than opaque.
  const SurfaceLook glass = LookOf(*world.Materials().Get("glass"));
  EXPECT_EQ(glass.color, glm::vec3(0.6f, 0.8f, 0.9f));
  EXPECT_LT(glass.opacity, 1.0f);
  const SurfaceLook undeclared = LookOf(*world.Materials().Get("made up"));
  EXPECT_EQ(undeclared.color, glm::vec3(1.0f)) << "only fixture scenes get here; the loader stops the rest";
}

TEST(RenderLooks, EveryTextureKindAMaterialMayWearIsPainted) {
  // Walks the names that declarations may use, while the next test walks the painters' own lists.
  // A kind added to the declarations without a painter fails here.
  for (std::string_view kind : art::SurfaceTextures()) {
    TextureImage image;
    EXPECT_TRUE(PaintSurfaceTexture(kind, image)) << kind;
  }
  for (std::string_view kind : art::Pictures()) {
    TextureImage image;
    EXPECT_TRUE(PaintSpriteImage(kind, image)) << kind;
  }
}

TEST(RenderPictures, EveryNamedPictureIsPaintedAndLogosStandOnAClearGround) {
  for (std::string_view name : SurfaceTextureNames()) {
    TextureImage image;
    ASSERT_TRUE(PaintSurfaceTexture(name, image)) << name;
    // Four bytes a pixel. The width is converted first, so the product is worked out in size_t.
    EXPECT_EQ(image.rgba.size(), std::size_t(image.width) * image.height * 4) << name;
    EXPECT_GT(image.width, 0) << name;
  }
  for (std::string_view name : SpriteImageNames()) {
    SCOPED_TRACE(std::string(name));
    TextureImage image;
    ASSERT_TRUE(PaintSpriteImage(name, image));
    EXPECT_TRUE(image.translucent);
    // The w of a pixel is its alpha, so a clear corner and a solid middle mean that the picture
    // has a cut-out shape and not a filled square.
    EXPECT_LT(image.Get(0, 0).w, 0.05f) << "clear corner";
    EXPECT_GT(image.Get(image.width / 2, image.height / 2).w, 0.5f) << "a shape in the middle";
  }
  TextureImage image;
  EXPECT_FALSE(PaintSurfaceTexture("no such texture", image));
  EXPECT_FALSE(PaintSpriteImage("no such sprite", image));
}

// A camera at the origin and a machine 5 m ahead, whose mesh sits on a child object, so marks set
// on the machine have to reach its parts. The spare template has a mesh too, but must not turn up
// in any list.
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
  // Mutable because Collect is const while collecting still fills them. They are kept from one
  // Collect to the next, as a renderer keeps them from frame to frame.
  mutable MeshKinds meshes;
  mutable MotionTracker motions;
  // Collects one frame without stepping the world. The motion tracker has to be opened before the
  // draws are collected and closed after them.
  DrawList Collect(double seconds = 0.0) const {
    DrawList list;
    motions.BeginFrame(world.GetTime().ScaledTime());
    CollectDraws(world, MakeCameraView(*camera, 100, 100), seconds, meshes, motions, list);
    motions.EndFrame();
    return list;
  }
};

TEST(RenderDrawList, ShownMeshesAreCollectedWithTheirMarks) {
  MarkScene scene;
  DrawList list = scene.Collect();
  ASSERT_EQ(list.meshes.size(), 1u) << "templates are not drawn";
  EXPECT_TRUE(scene.meshes.IsCube(list.meshes[0].mesh)) << "an undeclared name draws as a cube";
  EXPECT_EQ(list.meshes[0].glow.w, 0.0f);
  // The cube's centre is 5 m away and its near face half a unit closer, which makes 4.5.
  EXPECT_NEAR(list.meshes[0].nearDistance, 4.5f, 1e-4f);
  EXPECT_FALSE(list.meshes[0].ground);

  Object& floor = scene.world.Create("Floor");
  floor.transform.position = {0, -1, 0};
  floor.transform.scale = {40, 0.2f, 40};
  floor.Add<MeshRenderer>().mesh = "cube";
  const DrawList withFloor = scene.Collect();
  // The floor was created after the seat and comes second. Its centre is 1 m below the camera and
  // its half thickness 0.1, so its top is 0.9 m away. The reference points into withFloor, which
  // therefore has to be kept in a variable.
  const MeshDraw& under = withFloor.meshes.at(1);
  EXPECT_TRUE(under.ground) << "the camera stands over the floor";
  EXPECT_NEAR(under.nearDistance, 0.9f, 1e-4f) << "near however far its centre";
  // The floor has to be gone before the end of the test, where switching off the machine must
  // leave no mesh at all.
  scene.world.Destroy(floor);
  scene.world.Step(FrameInput{}, 1.0f / 60);

  // Set on the machine, not on the seat that carries the mesh, so the collector has to look for it
  // among the object's parents.
  auto& highlight = scene.machine->Add<Highlight>();
  highlight.SetOn(true);
  scene.part->Add<Outline>().SetOn(true);
  list = scene.Collect();
  EXPECT_GT(list.meshes[0].glow.w, 0.0f) << "the machine's highlight lights its parts";
  // The glow carries the highlight's colour in its first three components and its strength in the
  // fourth, which is zero when nothing is lit.
  EXPECT_EQ(glm::vec3(list.meshes[0].glow), highlight.color);
  EXPECT_EQ(list.outlines.size(), 1u);

  highlight.SetEnabled(false);
  EXPECT_EQ(scene.Collect().meshes[0].glow.w, 0.0f) << "a disabled highlight shows nothing";
  // The seat itself stays active; being under an inactive parent is enough to hide it.
  scene.machine->SetActive(false);
  EXPECT_TRUE(scene.Collect().meshes.empty());
}

TEST(RenderDrawList, ParticlesPlayAndSpritesReadFromEitherSide) {
  MarkScene scene;
  Object& effect = scene.world.Create("Sparkle");
  auto& particles = effect.Add<ParticleSystem>();
  // A newly added system plays without being told to, as the next test relies on, so it has to be
  // stopped first.
  particles.Stop();
  EXPECT_TRUE(scene.Collect().particles.empty()) << "a stopped effect shows nothing";
  particles.Play();
  ASSERT_EQ(scene.Collect().particles.size(), 1u);

  Object& logo = scene.world.Create("Logo");
  logo.transform.position = {0, 0, 5};
  logo.Add<SpriteRenderer>().sprite = "flame";
  // Copied out of a list that lasts only for this statement; a reference would be left dangling.
  const glm::vec3 seenFromBehind = scene.Collect().sprites.at(0).axisX;
  // After half a turn the logo's own x axis points to the viewer's left, so the collector has to
  // turn the picture's axis round to keep it readable.
  logo.transform.rotation = EulerDegrees({0, 180, 0});  // now facing the camera
  const glm::vec3 seenFromFront = scene.Collect().sprites.at(0).axisX;
  EXPECT_GT(seenFromBehind.x, 0.0f);
  EXPECT_GT(seenFromFront.x, 0.0f) << "the picture's right stays on the viewer's right, never mirrored";
}

TEST(RenderDrawList, SpritesAndEffectsShowTheirDeclaredPicturesInTheirColours) {
  MarkScene scene;
  AssetCatalogue assets;
  assets.sprites["logo"] = SpriteLook{"laurel", "", glm::vec3(1.0f, 0.5f, 0.5f), {}};
  // Has a look for the screen but no picture for the world, so the sprite using it must add
  // nothing to the list.
  assets.sprites["hud"] = SpriteLook{"", "panel", glm::vec3(1.0f), {}};
  assets.sprites["star"] = SpriteLook{"sparkle", "", glm::vec3(1.0f), {}};
  // The effect names a sprite, not a picture, so the collector looks up twice: from "shine" to
  // "star", and from there to the picture "sparkle".
  assets.effects["shine"] = EffectLook{"star", glm::vec3(0.2f, 0.9f, 0.3f), 30, 0.5f};
  scene.world.SetAssets(&assets);
  Object& logo = scene.world.Create("Logo");
  auto& sprite = logo.Add<SpriteRenderer>();
  sprite.sprite = "logo";
  // Multiplied channel by channel with the declared colour: 0.5 times (1, 0.5, 0.5) is (0.5, 0.25,
  // 0.25).
  sprite.color = glm::vec3(0.5f);
  scene.world.Create("Hud").Add<SpriteRenderer>().sprite = "hud";
  scene.world.Create("Effect").Add<ParticleSystem>().effect = "shine";

  const DrawList list = scene.Collect();
  ASSERT_EQ(list.sprites.size(), 1u) << "a screen look has nothing to paint in the world";
  EXPECT_EQ(list.sprites[0].picture, "laurel");
  EXPECT_EQ(list.sprites[0].color, glm::vec3(0.5f, 0.25f, 0.25f)) << "the tint times the declared colour";
  ASSERT_EQ(list.particles.size(), 1u);
  EXPECT_EQ(list.particles[0].picture, "sparkle");
  EXPECT_EQ(list.particles[0].color, glm::vec3(0.2f, 0.9f, 0.3f));
  EXPECT_EQ(list.particles[0].count, 30);
  EXPECT_EQ(list.particles[0].size, 0.5f);
}

}  // namespace
}  // namespace ih::desktop

namespace ih::desktop {
namespace {

TEST(RenderCamera, OnlyWhatMayBeSeenIsInView) {
  ViewScene scene;
  const CameraView view = scene.View();  // 90 degrees up and down, twice as wide
  struct Case {
    glm::vec3 centre;
    float radius;
    bool seen;
  };
  // At depth 5 the view reaches 5 m up and 10 m sideways. A sphere at height 7 is 2 / sqrt(2),
  // about 1.41 m, outside the slanted upper plane, so radius 0.5 misses and radius 2 reaches in.
  // At 12 m sideways the gap is 2 / sqrt(5), about 0.89 m, more than 0.5. The sphere behind the
  // camera counts once its radius of 6 reaches past the eye, and the last one is straight ahead
  // but too far away.
  for (const Case& c :
       {Case{{0, 0, 5}, 0.5f, true}, Case{{0, 0, -5}, 0.5f, false}, Case{{0, 0, -5}, 6.0f, true},
        Case{{0, 7, 5}, 0.5f, false}, Case{{0, 7, 5}, 2.0f, true}, Case{{9, 0, 5}, 0.5f, true},
        Case{{12, 0, 5}, 0.5f, false}, Case{{0, 0, 300}, 1.0f, false}}) {
    SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << "," << c.centre.z << " r "
                                    << c.radius);
    EXPECT_EQ(InView(view, c.centre, c.radius), c.seen);
  }
}

TEST(RenderDrawList, WhatTheCameraCannotSeeIsNotDrawnButStillCastsItsShadow) {
  MarkScene scene;
  Object& behind = scene.world.Create("Behind");
  behind.transform.position = {0, 0, -5};
  behind.Add<MeshRenderer>().mesh = "cube";
  const DrawList list = scene.Collect();
  // The box stays in the list and only its flag differs. Were it left out, a shadow falling into
  // view from behind the camera would vanish.
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_TRUE(list.meshes[0].inView) << "the seat ahead";
  EXPECT_FALSE(list.meshes[1].inView) << "the box behind the camera";
}

TEST(RenderMeshes, CoarserCopiesKeepTheirJointsWithFewerTriangles) {
  // A reference into the shared catalogue, which lives until the program ends.
  const MeshKind& figure = ShippedAssets().meshes.at("figure");
  const MeshData full = BuildMesh(figure, nullptr, Detail::Full);
  const MeshData half = BuildMesh(figure, nullptr, Detail::Half);
  const MeshData quarter = BuildMesh(figure, nullptr, Detail::Quarter);
  EXPECT_LT(half.indices.size(), full.indices.size());
  EXPECT_LT(quarter.indices.size(), half.indices.size());
  // With as many joints in the coarse copy as in the full one, joint numbers stay in range
  // whichever copy is drawn.
  EXPECT_EQ(quarter.joints.size(), full.joints.size());
  for (const MeshData* copy : {&half, &quarter}) {
    ExpectClosedAndWoundOutwards(*copy);
    // Rounded parts lose a little of their size when made from fewer triangles, hence the
    // allowance of 0.05.
    EXPECT_NEAR(copy->boundsRadius, full.boundsRadius, 0.05f) << "the same size";
  }
  AssetCatalogue assets;
  assets.meshes["box"].parts.emplace_back().shape = "cube";
  assets.meshes["figure"] = figure;
  MeshKinds kinds;
  kinds.Use(&assets);
  // A single cube has no coarser form, so each level of detail shares the plain shape's id and its
  // batch.
  EXPECT_EQ(kinds.IdFor("box", nullptr, Detail::Quarter), kinds.ShapeId("cube")) << "a plain box is one mesh";
  EXPECT_NE(kinds.IdFor("figure", nullptr, Detail::Quarter), kinds.IdFor("figure", nullptr));
  // Asking twice for the same coarse copy gives the same id, so it is not built again for every
  // frame.
  EXPECT_EQ(kinds.IdFor("figure", nullptr, Detail::Quarter), kinds.IdFor("figure", nullptr, Detail::Quarter));
}

}  // namespace
}  // namespace ih::desktop
