// Dirt that customers leave during play: footprints at the entrance, shirts in the changing
// room and garbage after a workout. Each kind fills its own places in order; the counter of a
// kind is both how many lie around and the index of the next place.
#include <algorithm>

#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "platform/core/world.h"

namespace ih {

namespace {
constexpr const char* kGymFullTerm = "Clean you gym Customer irritate";
constexpr const char* kShopFullTerm = "Clean you shop Customer irritate";
// One changing-room visit in this many leaves a shirt (or the warning).
constexpr int kVisitsPerShirt = 3;
}  // namespace

void GarbageManager::FootSteps() {
  SpawnAtNextPlace(footstepprefab, FootstepPosition, Fcounter, kGymFullTerm);
}

void GarbageManager::shirt() {
  ++Sscounter;
  if (Sscounter < kVisitsPerShirt) return;
  Sscounter = 0;
  SpawnAtNextPlace(PickRandom(shirtpref), Shirtposition, Scounter, kGymFullTerm);
}

void GarbageManager::RandomGarbage() {
  SpawnAtNextPlace(PickRandom(RGarbagePrefab), RGarbagePosition, RGarabgeCounter, kShopFullTerm);
}

bool GarbageManager::SpawnAtNextPlace(const Ref<Object>& prefab, const std::vector<Ref<Object>>& places,
                                      int& placeCounter, const char* fullTerm) {
  // The counter is clamped here as well as where it is lowered, so that no value a scene or a
  // script leaves in it can index past the places.
  placeCounter = std::max(placeCounter, 0);
  if (placeCounter >= static_cast<int>(places.size())) {
    ShowNotification(fullTerm);
    return false;
  }
  const Ref<Object>& place = places[static_cast<std::size_t>(placeCounter)];
  GetWorld().Spawn(*prefab, place->Position(), place->Rotation(), GarbageParent.Get());
  ++placeCounter;
  return true;
}

Ref<Object> GarbageManager::PickRandom(const std::vector<Ref<Object>>& prefabs) {
  const int pick = GetWorld().Random().Range(0, static_cast<int>(prefabs.size()));
  return prefabs[static_cast<std::size_t>(pick)];
}

void GarbageManager::FreePlaceOf(int trushType) {
  int* kind = trushType == Garbage::kFootprint ? &Fcounter
              : trushType == Garbage::kShirt   ? &Scounter
                                               : &RGarabgeCounter;
  *kind = std::max(*kind - 1, 0);
}

}  // namespace ih
