#pragma once
// The light the gym is seen in: one directional light from high above, as the ceiling's lamps
// and the daylight through the street side add up to, which casts the shadows; a sky-and-ground
// fill so that faces turned from it still read (the ambient term); and a haze that softens the
// far city floor.

#include <glm/glm.hpp>

namespace ih::desktop::lighting {

inline const glm::vec3 kSunDirection = glm::normalize(glm::vec3(0.32f, 1.0f, -0.4f));  // towards the light
inline constexpr glm::vec3 kSunColor{0.5f, 0.47f, 0.41f};
inline constexpr glm::vec3 kSkyFill{0.68f, 0.7f, 0.75f};
inline constexpr glm::vec3 kGroundFill{0.5f, 0.48f, 0.46f};
inline constexpr glm::vec3 kSkyColor{0.58f, 0.72f, 0.88f};  // the clear colour behind everything
inline constexpr glm::vec3 kNoCameraColor{0.05f, 0.05f, 0.07f};
inline constexpr float kHazeStart = 25.0f;  // metres
inline constexpr float kHazeEnd = 140.0f;
inline constexpr float kHazeMost = 0.8f;

// The shadow map: texels a side, and the most it reaches from the camera each way, in metres;
// within that it covers just the casters, which a gym fits with a few centimetres a texel.
inline constexpr int kShadowMapTexels = 1024;
inline constexpr float kShadowReach = 30.0f;

}  // namespace ih::desktop::lighting
