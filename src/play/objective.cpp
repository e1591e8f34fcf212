// Index: what the goal is now; showing it; fields.
#include "play/objective.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cleanliness/cleanliness_keys.h"
#include "cleanliness/garbage.h"
#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "customers/exercise_machine.h"
#include "decoration/gym_name.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/placeholders.h"
#include "platform/settings/settings_store.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

// ---- What the goal is now --------------------------------------------------------------------

bool Shown(const Ref<Object>& object) {
  return object && object->ActiveInScene();
}

// From the gate's purchase to the return flight's end: the building panel, then the naming.
bool NamingRuns(const GameManager& gm) {
  const GymName* naming = gm.gymName.Get();
  return Shown(gm.buildingPanel) || (naming && Shown(naming->NameCamera));
}

const Garbage* BagIn(const Object* object) {
  const Garbage* garbage = object ? object->Get<Garbage>() : nullptr;
  return garbage && garbage->IsTrushBag ? garbage : nullptr;
}

bool DustbinOut() {
  const GarbageManager* cleaning = GarbageManager::GM.Get();
  return cleaning && Shown(cleaning->Trush.DustBin);
}

float DistanceFromPlayer(const GameManager& gm, const Object& object) {
  return gm.FPSPlayer ? glm::distance(gm.FPSPlayer->Position(), object.Position()) : 0.0f;
}

// The nearest shown dirt for which `wanted` holds; null when there is none.
Object* NearestDirt(World& world, const GameManager& gm, bool (*wanted)(const Garbage&)) {
  Object* nearest = nullptr;
  float best = 0.0f;
  for (Object* object : world.FindAllWithTag(tags::Garbage)) {
    const Garbage* garbage = object->Get<Garbage>();
    if (!garbage || object->IsDestroyed() || !wanted(*garbage)) continue;
    const float distance = DistanceFromPlayer(gm, *object);
    if (!nearest || distance < best) {
      nearest = object;
      best = distance;
    }
  }
  return nearest;
}

// Standing at the goal its button is up already; a marker at the player's feet would only say
// "turn round".
constexpr float kAtTheGoal = 1.8f;

bool StandsAt(const GameManager* gm, const Object* target) {
  if (!gm || !gm->FPSPlayer || !target) return false;
  glm::vec3 apart = target->Position() - gm->FPSPlayer->Position();
  apart.y = 0.0f;
  return glm::length(apart) <= kAtTheGoal;
}

// The worn-out machine nearest the player; null while none is.
Object* NearestBrokenMachine(World& world, const GameManager& gm) {
  Object* nearest = nullptr;
  float best = 0.0f;
  for (Object* object : world.FindAllWithTag(tags::Interactable)) {
    const ExerciseMachine* machine = object->Get<ExerciseMachine>();
    if (!machine || !machine->IsDamage || object->IsDestroyed() || !object->ActiveInScene()) continue;
    const float distance = DistanceFromPlayer(gm, *object);
    if (!nearest || distance < best) {
      nearest = object;
      best = distance;
    }
  }
  return nearest;
}

bool IsLyingBag(const Garbage& garbage) {
  return garbage.IsTrushBag;
}
// Not yet cleaned: an item on its way into the dustbin is done with.
bool IsStartingDirt(const Garbage& garbage) {
  return !garbage.IsRough && !garbage.IsTrushBag && !garbage.isDestroy;
}

}  // namespace

Objective::Goal Objective::Current() const {
  const GameManager* gm = GameManager::GM.Get();
  const SettingsStore* store = GetWorld().Settings();
  if (!gm || !store) return {};
  if (store->GetInt(keys::FirstInstal, 0) == 0) return {terms::ObjectiveBuy, {}, gatePoint.Get()};
  if (NamingRuns(*gm)) return {terms::ObjectiveName, {}, nullptr};
  if (Object* broken = NearestBrokenMachine(GetWorld(), *gm)) return RepairGoal(*broken);
  if (store->GetInt(keys::Computerscreen, 0) == 1) {
    if (ShopWantsStock()) return {terms::ObjectiveStockShop, {}, shopComputer.Get()};
    return NextLevelGoal();
  }
  // Any value but 0 means the tutorial is done, as everywhere that reads it. Its end sends the
  // player to the computer, so the line says the same, whatever bag the last item left behind.
  if (store->GetInt(keys::TutrialComplete, 0) != 0) return {terms::ObjectiveComputer, {}, computer.Get()};
  // The container's own marker shows the way while a bag is carried.
  if (gm->IsPickup && BagIn(gm->PickUpObject.Get())) return {terms::ObjectiveContainer, {}, nullptr};
  if (Object* bag = NearestDirt(GetWorld(), *gm, IsLyingBag)) {
    // While the dustbin is out no bag can be picked up: the line says so.
    return {DustbinOut() ? terms::ObjectiveDustbin : terms::ObjectiveTrashBag, {}, bag};
  }
  return CleaningGoal();
}

Objective::Goal Objective::CleaningGoal() const {
  Goal goal{terms::ObjectiveClean, {}, nullptr};
  const GarbageManager* cleaning = GarbageManager::GM.Get();
  const GameManager* gm = GameManager::GM.Get();
  if (!cleaning || !gm) return goal;
  // Counts from the store may stand outside what the scene holds; the line shows what fits it.
  const int items = static_cast<int>(cleaning->GarbagePrefab.size());
  const int windows = static_cast<int>(cleaning->windowPosition.size());
  for (int count :
       {std::clamp(cleaning->Gcounter, 0, items), items, std::clamp(cleaning->WCounter, 0, windows), windows})
    goal.values.push_back(std::to_string(count));
  goal.target = NearestDirt(GetWorld(), *gm, IsStartingDirt);
  return goal;
}

Objective::Goal Objective::RepairGoal(Object& machine) const {
  const GameManager* gm = GameManager::GM.Get();
  const ShopSystem* store = gm ? gm->InventeryStore.Get() : nullptr;
  const std::string title = store ? store->TitleOf(machine) : machine.name;
  Localization* localization = GetWorld().GetLocalization();
  return {terms::ObjectiveRepair, {localization ? localization->Text(title) : title}, &machine};
}

// What the next level opens, and how many points it still needs; nothing past the last plan.
Objective::Goal Objective::NextLevelGoal() const {
  const GameManager* gm = GameManager::GM.Get();
  if (!gm || gm->Level >= 3) return {};
  const int levelsToGo = gm->Level < 2 ? 2 - gm->Level : 1;
  // A level takes more than kPointsPerLevel points: it rises on the first point past them.
  const int missing = std::max(1, levelsToGo * GameManager::kPointsPerLevel + 1 - gm->Point);
  return {
      gm->Level < 2 ? terms::ObjectiveLevel2 : terms::ObjectiveLevel3, {std::to_string(missing)}, nullptr};
}

// Bought, and nothing to sell: no unit on any shelf, no box waiting by the counter or carried to
// the shelf (their own markers show the way then).
bool Objective::ShopWantsStock() const {
  const GameManager* gm = GameManager::GM.Get();
  const SettingsStore* store = GetWorld().Settings();
  if (!gm || !store || store->GetInt(keys::UnlockProtenShop, 0) != 1) return false;
  const Protenshop* shop = gm->shopItem.Get();
  if (!shop || gm->IsPickup || Shown(shop->Indication) || Shown(shop->ShopIndication)) return false;
  return std::all_of(shop->PurchasedItem.begin(), shop->PurchasedItem.end(),
                     [](const ProteinItem& item) { return item.Quanity <= 0; });
}

// ---- Showing it ------------------------------------------------------------------------------

void Objective::OnFrame() {
  Present(Current());
}

void Objective::Present(const Goal& goal) {
  if (marker) marker->target = StandsAt(GameManager::GM.Get(), goal.target) ? nullptr : goal.target;
  if (!goal.term) {
    if (panel && panel->ActiveSelf()) panel->SetActive(false);
    return;
  }
  if (panel && !panel->ActiveSelf()) panel->SetActive(true);
  if (!line) return;
  const std::string& text = TextOf(goal);
  if (line->Term() != goal.term) line->SetTerm(goal.term);
  if (line->text != text) line->SetText(text);
}

const std::string& Objective::TextOf(const Goal& goal) {
  Localization* localization = GetWorld().GetLocalization();
  const int revision = localization ? localization->Revision() : 0;
  if (made_.term == goal.term && made_.values == goal.values && made_.localization == localization &&
      made_.revision == revision)
    return made_.text;
  const std::string words = localization ? localization->Text(goal.term) : goal.term;
  made_ = {localization, revision, goal.term, goal.values, FillPlaceholders(words, goal.values)};
  return made_.text;
}

// ---- Fields ----------------------------------------------------------------------------------

void Objective::Fields(FieldVisitor& v) {
  v.Visit("panel", panel);
  v.Visit("line", line);
  v.Visit("marker", marker);
  v.Visit("gatePoint", gatePoint);
  v.Visit("computer", computer);
  v.Visit("shopComputer", shopComputer);
}

}  // namespace ih
