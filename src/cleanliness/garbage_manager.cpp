/*
 * Brings the saved cleaning state back into the scene when the manager starts. Starting items and
 * window covers whose stored flag is 0 are spawned again, and the flags stay in memory for
 * checking the stored counts. That check needs the flags first, and the tutorial step needs the
 * checked counts, so the order in OnStart matters. The visitor method at the end exposes the
 * fields and the rules on their values.
 */
#include "cleanliness/garbage_manager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "cleanliness/cleanliness_keys.h"
#include "cleanliness/garbage.h"
#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

Ref<GarbageManager> GarbageManager::GM;

// ---- Creation and start ----------------------------------------------------------------------

void GarbageManager::OnCreate() {
  // Only an empty GM is filled, so a second manager created while it is set does not take over.
  if (!GM) GM = this;
}

void GarbageManager::OnStart() {
  GetValueFromGarage();
  // Must be set before completetutorial below, which shows its messages through Ui() and so
  // dereferences this reference.
  _UIManager = GameManager::GM;
  const SettingsStore& store = *GetWorld().Settings();
  Gcounter = AtLeastRecorded(store.GetInt(keys::GargbageCounter, 0), Garbageindx, keys::GargbageCounter);
  WCounter = AtLeastRecorded(store.GetInt(keys::WCounter, 0), windowindexLock, keys::WCounter);
  // Dirt left during play vanishes with the scene, so its places are all free again.
  RGarabgeCounter = Fcounter = Scounter = Sscounter = 0;
  // Items thrown toward the next trash bag are not read from the store, so the bin starts from
  // empty.
  counter = 0;
  // Shows the message again for a game resumed with only one of the two jobs done.
  completetutorial();
}

// A count below what the items' own keys record cleaned (a store written by hand, or damaged)
// would ask for more cleaning than there is left, and the tutorial could never end.
int GarbageManager::AtLeastRecorded(int stored, const std::vector<int>& cleaned, std::string_view key) {
  // Any flag other than 0 counts as cleaned, the same test by which the restore skips an item.
  // With flags 1, 0, 1 a stored count of 1 becomes 2, while a stored 3 is kept.
  const auto recorded =
      static_cast<int>(std::count_if(cleaned.begin(), cleaned.end(), [](int flag) { return flag != 0; }));
  if (stored >= recorded) return stored;
  GetWorld().GetLog().Line(std::string(key) + " " + std::to_string(stored) + " in the store is below the " +
                           std::to_string(recorded) + " items recorded cleaned; it counts from " +
                           std::to_string(recorded));
  return recorded;
}

// ---- Restore ---------------------------------------------------------------------------------

namespace {

// Spawns a restored item at its place, or says in the log why it cannot.
Garbage* SpawnRestored(World& world, const Ref<Object>& prefab, const Ref<Object>& place,
                       const Ref<Object>& parent, const std::string& what) {
  if (!prefab || !place) {
    world.GetLog().Line(what + " has no template or place in the scene; it is not restored");
    return nullptr;
  }
  Object& copy = world.Spawn(*prefab, place->Position(), place->Rotation(), parent.Get());
  Garbage* garbage = copy.Get<Garbage>();
  // The copy stays in the scene even then; the null result only keeps the caller from setting
  // fields on it.
  if (!garbage) world.GetLog().Line(what + ": the template carries no Garbage component");
  return garbage;
}

}  // namespace

void GarbageManager::GetValueFromGarage() {
  World& world = GetWorld();
  const SettingsStore& store = *world.Settings();
  // The template list sets how many starting items there are; the other lists follow it.
  Garbageindx.assign(GarbagePrefab.size(), 0);
  for (std::size_t i = 0; i < GarbagePrefab.size(); ++i) {
    const std::string key = keys::GarbageIndex(static_cast<int>(i));
    // A key not yet in the store reads as 0, so a new game spawns the full set.
    Garbageindx[i] = store.GetInt(key, 0);
    if (Garbageindx[i] != 0) continue;
    // A position list shorter than the template list gives an empty place here instead of a read
    // past its end.
    const Ref<Object> place = i < GarbagePosition.size() ? GarbagePosition[i] : Ref<Object>();
    if (Garbage* garbage = SpawnRestored(world, GarbagePrefab[i], place, GarbageParent, key))
      garbage->Index = static_cast<int>(i);
  }
  windowindexLock.assign(windowPosition.size(), 0);
  for (std::size_t i = 0; i < windowPosition.size(); ++i) {
    const std::string key = keys::WindowIndex(static_cast<int>(i));
    windowindexLock[i] = store.GetInt(key, 0);
    if (windowindexLock[i] != 0) continue;
    if (Garbage* garbage = SpawnRestored(world, windowPrefab, windowPosition[i], WindowParent, key)) {
      garbage->Window = true;
      garbage->Index = static_cast<int>(i);
    }
  }
}

// ---- Fields ----------------------------------------------------------------------------------

void GarbageManager::Fields(FieldVisitor& v) {
  v.Visit("_UIManager", _UIManager);
  v.Visit("Garbageindx", Garbageindx);
  v.Visit("GarbagePosition", GarbagePosition);
  // A rule applies to the field visited just before it, so the two lines must stay together.
  v.Rule(rules::NotEmpty());
  v.Visit("GarbagePrefab", GarbagePrefab);
  v.Rule(rules::NotEmpty());
  v.Visit("GarbageParent", GarbageParent);
  v.Visit("Gcounter", Gcounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("windowindexLock", windowindexLock);
  v.Visit("windowPosition", windowPosition);
  v.Rule(rules::NotEmpty());
  v.Visit("windowPrefab", windowPrefab);
  v.Visit("WindowParent", WindowParent);
  v.Visit("WCounter", WCounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("RGarbagePrefab", RGarbagePrefab);
  // PickRandom indexes this list without checking its size, so it needs at least one entry.
  v.Rule(rules::NotEmpty());
  v.Visit("RGarbagePosition", RGarbagePosition);
  v.Rule(rules::NotEmpty());
  v.Visit("RGarabgeCounter", RGarabgeCounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("footstepprefab", footstepprefab);
  v.Visit("FootstepPosition", FootstepPosition);
  v.Rule(rules::NotEmpty());
  v.Visit("Fcounter", Fcounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("shirtpref", shirtpref);
  v.Rule(rules::NotEmpty());
  v.Visit("Shirtposition", Shirtposition);
  v.Rule(rules::NotEmpty());
  v.Visit("Scounter", Scounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("Sscounter", Sscounter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("garabageObjects", garabageObjects);
  v.Rule(rules::Optional("the item the player is offered to wipe, set at run time"));
  v.Visit("ParticalPrefab", ParticalPrefab);
  v.Visit("ParticalObject", ParticalObject);
  v.Rule(rules::Optional("the cloud of the last wipe, set at run time"));
  v.Visit("Speed", Speed);
  // At 0 the wipe's bar would never fill, and the player would stay locked in place.
  v.Rule(rules::Above(0.0f));
  v.Visit("Isslider", Isslider);
  v.Visit("targetValue", targetValue);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("Trush", Trush);
  v.Visit("counter", counter);
  v.Rule(rules::AtLeast(0.0f));
}

}  // namespace ih
