/*
 * Swaps a customer due to change for a changed copy: the trigger notes its path and character,
 * removes it and has the spawner put the copy in its place.
 */
#include "customers/changing_room.h"

#include "cleanliness/garbage_manager.h"
#include "core/core_keys.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customers_keys.h"
#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"

namespace ih {

void ChangingRoom::OnTriggerEnter(Collider& other) {
  Object& visitor = other.GetObject();
  if (visitor.tag != tags::Customer || visitor.IsDestroyed()) return;
  Customer* customer = visitor.Get<Customer>();
  // MembershipOk and the spawn of a returning member set IsChangDress; a customer without it walks
  // through unchanged.
  if (!customer || !customer->IsChangDress) return;
  GetWorld().GetLog().Line(keys::kLogChangingRoom);
  if (PathMover* mover = customer->Mover()) mover->SetEnabled(false);
  if (NavigationAgent* agent = customer->Agent()) agent->SetOn(false);
  // The path's lock is not freed here: it passes to the replacement, whose CustomerReturn releases
  // it, or Spwancustomer does when it can make none.
  PathIndex = customer->path;
  customerIndex = customer->CustomerIndex;
  CustomerManager* spawner = CustomerManager::_CM.Get();
  // The changed customer takes the removed one's place and heading, read before it is freed.
  if (spawner) spawner->SecondSpwnPosition = &visitor;
  visitor.SetActive(false);
  GetWorld().Destroy(visitor);
  if (spawner) spawner->Spwancustomer(customerIndex, PathIndex);
  if (GarbageManager* cleaning = GarbageManager::GM.Get()) cleaning->shirt();
}

void ChangingRoom::Fields(FieldVisitor& v) {
  v.Visit("customerIndex", customerIndex);
  v.Visit("PathIndex", PathIndex);
}

}  // namespace ih
