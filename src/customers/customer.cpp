// Index: parts of the character; creation and start; walking and standing; the desk's hold;
// trigger rules; the end of the visit; effects; fields.
#include "customers/customer.h"

#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "customers/customer_manager.h"
#include "customers/customers_keys.h"
#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "stock/protein_shop.h"

namespace ih {

namespace {
// Arrivals are numbered across the whole run; only their order matters.
std::uint64_t nextArrival = 0;
}  // namespace

// ---- Parts of the character ------------------------------------------------------------------

PathMover* Customer::Mover() const {
  return GetObject().Get<PathMover>();
}
NavigationAgent* Customer::Agent() const {
  return GetObject().Get<NavigationAgent>();
}
Animator* Customer::Anim() const {
  return GetObject().Get<Animator>();
}

// ---- Creation and start ----------------------------------------------------------------------

void Customer::OnCreate() {
  arrival_ = ++nextArrival;
}

void Customer::OnStart() {
  IsInterGate = false;
}

// ---- Walking and standing --------------------------------------------------------------------

void Customer::StandStill() {
  if (Animator* anim = Anim()) anim->Play(keys::kStateIdle);
  if (PathMover* mover = Mover()) mover->Pause();
}

void Customer::WalkOn() {
  if (PathMover* mover = Mover()) mover->Resume();
  if (Animator* anim = Anim()) anim->Play(keys::kStateWalk);
}

void Customer::Move() {
  // Only the desk sends on a customer it holds; a restart queued before it got there must not.
  if (heldAtDesk_) return;
  WalkOn();
}

void Customer::InvokeCancel() {
  CancelInvoke("Move");
}

// ---- The desk's hold -------------------------------------------------------------------------

void Customer::WaitAtDesk() {
  heldAtDesk_ = true;
  InvokeCancel();
  StandStill();
}

void Customer::LeaveDesk() {
  heldAtDesk_ = false;
  InvokeCancel();
  WalkOn();
}

// ---- Trigger rules ---------------------------------------------------------------------------

void Customer::OnTriggerEnter(Collider& other) {
  Object& object = other.GetObject();
  if (!IsMembershipCustomer) {
    EnterAsNewCustomer(object);
  } else {
    EnterAsMember(object);
  }
}

void Customer::EnterAsNewCustomer(Object& other) {
  if (other.tag == tags::IsInterGate) {
    IsInterGate = true;
    if (GarbageManager* cleaning = GarbageManager::GM.Get()) cleaning->FootSteps();
    return;
  }
  if (other.tag != tags::Customer) return;
  const Customer* ahead = other.Get<Customer>();
  if (ahead && WaitsBehind(*ahead)) StandStill();
}

bool Customer::WaitsBehind(const Customer& ahead) const {
  if (ahead.MemberShipCustomer != keys::kMemberShipCustomer || !ahead.IsInterGate) return false;
  // Two new customers inside the gate that touch would each wait for the other to move on;
  // the one that came in first keeps walking.
  if (IsInterGate && ahead.ArrivalOrder() > ArrivalOrder()) return false;
  return true;
}

void Customer::EnterAsMember(Object& other) {
  if (other.tag != tags::Trigger || IsProtenCustomer) return;
  const Identifier* identity = other.Get<Identifier>();
  if (!identity || identity->ObjectName != names::ProtenBar) return;
  // Only a customer who came for the shop stops: a member whose route crosses the bar walks on.
  const CustomerManager* spawner = CustomerManager::_CM.Get();
  if (!spawner || !spawner->IsProteinCustomer(*this)) return;
  GameManager* gm = GameManager::GM.Get();
  // Without a protein shop nobody would ever serve the customer: it walks past the bar.
  if (!gm || !gm->shopItem) return;
  IsProtenCustomer = true;
  StandStill();
  gm->shopItem->CustomerArrived(GetObject());
}

void Customer::OnTriggerExit(Collider& other) {
  if (IsMembershipCustomer || heldAtDesk_) return;
  const Object& object = other.GetObject();
  if (object.tag != tags::Customer) return;
  const Customer* ahead = object.Get<Customer>();
  if (!ahead || ahead->MemberShipCustomer != keys::kMemberShipCustomer) return;
  Invoke("Move", kQueueRestartDelay, [this] { Move(); });
}

// ---- The end of the visit --------------------------------------------------------------------

void Customer::CustomerReturn() {
  if (CustomerManager* spawner = CustomerManager::_CM.Get()) spawner->Unlock(path);
  Invoke("Destoy", kRemoveAfterVisit, [this] { Destoy(); });
}

void Customer::Destoy() {
  GetWorld().GetLog().Line(keys::kLogCustomerReturn);
  RemoveCharacter();
}

bool Customer::LeavesTheBar() const {
  return IsInvoking("ProtenCustomerDestroy");
}

void Customer::ProtenCustomer() {
  // Sent on once only: a second call would ask for a second customer to follow it.
  if (LeavesTheBar()) return;
  Invoke("ProtenCustomerDestroy", kRemoveAfterBar, [this] { ProtenCustomerDestroy(); });
  if (CustomerManager* spawner = CustomerManager::_CM.Get()) spawner->ProtenCustomer();
  WalkOn();
}

void Customer::ProtenCustomerDestroy() {
  RemoveCharacter();
}

void Customer::RemoveCharacter() {
  if (PathMover* mover = Mover()) mover->SetEnabled(false);
  if (NavigationAgent* agent = Agent()) agent->SetOn(false);
  Object& character = GetObject();
  character.SetActive(false);
  GetWorld().Destroy(character);
}

void Customer::MembershipOk() {
  IsInterGate = false;
  IsMembershipCustomer = true;
  IsRegister = true;
  IsChangDress = true;
}

// ---- Effects ---------------------------------------------------------------------------------

void Customer::Particalactive() {
  GreenPartical->SetActive(true);
}

void Customer::ParticalOff() {
  GreenPartical->SetActive(false);
}

// ---- Fields ----------------------------------------------------------------------------------

void Customer::Fields(FieldVisitor& v) {
  v.Visit("MemberShipCustomer", MemberShipCustomer);
  v.Visit("path", path);
  v.Visit("CustomerIndex", CustomerIndex);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("IsRegister", IsRegister);
  v.Visit("Sprite", Sprite);
  v.Names(AssetKind::Sprite);
  v.Visit("Name", Name);
  v.Visit("SurName", SurName);
  v.Visit("IsInterGate", IsInterGate);
  v.Visit("IsMembershipCustomer", IsMembershipCustomer);
  v.Visit("IsChangDress", IsChangDress);
  v.Visit("Isworkout", Isworkout);
  v.Visit("IsProtenCustomer", IsProtenCustomer);
  v.Visit("GreenPartical", GreenPartical);
}

}  // namespace ih
