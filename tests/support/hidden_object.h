#pragma once
// Fixture scenes build many panels and markers that start switched off, as the game's own
// scene files declare them.

#include <string>
#include <utility>

#include "platform/core/world.h"

namespace ih {

inline Object& Hidden(World& w, std::string name, Object* parent = nullptr) {
  Object& o = w.Create(std::move(name), parent);
  o.SetActive(false);
  return o;
}

}  // namespace ih
