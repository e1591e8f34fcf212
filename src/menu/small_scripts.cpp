/*
 * Implements three unrelated scene components: an object holder, a number logger and a tester for
 * stored integers. The tester works across two starts: a held key writes a row of numbers to the
 * store, and OnStart later copies them into the lists. The lists in memory do not change at the
 * moment of the key press.
 */
#include "menu/small_scripts.h"

#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "menu/menu_keys.h"
#include "platform/core/world.h"
#include "platform/input/frame_input.h"
#include "platform/settings/settings_store.h"

namespace ih {

// ---- CarFuelTank -----------------------------------------------------------------------------

Ref<CarFuelTank> CarFuelTank::carFuelTank;

void CarFuelTank::Fields(FieldVisitor& v) {
  v.Visit("carOilTank", carOilTank);
}

// ---- NewBehaviourScript ----------------------------------------------------------------------

int TruncateTowardZero(float value) {
  // Comparisons with NaN are false, so without this test it would slip past both bounds and reach
  // the cast.
  if (std::isnan(value)) return 0;
  // -2^31 is a float exactly; 2^31 - 1 is not, and the nearest float above it is 2^31.
  constexpr float kTop = 2147483648.0f;
  if (value >= kTop) return INT_MAX;
  // Strictly less, because -2^31 itself fits an int and can be cast.
  if (value < -kTop) return INT_MIN;
  return static_cast<int>(value);
}

// Overwrites whatever n2 held: 3.5 gives 3, and -3.5 gives -3.
void NewBehaviourScript::OnStart() {
  n2 = TruncateTowardZero(n1);
  GetWorld().GetLog().Line(std::to_string(n2));
}

void NewBehaviourScript::Fields(FieldVisitor& v) {
  v.Visit("n1", n1);
  v.Visit("n2", n2);
}

// ---- testing ---------------------------------------------------------------------------------

std::vector<int>& testing::List(int index) {
  switch (index) {
    case 0:
      return n;
    case 1:
      return n1;
    case 2:
      return n2;
    // Stands for index 3, and any other index lands here too.
    default:
      return n3;
  }
}

void testing::OnStart() {
  const SettingsStore* store = GetWorld().Settings();
  for (int i = 0; i < kLists; ++i) {
    std::vector<int>& list = List(i);
    // The length each list already has decides how many keys are read; an empty list reads none.
    for (std::size_t j = 0; j < list.size(); ++j) {
      list[j] = store ? store->GetInt(keys::Set(i, static_cast<int>(j)), 0) : 0;
      GetWorld().GetLog().Line("working");
    }
  }
}

void testing::OnInput(const FrameInput& input) {
  static constexpr std::array<const char*, kLists> kKeys{"E", "Q", "R", "T"};
  for (int i = 0; i < kLists; ++i) {
    if (!input.IsHeld(kKeys[static_cast<std::size_t>(i)])) continue;
    GetWorld().GetLog().Line(std::to_string(i) + "  =    index");
    // Holding Q writes 0 to 4 under Set(1, 0) to Set(1, 4). Repeating this while the key is held
    // rewrites the same values.
    if (SettingsStore* store = GetWorld().Settings())
      for (int j = 0; j < kKeysWritten; ++j) store->SetInt(keys::Set(i, j), j);
    return;  // the first held key of the four decides
  }
}

void testing::Fields(FieldVisitor& v) {
  v.Visit("n", n);
  v.Visit("n1", n1);
  v.Visit("n2", n2);
  v.Visit("n3", n3);
}

}  // namespace ih
