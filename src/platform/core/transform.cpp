/*
 * Builds an object's local matrix and converts between degrees and quaternions, with both
 * conversions sharing one rotation order.
 */
#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ih {

glm::mat4 Transform::Matrix() const {
  // Points are scaled first, then rotated, then moved: with scale 2, no rotation and position x =
  // 1, x = 1 lands at 3.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

glm::quat EulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return yaw * pitch * roll;
}

glm::vec3 ToEulerDegrees(glm::quat q) {
  // Inverse of EulerDegrees for the yaw-pitch-roll order; pitch is kept within ±90°.
  const glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float pitch = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  const float yaw = std::atan2(m[2][0], m[2][2]);
  const float roll = std::atan2(m[0][1], m[1][1]);
  return glm::degrees(glm::vec3(pitch, yaw, roll));
}

}  // namespace ih
