#pragma once
// What the decoration's scene data must satisfy beyond its fields' own rules: every wall the
// player is offered to paint can be painted, no two walls or boards save under one number,
// and the billboard view has one banner face for each billboard camera.

#include <string>

#include "platform/core/world.h"

namespace ih {

// Empty when the world's decoration is sound; otherwise what is wrong, naming the object, the
// component and the field.
std::string CheckDecoration(const World& world);

}  // namespace ih
