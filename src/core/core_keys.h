#pragma once
// Settings keys of the game core, named once. Only the keys that code outside the core reads or
// writes are here so far; the core's own literals move here as its files are touched.

#include <string_view>

namespace ih::keys {

// The player's cash, an integer (missing reads 0).
inline constexpr std::string_view Cash = "cash";
// 1 once the gym gate has been bought: there is a game to continue.
inline constexpr std::string_view FirstInstal = "FirstInstal";

}  // namespace ih::keys
