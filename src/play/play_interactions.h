#pragma once
// What the proximity sensor offers at the objects whose use reaches across the subsystems: the
// computers (the office's and the protein shop's counter), the purchase points, the spray
// bottle's place and the stock boxes (see core/interaction.h).

#include "core/interaction.h"

namespace ih {

Interactions PlayInteractions();

}  // namespace ih
