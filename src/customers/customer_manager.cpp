// Index: creation; paths and locks; new customers and members; changed customers; protein
// customers; spawning; fields.
#include "customers/customer_manager.h"

#include <algorithm>
#include <string>

#include "customers/customer.h"
#include "customers/customers_keys.h"
#include "platform/core/world.h"
#include "platform/path/path_mover.h"

namespace ih {

Ref<CustomerManager> CustomerManager::_CM;

// ---- Creation --------------------------------------------------------------------------------

void CustomerManager::OnCreate() {
  // The handle empties when the previous game scene's spawner is freed, so every load of the
  // game scene registers its own.
  if (!_CM) _CM = this;
  // One lock for every route, so that no path index the scene routes can read past the locks.
  if (LockPath.size() < Paths.size()) LockPath.resize(Paths.size(), 0);
}

// ---- Paths and locks -------------------------------------------------------------------------

bool CustomerManager::HasPath(int path) const {
  return path >= 0 && static_cast<std::size_t>(path) < LockPath.size();
}

bool CustomerManager::IsLocked(int path) const {
  return HasPath(path) && LockPath[static_cast<std::size_t>(path)] != 0;
}

void CustomerManager::Unlock(int path) {
  if (HasPath(path)) LockPath[static_cast<std::size_t>(path)] = 0;
}

// ---- New customers and members ---------------------------------------------------------------

void CustomerManager::MembershipCustomer(int path) {
  if (!HasPath(path)) {
    GetWorld().GetLog().Line("no customer for path " + std::to_string(path) + ": the scene has no such path");
    return;
  }
  // A refused request raises nothing: the counter counts customers really on their way to the
  // desk, so a locked path cannot push every later spawn onto the members' branch.
  if (IsLocked(path) || !FirstSpawnPosition) return;
  const bool newCustomer = RegisterMember < kNewCustomersAtOnce;
  const std::vector<Ref<WaypointPath>>& routes = newCustomer ? membershipPath : RegisterMemberPath;
  if (routes.empty() || Customer.empty()) return;
  const int route = Draw(routes.size());
  const int character = Draw(Customer.size());
  ih::Customer* spawned = SpawnCharacter(character, *FirstSpawnPosition);
  if (!spawned) return;
  LockPath[static_cast<std::size_t>(path)] = 1;
  if (newCustomer) {
    ++RegisterMember;
    spawned->MemberShipCustomer = std::string(keys::kMemberShipCustomer);
  } else {
    spawned->IsMembershipCustomer = true;
    spawned->IsChangDress = true;
  }
  spawned->CustomerIndex = character;
  spawned->path = path;
  GiveRoute(*spawned, routes[static_cast<std::size_t>(route)]);
  spawned->GetObject().SetActive(true);
}

// ---- Changed customers -----------------------------------------------------------------------

void CustomerManager::Spwancustomer(int chIndex, int path) {
  const Object* at = SecondSpwnPosition.Get();
  if (!at) {
    GetWorld().GetLog().Line("a changed customer has no place to stand: SecondSpwnPosition is empty");
    Unlock(path);
    return;
  }
  ih::Customer* spawned = SpawnCharacter(chIndex, *at);
  if (!spawned) {
    // Nobody will walk this path to its end, so nobody would ever free its lock.
    Unlock(path);
    return;
  }
  spawned->IsMembershipCustomer = true;
  spawned->path = path;
  spawned->Isworkout = true;
  // The drawn character goes with the customer: the exercise place picks its posed copy by it,
  // and a template's own stored index may not match its place in the list.
  spawned->CustomerIndex = chIndex;
  const bool routed = path >= 0 && static_cast<std::size_t>(path) < Paths.size();
  GiveRoute(*spawned, routed ? Paths[static_cast<std::size_t>(path)] : Ref<WaypointPath>());
  spawned->GetObject().SetActive(true);
}

// ---- Protein customers -----------------------------------------------------------------------

void CustomerManager::ProtenCustomer() {
  // The shop serves one protein customer at a time: the next comes only once the current one has
  // been served or sent away, whoever else asks meanwhile (the unlock and the start step both do).
  if (ih::Customer* current = proteinCustomer_.Get(); current && !current->LeavesTheBar()) return;
  if (Customer.empty() || !protencustomerPosition || !protenPath) return;
  ih::Customer* spawned = SpawnCharacter(Draw(Customer.size()), *protencustomerPosition);
  if (!spawned) return;
  spawned->IsMembershipCustomer = true;
  GiveRoute(*spawned, protenPath);
  proteinCustomer_ = spawned;
  spawned->GetObject().SetActive(true);
}

bool CustomerManager::IsProteinCustomer(const ih::Customer& customer) const {
  const PathMover* mover = customer.Mover();
  return mover && protenPath && mover->path.Get() == protenPath.Get();
}

// ---- Spawning --------------------------------------------------------------------------------

int CustomerManager::Draw(std::size_t count) {
  return GetWorld().Random().Range(0, static_cast<int>(count));
}

ih::Customer* CustomerManager::SpawnCharacter(int character, const Object& at) {
  if (character < 0 || static_cast<std::size_t>(character) >= Customer.size()) return nullptr;
  const Object* prototype = Customer[static_cast<std::size_t>(character)].Get();
  if (!prototype) return nullptr;
  Object& copy = GetWorld().Spawn(*prototype, at.Position(), at.Rotation());
  ih::Customer* customer = copy.Get<ih::Customer>();
  if (!customer) {
    GetWorld().Destroy(copy);
    return nullptr;
  }
  return customer;
}

void CustomerManager::GiveRoute(ih::Customer& customer, const Ref<WaypointPath>& route) {
  if (PathMover* mover = customer.Mover()) mover->SetPath(route);
}

// ---- Fields ----------------------------------------------------------------------------------

void CustomerManager::Fields(FieldVisitor& v) {
  v.Visit("FirstSpawnPosition", FirstSpawnPosition);
  v.Visit("membershipPath", membershipPath);
  v.Rule(rules::NotEmpty());
  v.Visit("SecondSpwnPosition", SecondSpwnPosition);
  v.Rule(rules::Optional("the changing room points it at each customer it replaces"));
  v.Visit("Paths", Paths);
  v.Rule(rules::Optional("a path index with an exercise place; the indices in between are unused"));
  v.Visit("LockPath", LockPath);
  v.Visit("RegisterMemberPath", RegisterMemberPath);
  v.Rule(rules::NotEmpty());
  v.Visit("Customer", Customer);
  v.Rule(rules::NotEmpty());
  v.Visit("RegisterMember", RegisterMember);
  v.Visit("protencustomerPosition", protencustomerPosition);
  v.Rule(rules::Optional("protein customers, who come once the protein shop opens"));
  v.Visit("protenPath", protenPath);
  v.Rule(rules::Optional("protein customers, who come once the protein shop opens"));
}

}  // namespace ih
