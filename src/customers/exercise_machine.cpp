// Index: creation and start; workout start; turned away; the workout; wear; completion;
// effects; repair run; fields.
#include "customers/exercise_machine.h"

#include <string>

#include "cleanliness/garbage_manager.h"
#include "core/amount_popups.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/gym_report.h"
#include "core/wallet.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customers_keys.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/audio_source.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

bool IsPosedCopy(const Object& object, const std::vector<Ref<Object>>& posed) {
  for (const Ref<Object>& copy : posed)
    if (copy.Get() == &object) return true;
  return false;
}

// The first animator on the place or below it, depth first. The posed copies carry their
// characters' own animators (a workout loop, no "Play" or "Defalt"), so they are passed over
// wherever the scene lists them among the place's parts.
Animator* FindAnimator(Object& object, const std::vector<Ref<Object>>& posed) {
  if (IsPosedCopy(object, posed)) return nullptr;
  if (auto* animator = object.Get<Animator>()) return animator;
  for (Object* child : object.Children())
    if (Animator* found = FindAnimator(*child, posed)) return found;
  return nullptr;
}

void Play(const Ref<AudioSource>& sound) {
  sound->Play();
}

// The customer's walking parts, switched off while it is hidden for the workout.
void SetWalking(CustomerComponent& customer, bool on) {
  if (NavigationAgent* agent = customer.Agent()) agent->SetOn(on);
  if (PathMover* mover = customer.Mover()) mover->SetEnabled(on);
}

}  // namespace

// ---- Creation and start ----------------------------------------------------------------------

void ExerciseMachine::OnCreate() {
  // Wear is not saved: the scene's value is where every load starts and what a repair restores.
  startHealth_ = Health;
}

void ExerciseMachine::OnStart() {
  time = kWorkoutSeconds;
  if (!IsMachine) return;
  Anim = FindAnimator(GetObject(), PrefabObject);
  if (material.empty()) return;
  if (auto shared = GetWorld().Materials().Find(material)) shared->color = glm::vec3(1.0f);
}

// ---- Workout start ---------------------------------------------------------------------------

void ExerciseMachine::OnTriggerEnter(Collider& other) {
  Object& visitor = other.GetObject();
  if (visitor.tag != tags::Customer || visitor.IsDestroyed()) return;
  CustomerComponent* customer = visitor.Get<CustomerComponent>();
  if (!customer || !customer->Isworkout) return;
  // One customer at a time: a second one keeps its workout for the place it is meant for, and
  // the customer on the place keeps its record, so its lock is the one released at the end.
  if (InUse()) return;
  customer->Isworkout = false;
  if (IsDamage) {
    TurnAway(visitor);
  } else {
    StartWorkout(visitor);
  }
}

bool ExerciseMachine::InUse() const {
  return inUse_;
}

void ExerciseMachine::Record(Object& visitor) {
  Customer = &visitor;
  const CustomerComponent* customer = visitor.Get<CustomerComponent>();
  customerindex = customer->CustomerIndex;
  recordedPath_ = customer->path;
}

// ---- Turned away -----------------------------------------------------------------------------

void ExerciseMachine::TurnAway(Object& visitor) {
  Record(visitor);
  GameManager* gm = GameManager::GM.Get();
  if (gm) {
    Show(gm->uiPanel.NotificationImage);
    // The notice names the machine and what it cost, so the player knows where to go.
    if (LocalizedText* notice = gm->Notificationtext.Get()) {
      notice->SetTerm(std::string(keys::kTermMaintain));
      const ShopSystem* store = gm->InventeryStore.Get();
      const std::string title = store ? store->TitleOf(GetObject()) : GetObject().name;
      Localization* localization = GetWorld().GetLocalization();
      notice->values = {localization ? localization->Text(title) : title, std::to_string(kTurnAwayCharge)};
    }
  }
  exerciseComplete();
  Play(TurnAwaySound);
  if (gm) wallet::Charge(*gm, kTurnAwayCharge, CashKind::TurnedAway);
  GymReport::RecordTurnedAway();
  AmountPopups::Rise(GetObject().Position(), -kTurnAwayCharge);
}

// ---- The workout -----------------------------------------------------------------------------

void ExerciseMachine::StartWorkout(Object& visitor) {
  Record(visitor);
  inUse_ = true;
  CustomerComponent& customer = *visitor.Get<CustomerComponent>();
  customer.Particalactive();
  SetWalking(customer, false);
  visitor.SetActive(false);
  if (Ref<Object> posed = PosedCopy()) {
    posed->SetActive(true);
  } else {
    GetWorld().GetLog().Line(GetObject().name + " has no posed copy for character " +
                             std::to_string(customerindex));
  }
  Invoke("exerciseComplete", static_cast<float>(time), [this] { exerciseComplete(); });
  Invoke("ParitcleActive", kEffectAfter, [this] { ParitcleActive(); });
  if (IsMachine && Anim) Anim->Play(keys::kMachinePlay);
  MachineDamage();
}

Ref<Object> ExerciseMachine::PosedCopy() const {
  if (customerindex < 0 || static_cast<std::size_t>(customerindex) >= PrefabObject.size()) return {};
  return PrefabObject[static_cast<std::size_t>(customerindex)];
}

// ---- Wear ------------------------------------------------------------------------------------

void ExerciseMachine::MachineDamage() {
  if (Health >= 1) {
    Health -= kWearPerWorkout;
    return;
  }
  IsDamage = true;
  Show(MachincImage);
}

// ---- Completion ------------------------------------------------------------------------------

void ExerciseMachine::exerciseComplete() {
  inUse_ = false;
  CancelInvoke("exerciseComplete");
  CancelInvoke("ParitcleActive");
  Hide(Partical);
  if (Ref<Object> posed = PosedCopy()) posed->SetActive(false);
  if (CustomerComponent* customer = Customer ? Customer->Get<CustomerComponent>() : nullptr) {
    SetWalking(*customer, true);
    customer->CustomerReturn();
    Customer->SetActive(true);
    if (PathMover* mover = customer->Mover()) mover->StartMoving();
  } else if (CustomerManager* spawner = CustomerManager::_CM.Get()) {
    // The customer is gone before its workout ended; nobody else would free its path.
    spawner->Unlock(recordedPath_);
  }
  if (IsMachine && !IsDamage && Anim) Anim->Play(keys::kMachineRest);
  if (GarbageManager* cleaning = GarbageManager::GM.Get()) cleaning->RandomGarbage();
}

// ---- Effects ---------------------------------------------------------------------------------

void ExerciseMachine::ParitcleActive() {
  CustomerComponent* customer = Customer ? Customer->Get<CustomerComponent>() : nullptr;
  if (!customer) return;
  Show(Partical);
  customer->Particalactive();
}

void ExerciseMachine::ParticlOff() {
  // The customer may have finished its visit and been removed since: then only the place's
  // own effect is left to clear.
  Hide(Partical);
  if (CustomerComponent* customer = Customer ? Customer->Get<CustomerComponent>() : nullptr)
    customer->ParticalOff();
}

// ---- Repair run ------------------------------------------------------------------------------

void ExerciseMachine::MachineRepair() {
  GameManager* gm = GameManager::GM.Get();
  Fill().Start(gm ? gm->slider : Ref<Image>());
}

void ExerciseMachine::OnFrame() {
  if (!Isslider) return;
  GameManager* gm = GameManager::GM.Get();
  if (Fill().Advance(gm ? gm->slider : Ref<Image>(), speed, GetWorld().GetTime().SmoothDeltaTime())) return;
  FinishRepair();
}

void ExerciseMachine::FinishRepair() {
  GameManager* gm = GameManager::GM.Get();
  Fill().Stop(gm ? gm->slider : Ref<Image>());
  if (gm) {
    Hide(gm->uiButton.RepairButton);
    Hide(gm->uiPanel.NotificationImage);
    Show(gm->JoyStick);
  }
  Hide(MachincImage);
  Health = startHealth_;
  IsDamage = false;
  Play(RepairSound);
}

// ---- Fields ----------------------------------------------------------------------------------

void ExerciseMachine::Fields(FieldVisitor& v) {
  v.Visit("time", time);
  v.Rule(rules::Above(0.0f));
  v.Visit("Health", Health);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("PrefabObject", PrefabObject);
  v.Rule(rules::NotEmpty());
  v.Visit("IsMachine", IsMachine);
  v.Visit("Partical", Partical);
  v.Visit("customerindex", customerindex);
  v.Visit("Customer", Customer);
  v.Rule(rules::Optional("the customer of the current or last workout, recorded at run time"));
  v.Visit("Anim", Anim);
  v.Rule(rules::Optional("found at start on a machine"));
  v.Visit("MachincImage", MachincImage);
  v.Visit("material", material);
  v.Names(AssetKind::Material);
  v.Visit("IsDamage", IsDamage);
  v.Visit("Isslider", Isslider);
  v.Visit("targetValue", targetValue);
  v.Visit("speed", speed);
  v.Rule(rules::Above(0.0f));
  v.Visit("RepairSound", RepairSound);
  v.Visit("TurnAwaySound", TurnAwaySound);
}

}  // namespace ih
