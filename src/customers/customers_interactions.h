#pragma once
// What the proximity sensor offers at customers and exercise machines (see core/interaction.h).

#include "core/interaction.h"

namespace ih {

Interactions CustomersInteractions();

}  // namespace ih
