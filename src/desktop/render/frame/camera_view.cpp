/*
 * Turns a camera's placement and lens into a CameraView, which the other functions here read
 * without changing. Its matrices take world points to clip space for projection and sphere
 * culling. Window size, clip distances and angle are clamped once, while the view is built, and
 * the later divisions rely on that.
 */
#include "desktop/render/frame/camera_view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace ih::desktop {

CameraView MakeCameraView(const Camera& camera, int width, int height) {
  const Object& object = camera.GetObject();
  CameraView out;
  out.position = object.Position();
  // The view matrix below uses the conjugate as the inverse, which holds only at unit length.
  const glm::quat rotation = glm::normalize(object.Rotation());
  out.forward = rotation * glm::vec3(0, 0, 1);
  out.right = rotation * glm::vec3(1, 0, 0);
  out.up = rotation * glm::vec3(0, 1, 0);
  out.viewport = glm::vec2(float(std::max(width, 1)), float(std::max(height, 1)));
  out.nearClip = std::max(camera.nearClip, 1e-3f);
  // Keeps the depth range from collapsing: near 0.1 with far 0.05 gives far 0.2.
  out.farClip = std::max(camera.farClip, out.nearClip * 2.0f);
  out.fieldOfView = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
  out.eye = &object;
  const float fov = glm::radians(out.fieldOfView);

  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
  out.view =
      mirror * glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1.0f), -out.position);
  out.projection = glm::perspective(fov, out.viewport.x / out.viewport.y, out.nearClip, out.farClip);
  out.viewProjection = out.projection * out.view;
  return out;
}

std::optional<ScreenPoint> Project(const CameraView& view, glm::vec3 world) {
  const float depth = glm::dot(world - view.position, view.forward);
  // Clip w equals this depth, so the division below never meets a zero or negative w.
  if (depth <= view.nearClip) return std::nullopt;
  const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return ScreenPoint{{(ndc.x * 0.5f + 0.5f) * view.viewport.x, (0.5f - ndc.y * 0.5f) * view.viewport.y},
                     depth};
}

bool InView(const CameraView& view, glm::vec3 centre, float radius) {
  // Each plane of the view is a sum or difference of the last row of its matrix and another row.
  const glm::mat4& m = view.viewProjection;
  const glm::vec4 last(m[0][3], m[1][3], m[2][3], m[3][3]);
  for (int row = 0; row < 3; ++row) {
    const glm::vec4 r(m[0][row], m[1][row], m[2][row], m[3][row]);
    for (const glm::vec4 plane : {last + r, last - r}) {
      const float length = glm::length(glm::vec3(plane));
      // Dividing by the normal's length gives a distance comparable with the radius.
      if (length > 0.0f && (glm::dot(glm::vec3(plane), centre) + plane.w) / length < -radius) return false;
    }
  }
  return true;
}

float PixelsPerMetre(const CameraView& view, float depth) {
  // At 60 degrees, 1080 pixels high and 2 metres away: 1.732 * 540 / 2, about 468.
  return view.projection[1][1] * 0.5f * view.viewport.y / std::max(depth, 1e-4f);
}

}  // namespace ih::desktop
