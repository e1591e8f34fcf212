#pragma once
// An object's placement relative to its parent; world values are derived through the parents.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ih {

struct Transform {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::mat4 Matrix() const;
};

// Degrees around x, y and z, applied in the order y, x, z as a first-person camera expects.
glm::quat EulerDegrees(glm::vec3 degrees);
glm::vec3 ToEulerDegrees(glm::quat rotation);

}  // namespace ih
