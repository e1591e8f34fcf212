#pragma once
// The drawn camera's view and projection. Scene data faces objects down +z with x to the
// right, as a left-handed world does; OpenGL's eye looks down -z. The view mirrors z so the
// picture keeps x on the right, and triangles seen from outside then turn clockwise on screen.

#include <optional>

#include <glm/glm.hpp>

#include "platform/render/camera.h"

namespace ih::desktop {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec2 viewport{1.0f};  // pixels
  float nearClip = 0.1f;
  float farClip = 200.0f;
  float fieldOfView = 60.0f;    // vertical, degrees
  const Object* eye = nullptr;  // the camera's object: what it carries is held (draw_list.h)
};

// The view of `camera` from its object's world placement, for a window of this size.
CameraView MakeCameraView(const Camera& camera, int width, int height);

struct ScreenPoint {
  glm::vec2 pixel{0.0f};  // window pixels, y down
  float depth = 0.0f;     // metres ahead of the camera
};

// Where a world point lands on screen; empty when it is not ahead of the near plane.
std::optional<ScreenPoint> Project(const CameraView& view, glm::vec3 world);

// The height in pixels of something `metres` tall at this depth ahead of the camera.
float PixelsPerMetre(const CameraView& view, float depth);

// Whether any of a sphere may be seen: it is not wholly outside one of the view's six planes.
bool InView(const CameraView& view, glm::vec3 centre, float radius);

}  // namespace ih::desktop
