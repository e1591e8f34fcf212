#pragma once
// The cleanliness settings keys. Every reader and writer uses these; the texts are what saved
// games hold, misspellings included, and never change.

#include <string>
#include <string_view>

#include "platform/settings/indexed_key.h"

namespace ih::keys {

// 1 once the cleaning tutorial is done and the office computer is open to the player.
inline constexpr std::string_view TutrialComplete = "tutrialComplete";
// How many starting garbage items have been removed (the tutorial's count).
inline constexpr std::string_view GargbageCounter = "GargbageCounter";
// How many window covers have been wiped.
inline constexpr std::string_view WCounter = "WCounter";

// 1 once the starting garbage item of that index is gone; it is not placed again.
inline std::string GarbageIndex(int item) {
  return IndexedKey("GarbageIndex", item);
}
// 1 once that window has been cleaned; it gets no dirty cover again.
inline std::string WindowIndex(int window) {
  return IndexedKey("windowIndex", window);
}

}  // namespace ih::keys
