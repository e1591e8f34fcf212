// The scene renderer drawing small fixture worlds into an off-screen window, read back with
// glReadPixels. SDL's offscreen video driver and Mesa's software renderer need no display; a
// machine that cannot make the context skips these, saying why.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/offscreen_gl.h"
#include "desktop/render/gl_api.h"
#include "desktop/render/scene_lighting.h"
#include "desktop/render/scene_renderer.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/object_effects.h"
#include "platform/render/text_mesh.h"

namespace ih::desktop {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

using Rgb = std::array<int, 3>;

Rgb Bytes(glm::vec3 color) {
  return {int(std::lround(color.x * 255)), int(std::lround(color.y * 255)), int(std::lround(color.z * 255))};
}

class RenderSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UseOffscreenVideo();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      missing_ = SDL_GetError();
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) missing_ = SDL_GetError();
  }

  static void TearDownTestSuite() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context off screen: " << missing_;
    std::string error;
    ASSERT_TRUE(renderer_.Init(false, error)) << error;
  }

  // A camera at `position` looking down +z, as scene data faces things.
  Camera& AddCamera(glm::vec3 position, int priority = 0) {
    Object& object = world_.Create("Camera");
    object.transform.position = position;
    Camera& camera = object.Add<Camera>();
    camera.priority = priority;
    camera.fieldOfView = 60.0f;
    return camera;
  }

  Object& AddBox(const char* name, glm::vec3 position, glm::vec3 color, Object* parent = nullptr) {
    Object& object = world_.Create(name, parent);
    object.transform.position = position;
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = "cube";
    auto material = world_.Materials().Get(name);
    material->color = color;
    renderer.SetMaterial(material);
    return object;
  }

  std::vector<std::uint8_t> Draw() { return Draw(renderer_); }
  std::vector<std::uint8_t> Draw(SceneRenderer& renderer) {
    renderer.Render(world_, kWidth, kHeight);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  // (x, y) with y down, as the window has it.
  static Rgb At(const std::vector<std::uint8_t>& pixels, int x, int y) {
    const std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static Rgb Centre(const std::vector<std::uint8_t>& pixels) { return At(pixels, kWidth / 2, kHeight / 2); }

  static bool IsRed(Rgb c) { return c[0] > 100 && c[1] < c[0] / 3 && c[2] < c[0] / 3; }
  static bool IsGreen(Rgb c) { return c[1] > 100 && c[0] < c[1] / 3 && c[2] < c[1] / 3; }
  static bool Near(Rgb a, Rgb b) {
    return std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 && std::abs(a[2] - b[2]) <= 2;
  }

  static SDL_Window* window_;
  static SDL_GLContext context_;
  static std::string missing_;
  World world_;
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
  world_.MakeTemplate("RedTemplate").transform.position = {0, 0, 3};
  AddBox("Blue", {0, 0, -1.5f}, {0, 0, 1}, world_.Find("RedTemplate"));
  EXPECT_TRUE(IsRed(Centre(Draw()))) << "a template's boxes are not drawn, even in front";
}

TEST_F(RenderSceneTest, TheShadersRunUnchangedAsGlslEs) {
  // Desktop GL accepts GLSL ES 3.00 where it has the ES 3 compatibility extension, which lets the
  // phone and browser form of every shader be compiled and drawn here.
  bool esShaders = false;
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i)
    esShaders |= std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)))) ==
                 "GL_ARB_ES3_compatibility";
  if (!esShaders) GTEST_SKIP() << "this GL cannot compile GLSL ES";
  SceneRenderer es;
  std::string error;
  ASSERT_TRUE(es.Init(true, error)) << error;
  AddCamera({0, 0, 0});
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  EXPECT_TRUE(IsRed(Centre(Draw(es))));
}

TEST_F(RenderSceneTest, WithoutACameraTheFrameIsClearedDark) {
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  const auto pixels = Draw();
  EXPECT_TRUE(Near(Centre(pixels), Bytes(lighting::kNoCameraColor)));
}

TEST_F(RenderSceneTest, TheActiveCameraOfHighestPriorityIsDrawn) {
  AddCamera({0, 0, 0}, 1);
  Camera& flight = AddCamera({10, 0, 0}, 5);
  AddBox("Red", {0, 0, 3}, {1, 0, 0});
  AddBox("Green", {10, 0, 3}, {0, 1, 0});
  EXPECT_TRUE(IsGreen(Centre(Draw())));

  flight.GetObject().SetActive(false);
  EXPECT_TRUE(IsRed(Centre(Draw())));
}

TEST_F(RenderSceneTest, HighlightAndOutlineVisiblyMarkAnObject) {
  AddCamera({0, 0, 0});
  Object& parent = world_.Create("Usable");
  AddBox("Red", {0, 0, 4}, {1, 0, 0}, &parent);
  auto& highlight = parent.Add<Highlight>();
  auto& outline = world_.Find("Red")->Add<Outline>();
  outline.color = {0, 1, 0};
  const auto plain = Draw();

  highlight.SetOn(true);
  const Rgb lit = Centre(Draw());
  EXPECT_GT(lit[1], Centre(plain)[1] + 40) << "a highlight on the parent tints the child towards its yellow";

  highlight.SetOn(false);
  outline.SetOn(true);
  const auto outlined = Draw();
  int band = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) band += IsGreen(At(outlined, x, y)) && !IsGreen(At(plain, x, y));
  EXPECT_GT(band, 100) << "the outline's colour shows around and along the box";
}

TEST_F(RenderSceneTest, ChangingTheSharedFloorMaterialsTextureShowsAtOnce) {
  Object& eye = AddCamera({0, 2, 0}).GetObject();
  eye.transform.rotation = EulerDegrees({60, 0, 0});  // looking down at the floor
  Object& floor = world_.Create("Floor");
  floor.transform.scale = {20, 0.2f, 20};
  auto& renderer = floor.Add<MeshRenderer>();
  renderer.mesh = "cube";
  renderer.materialName = "floor";
  renderer.BindMaterial(world_.Materials());
  const auto before = Draw();

  world_.Materials().Get("floor")->mainTexture = "checker";
  const auto after = Draw();
  long difference = 0;
  for (std::size_t i = 0; i < before.size(); ++i) difference += std::abs(int(before[i]) - int(after[i]));
  EXPECT_GT(difference / long(kWidth * kHeight), 20) << "the average pixel changes clearly";
}

}  // namespace
}  // namespace ih::desktop
