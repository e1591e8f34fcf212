#pragma once
// The one spawner of customer characters. It copies character templates at the spawn points,
// gives each copy its route and the flags that tell the other components how to treat it, and
// keeps one lock per path so that each exercise place serves one customer at a time. It never
// decides by itself when to spawn: the equipment store, the changing room and the protein shop
// ask it.
//
// Path index: one integer names an exercise place and its route; the store's equipment
// positions are 0 to n-1 and the ten mat places 32 to 41. `Paths` and `LockPath` are indexed
// by it; the entries in between are unused. Nothing here is saved: every load of the game
// scene starts with all locks at 0 and `RegisterMember` at 0.

#include <vector>

#include "platform/core/object.h"
#include "platform/path/waypoint_path.h"

namespace ih {

class Customer;

class CustomerManager : public ComponentOf<CustomerManager> {
 public:
  static constexpr const char* kTypeName = "CustomerManager";
  // While this many new customers are on their way to the desk, further spawns are members.
  static constexpr int kNewCustomersAtOnce = 2;
  // The first mat place's path index, and how many mat places there are.
  static constexpr int kFirstMatPath = 32;
  static constexpr int kMatPlaces = 10;
  static constexpr int kMinPaths = kFirstMatPath + kMatPlaces;

  static Ref<CustomerManager> _CM;
  Ref<Object> FirstSpawnPosition;
  std::vector<Ref<WaypointPath>> membershipPath;
  Ref<Object> SecondSpwnPosition;
  std::vector<Ref<WaypointPath>> Paths;
  std::vector<int> LockPath;
  std::vector<Ref<WaypointPath>> RegisterMemberPath;
  std::vector<Ref<Object>> Customer;
  int RegisterMember = 0;
  Ref<Object> protencustomerPosition;
  Ref<WaypointPath> protenPath;

  // A new customer (while fewer than two are on their way to the desk) or a returning member
  // for the path index `path`; nothing when that path is locked or out of range.
  void MembershipCustomer(int path);
  // A changed customer of the character `chIndex` on `Paths[path]`, at SecondSpwnPosition.
  void Spwancustomer(int chIndex, int path);
  // One protein customer on `protenPath`; nothing while the last one is still on its way to the
  // bar or waiting there.
  void ProtenCustomer();
  // Whether the customer came for the protein shop: it walks `protenPath`.
  bool IsProteinCustomer(const ih::Customer& customer) const;

  // Whether `path` names an entry of LockPath (and of Paths).
  bool HasPath(int path) const;
  bool IsLocked(int path) const;
  // Frees a path's lock; an index outside the list frees nothing.
  void Unlock(int path);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;

 private:
  // A copy of the template `character` at `at`, not yet shown; null when there is none.
  ih::Customer* SpawnCharacter(int character, const Object& at);
  int Draw(std::size_t count);
  void GiveRoute(ih::Customer& customer, const Ref<WaypointPath>& route);

  // The protein customer last sent, until it is removed.
  Ref<ih::Customer> proteinCustomer_;
};

}  // namespace ih
