#pragma once
// What the proximity sensor offers at the decoration's objects: billboards and paintable walls
// (see core/interaction.h).

#include "core/interaction.h"

namespace ih {

Interactions DecorationInteractions();

}  // namespace ih
