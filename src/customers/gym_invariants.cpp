// Index: finding customers; locks; RegisterMember; standing still; the number of objects;
// AfterFrame.
#include "customers/gym_invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cleanliness/garbage_manager.h"
#include "core/game_manager.h"
#include "customers/customer.h"
#include "customers/customers_keys.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "stock/protein_shop.h"
#include "stock/shop_system.h"

namespace ih {

namespace {

// ---- Finding customers -----------------------------------------------------------------------

// The object's customer. The type name is compared before the cast: a cast that fails walks
// the component's class tree comparing names, and a full gym has some thousand components.
Customer* CustomerOn(const Object& object) {
  // Comparing the first characters spares a strcmp call for a name that starts differently. The
  // cast still has the last word: if it fails, the search goes on to the next component.
  for (const auto& component : object.Components())
    if (const char* name = component->TypeName();
        name[0] == Customer::kTypeName[0] && std::strcmp(name, Customer::kTypeName) == 0)
      if (auto* customer = dynamic_cast<Customer*>(component.get())) return customer;
  return nullptr;
}

// Refills the census in place, and clear() keeps the vector's storage for the next frame. The
// customers are raw pointers, so they are good only for the frame they were taken in; AfterFrame
// refills them before it runs a check.
void TakeCensus(const World& world, GymInvariants::Census& census) {
  census.objects = 0;
  census.customers.clear();
  for (const auto& object : world.Objects()) {
    // Being hidden is no reason to be left out: an inactive customer still counts as an object,
    // and its visit can still hold a lock.
    if (object->IsDestroyed() || object->IsTemplate()) continue;
    ++census.objects;
    if (Customer* customer = CustomerOn(*object)) census.customers.push_back(customer);
  }
}

// snprintf is bounded by the buffer, so extreme coordinates shorten the text instead of running
// past its end.
std::string Who(const Customer& customer) {
  const glm::vec3 p = customer.GetObject().Position();
  char at[96];
  std::snprintf(at, sizeof at, " at (%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return "'" + customer.GetObject().name + "'" + at;
}

// Goes by the path the mover follows, not by IsProtenCustomer, so a customer still on its way to
// the bar is recognised too. The early return matters: without a protein path, a mover with no
// path would match it, null against null.
bool IsProteinCustomer(const Customer& customer, const CustomerManager& spawner) {
  if (!spawner.protenPath) return false;
  const PathMover* mover = customer.Mover();
  return mover && mover->path.Get() == spawner.protenPath.Get();
}

// A customer holds its path's lock from its spawn until its workout ends, when its removal is
// scheduled; a protein customer never holds one.
bool HoldsLock(const Customer& customer, const CustomerManager& spawner) {
  // "Destoy" has to stay spelled like the name the removal is scheduled under. With another
  // spelling, a customer walking out would still count as a holder of its path's lock.
  return !IsProteinCustomer(customer, spawner) && !customer.IsInvoking("Destoy");
}

// The subtree of an object, itself included.
int ObjectsIn(const Object& root) {
  // Starts at 1 for the object itself: a root with two children, one of which has a child of its
  // own, gives 1 + 2 + 1 = 4.
  int count = 1;
  for (const Object* child : root.Children()) count += ObjectsIn(*child);
  return count;
}

// Empty references are skipped, and a list without a usable template gives 0, so its product in
// the allowance adds nothing.
int Largest(const std::vector<Ref<Object>>& templates) {
  int largest = 0;
  for (const Ref<Object>& each : templates)
    if (each) largest = std::max(largest, ObjectsIn(*each));
  return largest;
}

template <class T>
T* FindComponent(const World& world) {
  // The first live match in the world's order is taken; a second component of the same type would
  // add nothing to the allowance.
  for (const auto& object : world.Objects())
    if (!object->IsTemplate() && !object->IsDestroyed())
      if (auto* component = object->Get<T>()) return component;
  return nullptr;
}

// Looks at the colliders on the two objects themselves, not on their children. One overlapping
// pair is enough, and colliders that take no part at the moment are passed over.
bool Touch(const Object& a, const Object& b) {
  for (const auto& ca : a.Components()) {
    const auto* first = dynamic_cast<const Collider*>(ca.get());
    if (!first || !first->TakesPart()) continue;
    for (const auto& cb : b.Components()) {
      const auto* second = dynamic_cast<const Collider*>(cb.get());
      if (second && second->TakesPart() && Overlaps(first->ShapeInWorld(), second->ShapeInWorld()))
        return true;
    }
  }
  return false;
}

}  // namespace

// ---- Locks -----------------------------------------------------------------------------------

std::string GymInvariants::CheckLocks(const CustomerManager& spawner) const {
  // Who holds a lock is worked out once for each customer, not once for each path.
  std::vector<const Customer*> holding;
  for (const Customer* c : census_.customers)
    if (HoldsLock(*c, spawner)) holding.push_back(c);
  // The tests run from the harmless case to the rarer ones, and each relies on those before it.
  // With locks {0, 1} and one holder on path 1, path 0 leaves at the first test and path 1 passes
  // all of them. Once the zero cases are dealt with, a value other than 1 is an error whoever
  // holds the path.
  for (std::size_t p = 0; p < spawner.LockPath.size(); ++p) {
    std::vector<const Customer*> holders;
    for (const Customer* c : holding)
      if (c->path == static_cast<int>(p)) holders.push_back(c);
    if (spawner.LockPath[p] == 0 && holders.empty()) continue;
    if (spawner.LockPath[p] == 0)
      return "customer " + Who(*holders.front()) + " is on its visit to path " + std::to_string(p) +
             ", but the path's lock is free";
    if (spawner.LockPath[p] != 1)
      return "the lock of path " + std::to_string(p) + " holds " + std::to_string(spawner.LockPath[p]) +
             ", neither 0 nor 1";
    if (holders.empty())
      return "the lock of path " + std::to_string(p) + " is set, but no live customer's visit holds it";
    if (holders.size() > 1)
      return "the lock of path " + std::to_string(p) + " is held by " + std::to_string(holders.size()) +
             " customers: " + Who(*holders[0]) + " and " + Who(*holders[1]);
  }
  // The loop above compares holders only with indexes of LockPath, so a holder whose path is -1 or
  // past the end matches none of them. This pass catches it.
  for (const Customer* c : holding)
    if (!spawner.HasPath(c->path))
      return "customer " + Who(*c) + " is on its visit to path " + std::to_string(c->path) +
             ", which has no lock";
  return {};
}

// ---- RegisterMember --------------------------------------------------------------------------

std::string GymInvariants::CheckRegisterMember(const CustomerManager& spawner) const {
  // With two new customers walking in and a third held at the desk, the count is 2, because the
  // desk lowers the counter on arrival.
  int onTheirWay = 0;
  for (const Customer* c : census_.customers)
    if (!c->IsMembershipCustomer && !c->IsHeldAtDesk()) ++onTheirWay;
  const int counted = spawner.RegisterMember;
  // The desk lowers the counter only while it is 0 or more, so it rests at -1 at the lowest.
  if (counted == onTheirWay || (counted == -1 && onTheirWay == 0)) return {};
  return "RegisterMember is " + std::to_string(counted) + ", but " + std::to_string(onTheirWay) +
         " new customer" + (onTheirWay == 1 ? " is" : "s are") + " on the way to the desk";
}

// ---- Standing still --------------------------------------------------------------------------

namespace {

// Whether the game itself keeps this customer standing: the waits it has rules for.
bool WaitsByTheRules(const Customer& c, const std::vector<Customer*>& customers) {
  if (c.IsHeldAtDesk()) return true;
  // Without a mover a customer can't be paused, so only the wait at the desk can excuse it.
  const PathMover* mover = c.Mover();
  const bool paused = mover && mover->IsPaused();
  // The flag and the pause are not enough: the shop must also name this very object as its waiting
  // customer.
  if (c.IsProtenCustomer && paused) {
    const GameManager* gm = GameManager::GM.Get();
    if (gm && gm->shopItem && gm->shopItem->ProtenCustomer.Get() == &c.GetObject()) return true;
  }
  if (!c.IsMembershipCustomer && paused) {
    if (c.IsInvoking("Move")) return true;
    // The cheap flag tests come before Touch, which compares collider pairs. The customer ahead
    // needs no excuse of its own here, because it is timed by its own entry.
    for (const Customer* ahead : customers)
      if (ahead != &c && ahead->MemberShipCustomer == keys::kMemberShipCustomer && ahead->IsInterGate &&
          Touch(c.GetObject(), ahead->GetObject()))
        return true;
  }
  return false;
}

}  // namespace

std::string GymInvariants::CheckStandingStill(const CustomerManager&) {
  // Entries of removed customers go first, so the list doesn't grow with every visitor.
  std::erase_if(standing_, [](const Standing& s) { return !s.who; });
  const float seconds = world_.GetTime().DeltaTime();
  for (Customer* c : census_.customers) {
    Object& object = c->GetObject();
    auto found = std::find_if(standing_.begin(), standing_.end(),
                              [&](const Standing& s) { return s.who.Get() == &object; });
    if (found == standing_.end()) {
      // A customer seen for the first time has no earlier position to compare with, so its timing
      // starts at 0 on this frame.
      standing_.push_back(Standing{&object, object.Position(), 0.0f});
      continue;
    }
    // `at` is renewed every frame, so this measures a single frame's step and not the way covered
    // since the customer stopped. A step of 0.00005 counts as standing still.
    const bool moved = glm::distance(found->at, object.Position()) > 1e-4f;
    found->at = object.Position();
    if (moved || WaitsByTheRules(*c, census_.customers)) {
      // A wait by the rules clears the time as moving does, so the full limit is available again
      // once the wait is over.
      found->stillFor = 0.0f;
      continue;
    }
    // With frames of 0.5 s, 120 still frames make exactly 60 s and pass; the 121st is reported.
    // The time isn't cleared by a report, so it is repeated while the customer stays put.
    found->stillFor += seconds;
    if (found->stillFor > kMaxStandStill)
      return "customer " + Who(*c) + " has stood still for more than " +
             std::to_string(static_cast<int>(kMaxStandStill)) + " s outside any wait of the game" +
             (object.ActiveInScene() ? "" : " (hidden)");
  }
  return {};
}

// ---- The number of objects -------------------------------------------------------------------

int GymInvariants::ObjectAllowance() const {
  // An upper bound: every place is taken to hold the largest template that could stand there.
  // Parts missing from the scene add nothing.
  int allowance = 0;
  if (const ShopSystem* store = FindComponent<ShopSystem>(world_)) {
    std::vector<Ref<Object>> machines, mats;
    // The mat entry is kept apart because mats have positions of their own; in one list, a large
    // machine would raise the allowance of the mat positions too.
    for (std::size_t i = 0; i < store->OtherItem.size(); ++i)
      (static_cast<int>(i) == ShopSystem::kMatEntry ? mats : machines).push_back(store->OtherItem[i].Prefab);
    allowance += static_cast<int>(store->SpwanPosition.size()) * Largest(machines);
    allowance += static_cast<int>(store->MatePosition.size()) * Largest(mats);
  }
  // Every route of an exercise place is one place a customer can be sent to.
  int places = 0;
  if (spawner_)
    for (const Ref<WaypointPath>& route : spawner_->Paths) places += route ? 1 : 0;
  if (spawner_) {
    // Ten routes give 3 * 10 + 2 = 32 customers; with a largest template of 6 objects they add
    // 192.
    const int customers = kCustomersPerPlace * places + kProteinCustomers;
    allowance += customers * Largest(spawner_->Customer);
  }
  if (const GarbageManager* dirt = FindComponent<GarbageManager>(world_)) {
    const auto dirtPlaces = static_cast<int>(dirt->RGarbagePosition.size() + dirt->FootstepPosition.size() +
                                             dirt->Shirtposition.size());
    // All kinds share one list because their places are added together. Five places and a largest
    // piece of 2 objects allow 2 * 5 * 2 = 20; if no template is set, each piece still counts as
    // one object.
    std::vector<Ref<Object>> kinds = dirt->RGarbagePrefab;
    kinds.insert(kinds.end(), dirt->shirtpref.begin(), dirt->shirtpref.end());
    kinds.push_back(dirt->footstepprefab);
    // Each piece may become part of a trash bag before the bag is carried out.
    allowance += 2 * dirtPlaces * std::max(Largest(kinds), 1);
  }
  return allowance;
}

std::string GymInvariants::CheckObjectCount() const {
  const int objects = census_.objects;
  // Exactly the allowed number still passes.
  if (objects <= startObjects_ + allowance_) return {};
  return std::to_string(objects) + " objects in the scene, more than its places allow (" +
         std::to_string(startObjects_) + " at the start and " + std::to_string(allowance_) +
         " for machines, customers and dirt); " + std::to_string(census_.customers.size()) + " customers";
}

// ---- The protein shop ------------------------------------------------------------------------

std::string GymInvariants::CheckProteinShop(const CustomerManager& spawner) const {
  int coming = 0;
  for (const Customer* c : census_.customers) {
    const bool forShop = IsProteinCustomer(*c, spawner);
    if (c->IsProtenCustomer && !forShop)
      return "customer " + Who(*c) + " stopped at the protein bar, but it did not come for the shop";
    // A customer leaving the bar no longer counts, so the next may already be coming while it
    // walks out.
    if (forShop && !c->LeavesTheBar()) ++coming;
  }
  if (coming > 1)
    return std::to_string(coming) +
           " protein customers are on their way to the bar or waiting there; one comes at a time";
  const GameManager* gm = GameManager::GM.Get();
  const Protenshop* shop = gm ? gm->shopItem.Get() : nullptr;
  if (!shop) return {};
  if (const Object* waiting = shop->ProtenCustomer.Get()) {
    const Customer* c = waiting->Get<Customer>();
    if (!c || !c->IsProtenCustomer || c->LeavesTheBar() || !c->Mover() || !c->Mover()->IsPaused())
      return "the protein shop's waiting customer '" + waiting->name + "' is not standing at the bar";
    // An empty product list skips the index test, since no index could be valid then.
    if (!shop->PurchasedItem.empty() &&
        (shop->productIndex < 0 ||
         static_cast<std::size_t>(shop->productIndex) >= shop->PurchasedItem.size()))
      return "the waiting protein customer asks for product " + std::to_string(shop->productIndex) +
             ", which the shop does not sell";
  }
  for (std::size_t i = 0; i < shop->PurchasedItem.size(); ++i) {
    const ProteinItem& item = shop->PurchasedItem[i];
    if (item.Quanity < 0 || item.Quanity > ProteinItem::kShelfUnits)
      return "protein shop product " + std::to_string(i) + " holds " + std::to_string(item.Quanity) +
             " units, outside 0 to " + std::to_string(ProteinItem::kShelfUnits);
    // ActiveSelf asks for the unit's own switch, so a hidden parent doesn't make the stock look
    // wrong. Empty slots count as not shown.
    int shown = 0;
    for (const Ref<Object>& unit : item.PlaceItemPositions) shown += unit && unit->ActiveSelf() ? 1 : 0;
    if (shown != item.Quanity)
      return "protein shop product " + std::to_string(i) + " shows " + std::to_string(shown) +
             " units on the shelf, but holds " + std::to_string(item.Quanity);
  }
  return {};
}

// ---- AfterFrame ------------------------------------------------------------------------------

void GymInvariants::StartScene(CustomerManager& spawner) {
  // The census must already be taken, because its object count becomes the baseline. spawner_ is
  // set first, since ObjectAllowance reads the routes and customer templates through it.
  spawner_ = &spawner;
  standing_.clear();
  startObjects_ = census_.objects;
  allowance_ = ObjectAllowance();
}

std::string GymInvariants::AfterFrame() {
  CustomerManager* spawner = CustomerManager::_CM.Get();
  if (!spawner) return {};  // no gym in this scene
  TakeCensus(world_, census_);
  if (spawner != spawner_.Get()) StartScene(*spawner);
  // Only the first fault of a frame is reported and later checks are skipped. The standing times
  // therefore advance only on frames where the lock and counter checks pass.
  std::string fault = CheckLocks(*spawner);
  if (fault.empty()) fault = CheckRegisterMember(*spawner);
  if (fault.empty()) fault = CheckStandingStill(*spawner);
  if (fault.empty()) fault = CheckObjectCount();
  if (fault.empty()) fault = CheckProteinShop(*spawner);
  if (fault.empty()) return {};
  return "frame " + std::to_string(world_.GetTime().FrameCount()) + ": " + fault;
}

}  // namespace ih
