#pragma once
// How many of the window's pixels the 3D scene is drawn at, for the player's "3D detail". The UI
// is always drawn at the window's own pixels.

#include <glm/glm.hpp>

#include "platform/app/app_services.h"

namespace ih::desktop {

// Automatic detail draws the scene at no more pixels than this: the cost of a desktop's
// 1280x720, which a phone's software or GPU keeps up with, whatever the size of its screen.
inline constexpr double kAutomaticScenePixels = 1280.0 * 720.0;

// The fraction of the window's width and height the scene is drawn at, 1 for every pixel.
float SceneScale(SceneDetail detail, glm::ivec2 window);
// The scene's size in pixels at that scale, at least one pixel each way.
glm::ivec2 ScaledSceneSize(glm::ivec2 window, float scale);

}  // namespace ih::desktop
