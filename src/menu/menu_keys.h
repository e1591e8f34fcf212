#pragma once
// The menu subsystem's settings keys. The main menu itself only reads and writes the core's
// keys ("FirstInstal", "cash"; core/core_keys.h); the developer's test component keeps its own.
// The texts are what saved games hold and never change.

#include <string>

#include "platform/settings/indexed_key.h"

namespace ih::keys {

// The developer test component's value i of its list `list` ("set" followed by both numbers).
inline std::string Set(int list, int i) {
  return IndexedKey("set", list, i);
}

}  // namespace ih::keys
