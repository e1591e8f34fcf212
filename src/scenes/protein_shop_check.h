#pragma once
// What the protein shop's scene data must satisfy beyond its fields' own rules: one order
// button and one stock text for every product, no more pictures than products (a customer asks
// for the product of the picture drawn), a full shelf's units for every product, and a box
// template that carries the box's contents.

#include <string>

#include "platform/core/world.h"

namespace ih {

// Empty when every protein shop of the world is sound; otherwise what is wrong, naming the
// object, the component and the field.
std::string CheckProteinShops(const World& world);

}  // namespace ih
