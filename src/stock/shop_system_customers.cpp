// The store's customer requests: a repeating call that asks the spawner, in turn, for a
// customer at an occupied equipment position and for one at a mat.
#include <cstddef>

#include "customers/customer_manager.h"
#include "stock/shop_system.h"

namespace ih {

void ShopSystem::SpwanCustomer() {
  // Started once with the interval read at start; a later change waits for the next start.
  InvokeRepeating("continueSpwn", kFirstRequestDelay, SaneCustomerInterval(CustomerSpwnTimer),
                  [this] { continueSpwn(); });
}

void ShopSystem::continueSpwn() {
  // Equipment and mats each get one request in two, whichever finds nobody to send.
  if (!IsEquip) {
    IsEquip = true;
    RequestEquipmentCustomer();
  } else {
    IsEquip = false;
    RequestMatCustomer();
  }
}

void ShopSystem::RequestEquipmentCustomer() {
  CustomerManager* spawner = CustomerManager::_CM.Get();
  if (!spawner) return;
  // Position i is served by path i.
  for (std::size_t i = 0; i < LockIndex.size(); ++i) {
    const int path = static_cast<int>(i);
    if (LockIndex[i] != 1 || !spawner->HasPath(path) || spawner->IsLocked(path)) continue;
    spawner->MembershipCustomer(path);
    return;
  }
}

void ShopSystem::RequestMatCustomer() {
  CustomerManager* spawner = CustomerManager::_CM.Get();
  if (!spawner) return;
  bool anyMat = false;
  for (int lock : MateLockIndex) anyMat = anyMat || lock == 1;
  if (!anyMat) return;
  // How many mats stand does not limit which of the ten mat paths is used.
  for (int path = CustomerManager::kFirstMatPath;
       path < CustomerManager::kFirstMatPath + CustomerManager::kMatPlaces; ++path) {
    if (!spawner->HasPath(path) || spawner->IsLocked(path)) continue;
    spawner->MembershipCustomer(path);
    return;
  }
}

}  // namespace ih
