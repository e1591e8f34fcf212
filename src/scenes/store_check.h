#pragma once
// What the equipment store's scene data must satisfy beyond its fields' own rules: the mat is
// catalogue entry 2, the equipment positions fit below the mats' paths, and no two places of
// the catalogue spell the same saved key.

#include <string>

#include "platform/core/world.h"

namespace ih {

// Empty when every store of the world is sound; otherwise what is wrong, naming the object,
// the component and the field.
std::string CheckEquipmentStores(const World& world);

}  // namespace ih
