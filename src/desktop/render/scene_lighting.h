#pragma once
// The light the gym is seen in: a warm sun from the street side, a sky-and-ground fill so
// that faces turned from the sun still read, and a haze that softens the far city floor.

#include <glm/glm.hpp>

namespace ih::desktop::lighting {

inline const glm::vec3 kSunDirection = glm::normalize(glm::vec3(0.35f, 0.85f, -0.45f));  // towards the sun
inline constexpr glm::vec3 kSunColor{0.42f, 0.39f, 0.33f};
inline constexpr glm::vec3 kSkyFill{0.74f, 0.76f, 0.82f};
inline constexpr glm::vec3 kGroundFill{0.52f, 0.5f, 0.47f};
inline constexpr glm::vec3 kSkyColor{0.58f, 0.72f, 0.88f};  // the clear colour behind everything
inline constexpr glm::vec3 kNoCameraColor{0.05f, 0.05f, 0.07f};
inline constexpr float kHazeStart = 25.0f;  // metres
inline constexpr float kHazeEnd = 140.0f;
inline constexpr float kHazeMost = 0.8f;

}  // namespace ih::desktop::lighting
