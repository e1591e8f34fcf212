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
  // Only a path whose mat stands: a customer sent to an empty mat place finds no place to work
  // out at, walks back out and never frees its path, so that path would be lost for the run.
  for (std::size_t k = 0; k < MateLockIndex.size() && k < CustomerManager::kMatPlaces; ++k) {
    const int path = CustomerManager::kFirstMatPath + static_cast<int>(k);
    if (MateLockIndex[k] != 1 || !spawner->HasPath(path) || spawner->IsLocked(path)) continue;
    spawner->MembershipCustomer(path);
    return;
  }
}

}  // namespace ih
