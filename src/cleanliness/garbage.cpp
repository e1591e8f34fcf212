#include "cleanliness/garbage.h"

#include <string>

#include "cleanliness/cleanliness_keys.h"
#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {

// A window cover has a key of its own; starting garbage (and a trash bag that is saved) counts
// toward the tutorial, and starting garbage keeps its place's key.
void RecordCleaned(Garbage& item, GarbageManager* manager) {
  SettingsStore& store = *item.GetWorld().Settings();
  if (item.Window && !item.IsTrushBag) {
    if (manager && item.Index >= 0 && item.Index < static_cast<int>(manager->windowindexLock.size()))
      manager->windowindexLock[static_cast<std::size_t>(item.Index)] = 1;
    store.SetInt(keys::WindowIndex(item.Index), 1);
    return;
  }
  if (manager) manager->GarageCounter();
  // A trash bag stands at no starting garbage place: its Index is whatever its template holds,
  // and writing that key would mark a starting item as cleaned that may still lie there.
  if (item.IsTrushBag) return;
  store.SetInt(keys::GarbageIndex(item.Index), 1);
}

}  // namespace

void Garbage::Destroy() {
  // A dirt item may be spawned into a scene without the game's managers (a test, a tool); it is
  // still recorded, and only the points and the warning have nowhere to go.
  GameManager* game = GameManager::GM.Get();
  // The dirt warning goes first, so that a tutorial message raised by this clean stays up.
  if (game) Hide(game->uiPanel.NotificationImage);
  // An item is recorded once: a second call (a button pressed twice before the item is gone)
  // writes and counts nothing more. The point is the reward for the cleaning action itself.
  if (!isDestroy && !IsRough) {
    isDestroy = true;
    RecordCleaned(*this, GarbageManager::GM.Get());
  }
  if (game) game->Progress(1);
}

void Garbage::Fields(FieldVisitor& v) {
  v.Visit("Index", Index);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("Window", Window);
  v.Visit("IsTrushBag", IsTrushBag);
  v.Visit("IsRough", IsRough);
  v.Visit("isDestroy", isDestroy);
  v.Visit("trushType", trushType);
  v.Rule(rules::Between(float(kRandomGarbage), float(kShirt)));
}

}  // namespace ih
