#pragma once
// What the proximity sensor offers at the protein shop's shelf (see core/interaction.h).

#include "core/interaction.h"

namespace ih {

Interactions StockInteractions();

}  // namespace ih
