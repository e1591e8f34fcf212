#pragma once
// The settings keys of the report of the day and the message history. They are the game's own
// additions, so they carry the "ih." prefix; New game erases them with the rest of the game.
// Keys built at run time are a fixed word followed by a decimal index, with no separator.

#include <array>
#include <string>
#include <string_view>

namespace ih::keys {

// Seconds of game time played in the game scene (a float): the game's clock.
inline constexpr std::string_view StatsClock = "ih.stats.clock";
// The game day that today's figures belong to.
inline constexpr std::string_view StatsDay = "ih.stats.day";
// Today's and all-time figures: the prefix, then the figure's name (ih.stats.today.plan0,
// ih.stats.all.turnedAway, ih.stats.today.cash.machines, ...).
inline constexpr std::string_view StatsToday = "ih.stats.today.";
inline constexpr std::string_view StatsAll = "ih.stats.all.";
// The figures' names after the prefix: "plan" and the plan index, and these.
inline constexpr std::string_view StatsPlan = "plan";
inline constexpr std::string_view StatsTurnedAway = "turnedAway";
inline constexpr std::string_view StatsProtein = "protein";
// Cash by kind: "cash." and the kind's word, in the order of CashKind (whole, so that no word of
// a figure above stands again here).
inline constexpr std::array<std::string_view, 11> StatsCashWords = {
    "cash.membership", "cash.protein",    "cash.reward",     "cash.turnedAway",
    "cash.machines",   "cash.decoration", "cash.staff",      "cash.boxes",
    "cash.billboard",  "cash.expansion",  "cash.setOutright"};
// The plot's samples, oldest first: how many, then cash and points at each.
inline constexpr std::string_view StatsSamples = "ih.stats.samples";
inline std::string StatsCash(int index) {
  return "ih.stats.cash" + std::to_string(index);
}
inline std::string StatsPoints(int index) {
  return "ih.stats.points" + std::to_string(index);
}

// The message history, oldest first: how many, then each notice's term, the values filled into
// it (one a line), the plain words of a notice set without a term, and the game clock when it
// was shown.
inline constexpr std::string_view MessageCount = "ih.msg.count";
inline std::string MessageTerm(int index) {
  return "ih.msg.term" + std::to_string(index);
}
inline std::string MessageValues(int index) {
  return "ih.msg.values" + std::to_string(index);
}
inline std::string MessageText(int index) {
  return "ih.msg.text" + std::to_string(index);
}
inline std::string MessageTime(int index) {
  return "ih.msg.time" + std::to_string(index);
}

}  // namespace ih::keys
