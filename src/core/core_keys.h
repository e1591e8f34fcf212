#pragma once
// The game core's settings keys, and every tag and object name of the game: those by which the
// player's proximity sensor tells scene objects apart, and those that customers react to. Every
// reader and writer uses these; the texts are what saved games and scenes hold, misspellings
// included, and never change.

#include <string_view>

namespace ih::keys {

// The cash, written at every change; may be negative. The menu's new game and the rewarded
// videos write it too.
inline constexpr std::string_view Cash = "cash";
// 1 once the gym gate is bought: the game can be continued. Absent in a new game.
inline constexpr std::string_view FirstInstal = "FirstInstal";
// Points toward the next level.
inline constexpr std::string_view Points = "Points";
// The level, 0 in a new game.
inline constexpr std::string_view Level = "Level";
// 1 once the protein shop is bought.
inline constexpr std::string_view UnlockProtenShop = "UnlockProtenShop";
// 1 once the office computer's screen has been opened.
inline constexpr std::string_view Computerscreen = "computerscreen";
// Seconds between customer arrivals (a float); billboard adverts shorten it.
inline constexpr std::string_view CustomerSpwnTimer = "CustomerSpwnTimer";

}  // namespace ih::keys

namespace ih::tags {

// An interactable object; its Identifier says which.
inline constexpr std::string_view Trigger = "Trigger";
// Any dirt item: starting garbage, window covers, dirt left during play, trash bags.
inline constexpr std::string_view Garbage = "garbage";
// A wall that can be painted.
inline constexpr std::string_view Wall = "Wall";
// A customer; the desk, the changing room, the exercise places and other customers react to it.
inline constexpr std::string_view Customer = "Customer";
// An exercise machine, which the spray repairs.
inline constexpr std::string_view Interactable = "Interactable";
// The entrance volume, which only customers react to.
inline constexpr std::string_view IsInterGate = "IsInterGate";

}  // namespace ih::tags

namespace ih::names {

// What an Identifier calls an interactable object (Identifier.ObjectName).
inline constexpr std::string_view Computer = "computer";
inline constexpr std::string_view Gate = "gate";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view Shelf = "shelf";
inline constexpr std::string_view Spray = "spray";
inline constexpr std::string_view AdvertiseBoard = "AdvertiseBoard";
inline constexpr std::string_view TrushBin = "TrushBin";
inline constexpr std::string_view Box = "Box";
// Where a protein customer stops once to buy; only customers react to it.
inline constexpr std::string_view ProtenBar = "ProtenBar";

}  // namespace ih::names
