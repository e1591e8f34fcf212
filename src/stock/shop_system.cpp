/*
 * Rebuilds the gym from the saved games' keys when the scene starts, then sets the customer
 * requests going. The start step brings the lock lists up to length, lets the restore read the
 * position keys entry by entry, setting locks and spawning templates, and takes the totals and the
 * interval from the store. Later purchases extend these locks and totals and the customer requests
 * search the locks, so they have to be filled first.
 */
#include "stock/shop_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"
#include "stock/stock_keys.h"

namespace ih {

// ---- Start step ------------------------------------------------------------------------------

void ShopSystem::OnStart() {
  GM = GameManager::GM;
  // A list shorter than its positions would leave a position without a lock to record it.
  if (LockIndex.size() < SpwanPosition.size()) LockIndex.resize(SpwanPosition.size(), 0);
  if (MateLockIndex.size() < MatePosition.size()) MateLockIndex.resize(MatePosition.size(), 0);
  for (std::size_t entry = 0; entry < OtherItem.size(); ++entry) GetValueFref(static_cast<int>(entry));
  const SettingsStore& store = *GetWorld().Settings();
  // Purchases count on from these totals: with 3 stored, buying 2 makes 5, and the free locks
  // among positions 0 to 4 are filled.
  totalBuy = store.GetInt(keys::EquipmentTotalBuy, 0);
  MatetotalBuy = store.GetInt(keys::MateTotalBuy, 0);
  const float stored = store.GetFloat(keys::CustomerSpwnTimer, kDefaultCustomerInterval);
  CustomerSpwnTimer = SaneCustomerInterval(stored);
  // Written so that a stored NaN, which equals nothing, is told as well.
  if (!(CustomerSpwnTimer == stored)) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "stored %s = %g is outside %g to %g s; customers are asked for every %g s",
                  std::string(keys::CustomerSpwnTimer).c_str(), double(stored), double(kMinCustomerInterval),
                  double(kMaxCustomerInterval), double(CustomerSpwnTimer));
    GetWorld().GetLog().Line(line);
  }
  // Comes last because it hands the interval over once: at 15 s the requests fall 5, 20 and 35 s
  // after the start.
  SpwanCustomer();
}

// NaN needs its own test because std::clamp would hand it back unchanged, both of its comparisons
// being false. Otherwise 0 becomes 1, 20 stays 20 and infinity becomes 600.
float ShopSystem::SaneCustomerInterval(float stored) {
  // A value that cannot be read (a stored NULL reads back as NaN) says nothing of the interval.
  if (std::isnan(stored)) return kDefaultCustomerInterval;
  return std::clamp(stored, kMinCustomerInterval, kMaxCustomerInterval);
}

GameManager* ShopSystem::Manager() const {
  // Before the start step has taken the game manager, the single instance stands in for it.
  return GM ? GM.Get() : GameManager::GM.Get();
}

// Null for an index outside the catalogue, which callers must test. The pointer leads into
// OtherItem, so resizing that list invalidates it.
const OtherItems* ShopSystem::Entry(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= OtherItem.size()) return nullptr;
  return &OtherItem[static_cast<std::size_t>(index)];
}

// The first match wins, so entries whose templates share a name all get the earliest one's title.
std::string ShopSystem::TitleOf(const Object& installed) const {
  for (const OtherItems& item : OtherItem)
    if (item.Prefab && item.Prefab->name == installed.name) return item.ObjectName;
  return installed.name;
}

// ---- Restore ---------------------------------------------------------------------------------

void ShopSystem::Install(const OtherItems& item, const Ref<Object>& place) {
  if (!item.Prefab || !place) return;
  GetWorld().Spawn(*item.Prefab, place->Position(), place->Rotation());
}

void ShopSystem::GetValueFref(int entry) {
  const OtherItems* item = Entry(entry);
  if (!item) return;
  const SettingsStore& store = *GetWorld().Settings();
  if (entry == kMatEntry) {
    for (std::size_t j = 0; j < MatePosition.size() && j < MateLockIndex.size(); ++j) {
      // Assigned outright, zeros included, because no other entry uses the mat locks.
      MateLockIndex[j] = store.GetInt(keys::EquipmentPositionIndex(entry, static_cast<int>(j)), 0);
      if (MateLockIndex[j] == 1) Install(*item, MatePosition[j]);
    }
    // Without this return the mat's keys would be read a second time against the equipment
    // positions, and mats would be spawned and locked there.
    return;
  }
  // Every other entry shares these positions, so a position another entry holds stays locked.
  for (std::size_t i = 0; i < SpwanPosition.size() && i < LockIndex.size(); ++i) {
    if (store.GetInt(keys::EquipmentPositionIndex(entry, static_cast<int>(i)), 0) != 1) continue;
    LockIndex[i] = 1;
    Install(*item, SpwanPosition[i]);
  }
}

// ---- Fields ----------------------------------------------------------------------------------

void ShopSystem::Fields(FieldVisitor& v) {
  v.Visit("CounterText", CounterText);
  v.Visit("ObjectNameText", ObjectNameText);
  v.Visit("TotalPricetext", TotalPricetext);
  v.Visit("itemCounter", itemCounter);
  v.Visit("totalBuy", totalBuy);
  v.Visit("OtherItem", OtherItem);
  // A rule applies to the field visited just before it, so the two must move together.
  v.Rule(rules::NotEmpty());
  v.Visit("SpwanPosition", SpwanPosition);
  v.Rule(rules::NotEmpty());
  v.Visit("LockIndex", LockIndex);
  v.Visit("MatePosition", MatePosition);
  v.Rule(rules::NotEmpty());
  v.Visit("MateLockIndex", MateLockIndex);
  v.Visit("MateitemCounter", MateitemCounter);
  v.Visit("MatetotalBuy", MatetotalBuy);
  v.Visit("Counter", Counter);
  v.Visit("price", price);
  v.Visit("Index", Index);
  v.Visit("selectQuantity", selectQuantity);
  v.Visit("BuyPnel", BuyPnel);
  v.Visit("GM", GM);
  v.Rule(rules::Optional("taken from the game manager at the start step"));
  v.Visit("CustomerSpwnTimer", CustomerSpwnTimer);
  v.Rule(rules::Above(0.0f));
  v.Visit("IsEquip", IsEquip);
}

}  // namespace ih
