#pragma once
// What the proximity sensor offers at the cleaning's objects: the trash container, trash bags,
// wipeable dirt and the other garbage (see core/interaction.h).

#include "core/interaction.h"

namespace ih {

Interactions CleanlinessInteractions();

}  // namespace ih
