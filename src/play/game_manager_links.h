#pragma once
// What the game manager does with components of the subsystems (the fields that name them, the
// new game's customer interval), supplied here where their types are seen. Linked with the
// game's component types (scenes/component_types.cpp).

#include "core/game_manager.h"

namespace ih {

GameManager::Links GameManagerLinks();

}  // namespace ih
