#pragma once
// A gym past its tutorial at level 2, continued from the store, and played until it is full:
// all eight equipment positions and ten mat places bought and every one taken, by a workout or
// by a new customer in the desk's queue (the player never serves, so the queue grows until no
// path is free), and dirt at every dirt place. Shared by the logic and the window benchmarks.

#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "cleanliness/cleanliness_keys.h"
#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/exercise_machine.h"
#include "platform/settings/memory_settings_store.h"
#include "scenes/game_scenes.h"
#include "stock/shop_system.h"
#include "stock/stock_keys.h"

namespace ih::bench {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kEquipment = 8;
inline constexpr int kMats = 10;
// Which catalogue entry stands at each equipment position: two of each machine.
inline constexpr int kEntryAt[kEquipment] = {0, 0, 1, 1, 3, 3, 4, 4};

template <class T>
inline std::vector<T*> All(World& world) {
  std::vector<T*> found;
  for (const auto& object : world.Objects())
    if (!object->IsTemplate() && !object->IsDestroyed())
      if (auto* component = object->Get<T>()) found.push_back(component);
  return found;
}

// A gym past its tutorial at level 2, continued from the store, with or without its purchases.
inline std::unique_ptr<GameSession> OpenGym(bool bought, std::string& error) {
  auto store = std::make_unique<MemorySettingsStore>();
  store->SetInt(keys::FirstInstal, 1);
  store->SetInt(keys::TutrialComplete, 1);
  store->SetInt(keys::Level, 2);
  // Customers as often as the store allows, so the gym fills in a minute of play.
  store->SetFloat(keys::CustomerSpwnTimer, 1.0f);
  if (bought) {
    for (int i = 0; i < kEquipment; ++i) store->SetInt(keys::EquipmentPositionIndex(kEntryAt[i], i), 1);
    for (int i = 0; i < kMats; ++i) store->SetInt(keys::EquipmentPositionIndex(ShopSystem::kMatEntry, i), 1);
    store->SetInt(keys::EquipmentTotalBuy, kEquipment);
    store->SetInt(keys::MateTotalBuy, kMats);
  }
  SessionOptions options;
  options.assetsDir = DefaultAssetsDirectory();
  auto session = GameSession::Create(std::move(store), options, error);
  if (!session || !session->EnterScene("GamePlay", kFrame, error)) return nullptr;
  return session;
}

inline int PlacesInUse(World& world) {
  int busy = 0;
  for (const ExerciseMachine* place : All<ExerciseMachine>(world)) busy += place->InUse() ? 1 : 0;
  return busy;
}

// New customers wait at the desk for the player, who never comes: each holds its place's path.
inline int WaitingAtDesk(World& world) {
  int waiting = 0;
  for (const Customer* c : All<Customer>(world))
    waiting += c->IsHeldAtDesk() || !c->IsMembershipCustomer ? 1 : 0;
  return waiting;
}

inline void DropDirtEverywhere() {
  GarbageManager* dirt = GarbageManager::GM.Get();
  if (!dirt) return;
  for (std::size_t i = 0; i < dirt->RGarbagePosition.size(); ++i) dirt->RandomGarbage();
  for (std::size_t i = 0; i < dirt->FootstepPosition.size(); ++i) dirt->FootSteps();
  // One visit in three leaves a shirt.
  for (std::size_t i = 0; i < 3 * dirt->Shirtposition.size(); ++i) dirt->shirt();
}

// Plays until every place is busy and the desk's queue is full; workouts are made to last, so
// the gym stays that way while it is measured.
inline bool FillGym(GameSession& session, std::string& error) {
  World& world = session.GetWorld();
  for (int frame = 0; frame < 3; ++frame) session.Step(FrameInput{}, kFrame);
  for (ExerciseMachine* place : All<ExerciseMachine>(world)) place->time = 1'000'000;
  if (All<ExerciseMachine>(world).size() != std::size_t(kEquipment + kMats)) {
    error = "the bought places were not restored";
    return false;
  }
  for (int frame = 0; frame < 60 * 600; ++frame) {
    // Every path is taken, by a workout or by a customer waiting to buy, and nobody walks.
    const int waiting = WaitingAtDesk(world);
    if (waiting >= 2 && PlacesInUse(world) + waiting == kEquipment + kMats &&
        All<Customer>(world).size() == std::size_t(kEquipment + kMats)) {
      DropDirtEverywhere();
      return true;
    }
    session.Step(FrameInput{}, kFrame);
  }
  error = "the gym did not fill in ten minutes: " + std::to_string(PlacesInUse(world)) + " places busy";
  return false;
}

}  // namespace ih::bench
