// The scene renderer drawing small fixture worlds into an off-screen window, read back with
// glReadPixels. SDL's offscreen video driver and Mesa's software renderer need no display; a
// machine that cannot make the context skips these, saying why.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/offscreen_gl.h"
#include "desktop/render/frame/camera_view.h"
#include "desktop/render/frame/scene_lighting.h"
#include "desktop/render/gl/gl_api.h"
#include "desktop/render/scene_renderer.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/core/world.h"
#include "platform/input/frame_input.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/text_mesh.h"

namespace ih::desktop {
namespace {

// Small, as each test draws and reads back whole frames in software.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

using Rgb = std::array<int, 3>;

Rgb Bytes(glm::vec3 color) {
  return {int(std::lround(color.x * 255)), int(std::lround(color.y * 255)), int(std::lround(color.z * 255))};
}

class RenderSceneTest : public ::testing::Test {
 protected:
  // One window and context serve the whole suite. A failure here is not reported as one: it leaves
  // `context_` null and the reason in `missing_`, and SetUp then skips each test.
  static void SetUpTestSuite() {
    // SDL picks its video driver while it initialises, so the choice has to be made before
    // SDL_Init.
    UseOffscreenVideo();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      missing_ = SDL_GetError();
      return;
    }
    // These attributes only count for windows and contexts made after them, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers both failures: without a window no context is tried, `context_` stays null and the
    // error is still that of the window.
    if (!context_) missing_ = SDL_GetError();
  }

  static void TearDownTestSuite() {
    // The context goes before the window it was made for. Either may be null here, since this also
    // runs after a setup that failed.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  void SetUp() override {
    // The skip leaves SetUp at once and keeps the test's body from running, so nothing below it or
    // in a test makes a GL call without a context.
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context off screen: " << missing_;
    std::string error;
    // False asks for the desktop form of the shaders; the GLSL ES test passes true.
    ASSERT_TRUE(renderer_.Init(false, error)) << error;
  }

  // A camera at `position` looking down +z, as scene data faces things.
  Camera& AddCamera(glm::vec3 position, int priority = 0) {
    Object& object = world_.Create("Camera");
    object.transform.position = position;
    Camera& camera = object.Add<Camera>();
    camera.priority = priority;
    // Set here so that the pixels the tests look at do not hang on the camera's default.
    camera.fieldOfView = 60.0f;
    return camera;
  }

  Object& AddBox(const char* name, glm::vec3 position, glm::vec3 color, Object* parent = nullptr) {
    Object& object = world_.Create(name, parent);
    object.transform.position = position;
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = "cube";
    // The material goes by the box's name, so boxes of one name share one material and the last
    // colour given holds for all of them. It also lets a test change a box later through
    // Materials().Get.
    auto material = world_.Materials().Get(name);
    material->color = color;
    renderer.SetMaterial(material);
    return object;
  }

  std::vector<std::uint8_t> Draw(float scale = 1.0f, glm::vec4 dim = glm::vec4(0.0f)) {
    return Draw(renderer_, scale, dim);
  }
  std::vector<std::uint8_t> Draw(SceneRenderer& renderer, float scale = 1.0f,
                                 glm::vec4 dim = glm::vec4(0.0f)) {
    renderer.Render(world_, kWidth, kHeight, scale, dim);
    // Checked for each frame before it is read back, so a GL error is reported with the draw that
    // caused it.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Four bytes a pixel, 76800 in all. A row is 640 bytes, a multiple of 4, so GL's default
    // packing adds no padding between rows.
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  // (x, y) with y down, as the window has it.
  static Rgb At(const std::vector<std::uint8_t>& pixels, int x, int y) {
    // glReadPixels puts the bottom row first, so y is turned over: (2, 2) lies in row 117, at byte
    // (117 * 160 + 2) * 4 = 74888. Nothing checks the range, so x and y must lie inside the
    // window.
    const std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static Rgb Centre(const std::vector<std::uint8_t>& pixels) { return At(pixels, kWidth / 2, kHeight / 2); }

  // Judged by proportion, because lighting changes how bright a face is: (200, 30, 30) is red, as
  // 30 is below 200 / 3, but (200, 80, 30) is not.
  static bool IsRed(Rgb c) { return c[0] > 100 && c[1] < c[0] / 3 && c[2] < c[0] / 3; }
  static bool IsGreen(Rgb c) { return c[1] > 100 && c[0] < c[1] / 3 && c[2] < c[1] / 3; }
  // Two steps either way in each channel allow for rounding on the way through the renderer.
  static bool Near(Rgb a, Rgb b) {
    return std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 && std::abs(a[2] - b[2]) <= 2;
  }

  static SDL_Window* window_;
  static SDL_GLContext context_;
  static std::string missing_;
  World world_;
  // Made anew for each test and destroyed with it, so its GL objects are gone before the suite
  // deletes the context.
  SceneRenderer renderer_;
};

SDL_Window* RenderSceneTest::window_ = nullptr;
SDL_GLContext RenderSceneTest::context_ = nullptr;
std::string RenderSceneTest::missing_;

TEST_F(RenderSceneTest, ACubeInFrontOfTheCameraIsDrawnInItsColourAndWhatIsHiddenIsNot) {
  AddCamera({0, 0, 0});
  Object& cube = AddBox("Red", {0, 0, 3}, {1, 0, 0});
  auto pixels = Draw();
  EXPECT_TRUE(IsRed(Centre(pixels))) << Centre(pixels)[0] << "," << Centre(pixels)[1] << ","
                                     << Centre(pixels)[2];
  EXPECT_TRUE(Near(At(pixels, 2, 2), Bytes(lighting::kSkyColor))) << "the sky around it";

  cube.SetActive(false);
  EXPECT_TRUE(Near(Centre(Draw()), Bytes(lighting::kSkyColor))) << "a hidden object is not drawn";

  cube.SetActive(true);
  // The blue box is a child at -1.5, which puts it at z = 1.5, between the camera and the red one.
  // Were templates drawn, the centre would be blue.
  world_.MakeTemplate("RedTemplate").transform.position = {0, 0, 3};
  AddBox("Blue", {0, 0, -1.5f}, {0, 0, 1}, world_.Find("RedTemplate"));
  EXPECT_TRUE(IsRed(Centre(Draw()))) << "a template's boxes are not drawn, even in front";
}

TEST_F(RenderSceneTest, TheShadersRunUnchangedAsGlslEs) {
  // Desktop GL accepts GLSL ES 3.00 where it has the ES 3 compatibility extension, which lets the
  // phone and browser form of every shader be compiled and drawn here.
  bool esShaders = false;
  GLint extensions = 0;
  // A core profile no longer gives its extensions as one string, so they are counted and asked for
  // one by one.
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i)
    esShaders |= std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)))) ==
                 "GL_ARB_ES3_compatibility";
  if (!esShaders) GTEST_SKIP() << "this GL cannot compile GLSL ES";
  // A second renderer in the same context, beside the one SetUp made with the desktop shaders.
  SceneRenderer es;
  std::string error;
  ASSERT_TRUE(es.Init(true, error)) << error;
  AddCamera({0, 0, 0});
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  EXPECT_TRUE(IsRed(Centre(Draw(es))));
}

TEST_F(RenderSceneTest, WithoutACameraTheFrameIsClearedDark) {
  // There is something to draw, so the dark centre comes from the lack of a camera and not from an
  // empty world.
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  const auto pixels = Draw();
  EXPECT_TRUE(Near(Centre(pixels), Bytes(lighting::kNoCameraColor)));
}

TEST_F(RenderSceneTest, TheActiveCameraOfHighestPriorityIsDrawn) {
  AddCamera({0, 0, 0}, 1);
  Camera& flight = AddCamera({10, 0, 0}, 5);
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  // Ten metres to the side, so each camera has only its own box in the centre and the colour there
  // tells which one was used.
  AddBox("Green", {10, 0, 3}, {0, 1, 0});
  EXPECT_TRUE(IsGreen(Centre(Draw())));

  // Switching off the object that holds the camera is enough to hand the view to the next in
  // priority.
  flight.GetObject().SetActive(false);
  EXPECT_TRUE(IsRed(Centre(Draw())));
}

TEST_F(RenderSceneTest, HighlightAndOutlineVisiblyMarkAnObject) {
  AddCamera({0, 0, 0});
  // The parent has no mesh of its own, so a change on screen can only come from the highlight
  // reaching its child.
  Object& parent = world_.Create("Usable");
  AddBox("Red", {0, 0, 4}, {1, 0, 0}, &parent);
  auto& highlight = parent.Add<Highlight>();
  auto& outline = world_.Find("Red")->Add<Outline>();
  outline.color = {0, 1, 0};
  // Both effects are attached but not yet on, which makes this frame the measure for the two that
  // follow.
  const auto plain = Draw();

  highlight.SetOn(true);
  const Rgb lit = Centre(Draw());
  EXPECT_GT(lit[1], Centre(plain)[1] + 40) << "a highlight on the parent tints the child towards its yellow";

  // Off again, so that the green counted next is the outline's alone.
  highlight.SetOn(false);
  outline.SetOn(true);
  const auto outlined = Draw();
  int band = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) band += IsGreen(At(outlined, x, y)) && !IsGreen(At(plain, x, y));
  EXPECT_GT(band, 100) << "the outline's colour shows around and along the box";
}

TEST_F(RenderSceneTest, TheLightCastsShadowsOfWhatCastsThemOntoWhatLiesBelow) {
  Object& eye = AddCamera({0, 7, 0}).GetObject();
  eye.transform.rotation = EulerDegrees({90, 0, 0});  // looking straight down
  // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0, the plane in which the
  // shadow's place is worked out.
  Object& floor = AddBox("Floor", {0, -0.1f, 0}, {0.8f, 0.8f, 0.8f});
  floor.transform.scale = {30, 0.2f, 30};
  world_.Materials().Get("Floor")->castsShadow = false;
  Object& box = AddBox("Box", {0, 2, 0}, {0.2f, 0.2f, 0.9f});
  box.transform.scale = glm::vec3(0.8f);
  // The shadow falls away from the light, by the light's slant over the box's height.
  const glm::vec3 toLight = lighting::kSunDirection;
  // Goes from the box's centre against the light until y is 0. With a light direction of (1, 2,
  // 0), for example, the factor is 2 / 2 = 1 and the point is (-1, 0, 0). The light must stand
  // above the floor, as y is divided by.
  const glm::vec3 under = glm::vec3(0, 2, 0) - toLight * (2.0f / toLight.y);
  const CameraView view = MakeCameraView(*eye.Get<Camera>(), kWidth, kHeight);
  const auto shade = Project(view, under);
  // The same point mirrored through the middle of the view: as far from the camera, but on the
  // side where no shadow falls, so the two can be compared.
  const auto open = Project(view, glm::vec3(-under.x, 0.0f, -under.z));
  // Project may give no result, and both are dereferenced below.
  ASSERT_TRUE(shade && open);
  const auto brightness = [](Rgb c) { return c[0] + c[1] + c[2]; };
  auto pixels = Draw();
  const int shaded = brightness(At(pixels, int(shade->pixel.x), int(shade->pixel.y)));
  const int lit = brightness(At(pixels, int(open->pixel.x), int(open->pixel.y)));
  EXPECT_LT(shaded, lit - 60) << "the floor under the box's shadow is clearly darker";
  EXPECT_GT(shaded, 120) << "the ambient fill keeps a shadow from going black";

  // Nothing has moved, yet the shadow must go: a change of the material's flag has to reach a
  // shadow map that was already drawn.
  world_.Materials().Get("Box")->castsShadow = false;  // a lamp, say
  pixels = Draw();
  EXPECT_NEAR(brightness(At(pixels, int(shade->pixel.x), int(shade->pixel.y))), lit, 6);
}

// What stands still is drawn into the shadow map once; what an animation moves is drawn each
// frame over a copy of it, and both keep their shadows.
TEST_F(RenderSceneTest, MovingThingsRedrawOnlyTheirOwnShadowsAndStillOnesKeepTheirs) {
  AssetCatalogue assets;
  MeshKind& swinging = assets.meshes["swinging"];
  swinging.parts.emplace_back().shape = "cube";
  WholeMotion swing;
  swing.turn = 40.0f;
  swing.axis = {0, 0, 1};
  // The sign gets no Animator, so this animation has to run without one.
  swinging.animations["always"].whole = swing;
  // The catalogue is a local of this test and is gone before `world_`, so the world has to let go
  // of it at the end.
  world_.SetAssets(&assets);
  Object& eye = AddCamera({0, 7, 0}).GetObject();
  eye.transform.rotation = EulerDegrees({90, 0, 0});
  Object& floor = AddBox("Floor", {0, -0.1f, 0}, {0.8f, 0.8f, 0.8f});
  floor.transform.scale = {30, 0.2f, 30};
  world_.Materials().Get("Floor")->castsShadow = false;
  AddBox("Box", {0, 2, 0}, {0.2f, 0.2f, 0.9f}).transform.scale = glm::vec3(0.8f);
  // Set off to the side, so that its moving shadow stays clear of the spot measured under the box.
  AddBox("Sign", {2.5f, 1, 2.5f}, {0.9f, 0.2f, 0.2f}).Get<MeshRenderer>()->mesh = "swinging";
  const glm::vec3 toLight = lighting::kSunDirection;
  const auto shade = Project(MakeCameraView(*eye.Get<Camera>(), kWidth, kHeight),
                             glm::vec3(0, 2, 0) - toLight * (2.0f / toLight.y));
  ASSERT_TRUE(shade);
  const auto brightness = [&](const std::vector<std::uint8_t>& pixels) {
    const Rgb c = At(pixels, int(shade->pixel.x), int(shade->pixel.y));
    return c[0] + c[1] + c[2];
  };
  const int first = brightness(Draw());
  // The first frame draws the shadows of the still box and of the moving sign; later frames should
  // save exactly the box's draw.
  const int firstDraws = renderer_.Stats().drawCalls;
  for (int frame = 0; frame < 3; ++frame) {
    // Moves the game clock on; without it the sign would stand still and there would be no moving
    // shadow to draw again.
    world_.Step(FrameInput{}, 0.1f);
    EXPECT_NEAR(brightness(Draw()), first, 3) << "the still box's shadow is kept under the moving one's";
    EXPECT_EQ(renderer_.Stats().drawCalls, firstDraws - 1) << "only the moving sign's shadow is drawn again";
  }
  world_.SetAssets(nullptr);
}

TEST_F(RenderSceneTest, WorldTextIsDrawnOnItsBoardAndHiddenByWhatStandsInFront) {
  Camera& camera = AddCamera({0, 0, 0});
  camera.fieldOfView = 60.0f;
  // The board is 0.1 deep around z = 3.05, so its face is at 3.0 and the text at 2.99 stands a
  // centimetre in front of it.
  AddBox("Board", {0, 0, 3.05f}, {0.05f, 0.05f, 0.1f}).transform.scale = {4, 1, 0.1f};
  Object& sign = world_.Create("Sign");
  sign.transform.position = {0, 0, 2.99f};
  sign.transform.rotation = EulerDegrees({0, 180, 0});  // reads towards the camera
  auto& text = sign.Add<TextMesh>();
  text.text = "IRON HALL";
  text.color = {1.0f, 0.85f, 0.1f};
  text.size = 0.5f;
  // Letters are the pixels that are clearly warmer than the dark blue board.
  const auto lettersIn = [](const std::vector<std::uint8_t>& pixels, int& left, int& right) {
    int count = 0;
    // With no letters found, left stays at the window's width and right at -1, an empty range.
    left = kWidth;
    right = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb c = At(pixels, x, y);
        // The board has twice as much blue as red and so never passes, nor does grey, where the
        // two are equal.
        if (c[0] > 60 && c[2] * 2 < c[0]) {
          ++count;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return count;
  };
  int left = 0, right = 0;
  ASSERT_GT(lettersIn(Draw(), left, right), 100) << "the name shows on the board";
  EXPECT_NEAR((left + right) * 0.5f, kWidth * 0.5f, 3.0f) << "centred where its object stands";

  // A long name is drawn smaller so that it stays within its width (2 m of a 4 m board).
  text.text = "IRON HALL DOWNTOWN";
  text.width = 2.0f;
  // Half of the 2 m width, in pixels at the distance of the sign.
  const float halfWidth = 1.0f * PixelsPerMetre(MakeCameraView(camera, kWidth, kHeight), 2.99f);
  ASSERT_GT(lettersIn(Draw(), left, right), 30);
  EXPECT_GE(left, int(kWidth * 0.5f - halfWidth) - 1);
  EXPECT_LE(right, int(kWidth * 0.5f + halfWidth) + 1);
  // The upper limit shows that the name fills its width and was not just drawn small. With a half
  // width of 30 pixels, left would have to lie from 49 to 55.
  EXPECT_LT(left, int(kWidth * 0.5f - halfWidth * 0.8f)) << "and uses the width it has";

  AddBox("Pillar", {0, 0, 2}, {0.3f, 0.3f, 0.3f}).transform.scale = {6, 3, 0.2f};
  EXPECT_EQ(lettersIn(Draw(), left, right), 0) << "hidden by what stands in front, and never over it";
  // Out of the way again, so that the next count can only be 0 because of the way the text faces.
  world_.Find("Pillar")->SetActive(false);

  sign.transform.rotation = glm::quat(1, 0, 0, 0);  // now it reads away from the camera
  EXPECT_EQ(lettersIn(Draw(), left, right), 0) << "text is not seen from behind";
}

// Below a scale of 1 the scene is drawn at fewer pixels and scaled up, and the sign's letters are
// drawn after it at the window's own pixels, still hidden by what stands in front of them.
TEST_F(RenderSceneTest, AtAScaleTheSceneIsScaledUpAndTheSignsLettersStaySharpAndHidden) {
  AddCamera({0, 0, 0});
  AddBox("Board", {0, 0, 3.05f}, {0.05f, 0.05f, 0.1f}).transform.scale = {4, 1, 0.1f};
  AddBox("Red", {-1.2f, 0.6f, 3}, {1, 0, 0}).transform.scale = {0.5f, 0.5f, 0.5f};
  Object& sign = world_.Create("Sign");
  sign.transform.position = {0, 0, 2.99f};
  sign.transform.rotation = EulerDegrees({0, 180, 0});
  auto& text = sign.Add<TextMesh>();
  text.text = "IRON HALL";
  text.color = {1.0f, 0.85f, 0.1f};
  text.size = 0.5f;
  // Letters are bright yellow; the red box is not.
  const auto letters = [](const std::vector<std::uint8_t>& pixels) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb c = At(pixels, x, y);
        // Green is asked for as well as red, which keeps the red box out of the count.
        count += c[0] > 60 && c[1] > 40 && c[2] * 2 < c[0] ? 1 : 0;
      }
    return count;
  };
  const std::vector<std::uint8_t> full = Draw(1.0f);
  // The scene is drawn at 80 by 60 and at 120 by 90 pixels, while the window that is read back
  // keeps its size.
  for (const float scale : {0.5f, 0.75f}) {
    const std::vector<std::uint8_t> scaled = Draw(scale);
    const int fullLetters = letters(full);
    ASSERT_GT(fullLetters, 100);
    // A tenth is allowed for edges, where a letter's pixels blend with a board that was itself
    // scaled up.
    EXPECT_NEAR(letters(scaled), fullLetters, fullLetters * 0.1) << "the same letters at scale " << scale;
    // The box, scaled up, lies where it lay; its middle is as red.
    const glm::vec2 box =
        Project(MakeCameraView(*ActiveCamera(world_), kWidth, kHeight), {-1.2f, 0.6f, 3}).value().pixel;
    // The place was projected for the full window, so it only fits if the scaled scene fills the
    // window again without a shift.
    EXPECT_TRUE(IsRed(At(scaled, int(box.x), int(box.y)))) << "scale " << scale;
  }

  AddBox("Pillar", {0, 0, 2}, {0.3f, 0.3f, 0.3f}).transform.scale = {6, 3, 0.2f};
  // The letters are drawn after the scene, so they can only be hidden by the depth kept from the
  // smaller picture.
  EXPECT_EQ(letters(Draw(0.5f)), 0) << "hidden by what stands in front at the scene's own depth";
}

// A modal panel's backdrop is drawn into the scene: every surface and the sky go the same way
// towards its colour as a layer over them would take them.
TEST_F(RenderSceneTest, DimmingTakesTheSceneAndTheSkyTowardsTheBackdrop) {
  AddCamera({0, 0, 0});
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  const std::vector<std::uint8_t> plain = Draw();
  // The first three are the backdrop's colour and the last its strength. A pixel of (200, 10, 10)
  // should become (100, 5, 30.5): half of itself, plus 0.2 * 0.5 * 255 = 25.5 in blue.
  const glm::vec4 dim(0.0f, 0.0f, 0.2f, 0.5f);
  const std::vector<std::uint8_t> dimmed = Draw(1.0f, dim);
  // The box's middle and a corner of sky.
  for (const auto& [x, y] : {std::pair{kWidth / 2, kHeight / 2}, std::pair{4, 4}}) {
    const Rgb before = At(plain, x, y);
    const Rgb after = At(dimmed, x, y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(after[c], before[c] * (1.0f - dim.w) + dim[c] * dim.w * 255.0f, 2.0f)
          << "channel " << c << " at " << x << "," << y;
  }
  // The dimming is passed with each Render, so a frame drawn without it must show no trace of the
  // last.
  EXPECT_TRUE(Near(Centre(Draw()), Centre(plain))) << "and back once the panel closes";
}

TEST_F(RenderSceneTest, WhatTheCameraCarriesShowsInTheLowerRightEvenAgainstAWall) {
  Object& eye = AddCamera({0, 0, 0}).GetObject();
  Object& hands = world_.Create("Hands", &eye);
  hands.transform.position = {0, -0.3f, 0.9f};
  AddBox("Carried", {0, 0, 0}, {1, 0, 0}, &hands).transform.scale = glm::vec3(0.5f);
  // By depth alone this wall would cover the carried box, so the box shows only if it is drawn
  // without regard to the world's depth.
  AddBox("Wall", {0, 0, 0.5f}, {0, 1, 0}).transform.scale = {4, 4, 0.1f};  // nearer than the hands
  const auto pixels = Draw();
  EXPECT_TRUE(IsRed(At(pixels, int(kWidth * 0.85f), int(kHeight * 0.8f)))) << "the item, over the wall";
  EXPECT_TRUE(IsGreen(Centre(pixels))) << "the middle of the view stays clear";
  // The same height on the left side, to show that the item keeps to its own corner.
  EXPECT_TRUE(IsGreen(At(pixels, int(kWidth * 0.15f), int(kHeight * 0.8f))));
}

TEST_F(RenderSceneTest, AJointedPartIsPosedByTheAnimatorsState) {
  AssetCatalogue assets;
  MeshKind& arm = assets.meshes["arm"];
  MeshPart& part = arm.parts.emplace_back();
  part.shape = "cube";
  // The part is 1 tall and centred at -0.5, so it hangs from y = 0 down to -1 and half a turn
  // about its top puts it between 0 and 1.
  part.position = {0, -0.5f, 0};
  part.scale = {0.2f, 1.0f, 0.2f};
  part.joint = "shoulder";
  arm.joints["shoulder"].axis = {0, 0, 1};
  arm.animations["raised"].joints["shoulder"].angle = 180.0f;  // from hanging down to pointing up
  world_.SetAssets(&assets);
  AddCamera({0, 0, 0});
  Object& figure = AddBox("Arm", {0, 0, 4}, {1, 0, 0});
  figure.Get<MeshRenderer>()->mesh = "arm";
  auto& animator = figure.Add<Animator>();
  animator.states = {"idle", "raised"};
  const CameraView view = MakeCameraView(*ActiveCamera(world_), kWidth, kHeight);
  // One point lies inside the hanging arm and the other inside the raised one, so exactly one of
  // them is red in each pose.
  const auto below = Project(view, {0, -0.6f, 4});
  const auto above = Project(view, {0, 0.6f, 4});
  ASSERT_TRUE(below && above);
  auto pixels = Draw();
  EXPECT_TRUE(IsRed(At(pixels, int(below->pixel.x), int(below->pixel.y))));
  EXPECT_FALSE(IsRed(At(pixels, int(above->pixel.x), int(above->pixel.y))));
  animator.Play("raised");
  for (int frame = 0; frame < 4; ++frame) world_.Step(FrameInput{}, 0.1f);  // for the change to blend in
  pixels = Draw();
  EXPECT_FALSE(IsRed(At(pixels, int(below->pixel.x), int(below->pixel.y))));
  EXPECT_TRUE(IsRed(At(pixels, int(above->pixel.x), int(above->pixel.y)))) << "turned about its shoulder";
  world_.SetAssets(nullptr);
}

TEST_F(RenderSceneTest, EachFrameCountsItsDrawCallsAndTriangles) {
  AddCamera({0, 0, 0});
  // The same name, and so the same mesh and material, is what allows all five to go in one
  // instanced draw.
  for (int i = 0; i < 5; ++i) AddBox("Box", {float(i) - 2.0f, 0, 6}, {1, 0, 0});
  Draw();
  // A copy, since the next Draw changes the renderer's counts.
  const RenderStats first = renderer_.Stats();
  EXPECT_GE(first.drawCalls, 2) << "the boxes in one instanced draw, and the shadow map's";
  EXPECT_LE(first.drawCalls, 3);
  // A cube has 12 triangles, so whole cubes must come out in both the scene and the shadow map, at
  // least the five boxes' 60.
  EXPECT_EQ(first.triangles % 12, 0);
  EXPECT_GE(first.triangles, 5 * 12);
  Draw();
  EXPECT_LT(renderer_.Stats().drawCalls, first.drawCalls) << "nothing moved: the shadow map is kept";
}

TEST_F(RenderSceneTest, ChangingTheSharedFloorMaterialsTextureShowsAtOnce) {
  Object& eye = AddCamera({0, 2, 0}).GetObject();
  eye.transform.rotation = EulerDegrees({60, 0, 0});  // looking down at the floor
  Object& floor = world_.Create("Floor");
  floor.transform.scale = {20, 0.2f, 20};
  auto& renderer = floor.Add<MeshRenderer>();
  renderer.mesh = "cube";
  renderer.materialName = "floor";
  // Looks the material up by its name, so the floor holds the shared one and sees the change made
  // through Materials() below without being bound again.
  renderer.BindMaterial(world_.Materials());
  const auto before = Draw();

  world_.Materials().Get("floor")->mainTexture = "checker";
  const auto after = Draw();
  long difference = 0;
  for (std::size_t i = 0; i < before.size(); ++i) difference += std::abs(int(before[i]) - int(after[i]));
  // The sum runs over all four channels, so a pixel must change by at least 21 steps in total on
  // average, which is 403200 over the 19200 pixels.
  EXPECT_GT(difference / long(kWidth * kHeight), 20) << "the average pixel changes clearly";
}

}  // namespace
}  // namespace ih::desktop
