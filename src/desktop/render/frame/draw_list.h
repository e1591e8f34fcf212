#pragma once
// What one frame draws, read from the scene without touching the GPU: every mesh of an object
// shown in the scene with its look, marks and pose, what the camera carries, sprites, playing
// particle effects and world text, each resolved through the world's asset declarations to the
// generated art it shows. Kept between frames so that its lists reuse their memory.

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/render/frame/camera_view.h"
#include "desktop/render/frame/material_look.h"
#include "desktop/render/frame/motion_tracker.h"
#include "desktop/render/meshes/mesh_kinds.h"
#include "platform/core/world.h"

namespace ih::desktop {

struct MeshDraw {
  int mesh = 0;        // a MeshKinds id
  int shadowMesh = 0;  // the coarse copy the shadow map is drawn with
  glm::mat4 model{1.0f};
  glm::vec3 scale{1.0f};  // the world size of the mesh's unit, for textures laid out in metres
  SurfaceLook look;
  glm::vec4 glow{0.0f};       // highlight colour and how strongly it shows now
  float depth = 0.0f;         // of the centre, ahead of the camera, for ordering see-through surfaces
  float nearDistance = 0.0f;  // from the camera to the nearest point of the mesh's box
  bool ground = false;        // the camera stands over it (the floor), so it hides nothing
  // Carried by the camera (the item in the player's hands): drawn over the scene, in the lower
  // right of the view, at a size that leaves the view clear.
  bool held = false;
  bool animated = false;  // posed by an animation, so it may move every frame
  bool inView = true;     // may be seen by the camera; what is not still casts its shadow
  std::array<float, kMostMeshJoints> joints{};  // the pose's joint angles, radians
};

struct OutlineDraw {
  int mesh = 0;
  glm::mat4 model{1.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 color{1.0f};
  float width = 2.0f;  // pixels
  bool box = false;    // the plain cube, outlined along its edges
};

struct SpriteDraw {
  glm::vec3 centre{0.0f};
  glm::vec3 axisX{1.0f, 0.0f, 0.0f};  // half the quad's width each way, pointing right as seen
  glm::vec3 axisY{0.0f, 1.0f, 0.0f};
  glm::vec3 color{1.0f};
  std::string_view picture;  // the painted picture it shows
};

struct ParticleDraw {
  glm::vec3 centre{0.0f};
  float elapsed = 0.0f;  // seconds since the effect started
  std::string_view picture;
  glm::vec3 color{1.0f};
  int count = 14;
  float size = 0.2f;  // metres
};

// A line of text standing in the world (TextMesh), read from the side its object faces.
struct TextDraw {
  glm::mat4 model{1.0f};  // the object's placement: the line lies in its x-y plane
  std::string_view text;  // UTF-8, the component's own
  glm::vec3 color{1.0f};
  float size = 0.5f;   // letter height, metres
  float width = 0.0f;  // above 0: the most the line may run, metres
};

struct DrawList {
  std::vector<MeshDraw> meshes;
  std::vector<OutlineDraw> outlines;
  std::vector<SpriteDraw> sprites;
  std::vector<ParticleDraw> particles;
  std::vector<TextDraw> texts;
};

// Fills `out` (cleared first) from the objects shown in the scene; meshes not drawn before are
// built into `meshes`, and the meshes that move are posed by `motions`. `seconds` drives the
// highlight's pulse; it should run on while the game is paused.
void CollectDraws(const World& world, const CameraView& view, double seconds, MeshKinds& meshes,
                  MotionTracker& motions, DrawList& out);

}  // namespace ih::desktop
