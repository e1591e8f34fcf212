/*
 * Keeps one static table pairing each target's name with its function; the lookup by name searches
 * the same table the listing returns, so an entry added there is both listed and found.
 */
#include "fuzz/fuzz_targets.h"

#include <algorithm>
#include <array>

namespace ih::fuzz {

std::span<const FuzzTarget> FuzzTargets() {
  static constexpr std::array kTargets{
      FuzzTarget{"script_reader", FuzzScriptReader},           FuzzTarget{"scene_loader", FuzzSceneLoader},
      FuzzTarget{"translation_loader", FuzzTranslationLoader}, FuzzTarget{"command_line", FuzzCommandLine},
      FuzzTarget{"settings_store", FuzzSettingsStore},
  };
  return kTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  const auto targets = FuzzTargets();
  const auto found =
      std::find_if(targets.begin(), targets.end(), [&](const FuzzTarget& t) { return t.name == name; });
  // Points into the static table, so it stays valid after return.
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace ih::fuzz
