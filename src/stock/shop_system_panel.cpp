// The purchase panel: opening an entry, the quantity buttons and the confirmation, which pays
// once, installs the items at the next free positions of their kind and saves each position.
#include <cstddef>
#include <string>

#include "core/game_manager.h"
#include "core/ui_button.h"
#include "core/wallet.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"
#include "stock/shop_system.h"
#include "stock/stock_keys.h"

namespace ih {

namespace {

void ShowNumber(const Ref<Text>& text, int value) {
  text->SetText(std::to_string(value));
}

// A localized name widget translates the entry's name; a plain one shows it as it stands.
void ShowName(const Ref<Text>& text, const std::string& name) {
  if (auto* localized = dynamic_cast<LocalizedText*>(text.Get())) {
    localized->SetTerm(name);
  } else {
    text->SetText(name);
  }
}

}  // namespace

// ---- Opening an entry and choosing the quantity ----------------------------------------------

void ShopSystem::Itembtn(int index) {
  const OtherItems* item = Entry(index);
  // A button bound to an entry the catalogue lacks is a wiring fault; it opens nothing.
  if (!item) return;
  Counter = 1;
  Show(BuyPnel);
  if (index == kMatEntry) {
    MateitemCounter = MatetotalBuy;
  } else {
    itemCounter = totalBuy;
  }
  ShowName(ObjectNameText, item->ObjectName);
  price = item->Price;
  Index = index;
  ShowSelection();
}

int ShopSystem::PlacesOfOpenKind() const {
  return static_cast<int>(IsMat() ? MatePosition.size() : LockIndex.size());
}

void ShopSystem::ShowSelection() {
  ShowNumber(CounterText, Counter);
  ShowNumber(TotalPricetext, price);
}

void ShopSystem::up() {
  Show(BuyPnel);
  const OtherItems* item = Entry(Index);
  // The cap is every position of the kind, not the free ones: the confirmation tells the
  // player when there is no room.
  if (!item || Counter >= PlacesOfOpenKind()) return;
  ++Counter;
  price += item->Price;
  ShowSelection();
}

void ShopSystem::Down() {
  const OtherItems* item = Entry(Index);
  if (!item || Counter < 1) return;
  --Counter;
  price -= item->Price;
  ShowSelection();
}

// ---- Confirming ------------------------------------------------------------------------------

void ShopSystem::Buy_Confrim() {
  GameManager* gm = Manager();
  const OtherItems* item = Entry(Index);
  if (!gm || !item) return;
  // The cash test comes first, so quantity 0 with a negative balance reads as too little cash.
  if (!wallet::Covers(*gm, price)) return;
  if (Counter <= 0) {
    Show(selectQuantity);
    return;
  }
  if (IsMat()) {
    BuyMats(*gm, *item);
  } else {
    BuyEquipment(*gm, *item);
  }
}

void ShopSystem::Pay(GameManager& gm, const OtherItems& item) {
  wallet::Spend(gm, price, CashKind::Machines);
  gm.Progress(item.point);
}

void ShopSystem::BuyMats(GameManager& gm, const OtherItems& item) {
  MateitemCounter += Counter;
  if (MateitemCounter > static_cast<int>(MatePosition.size())) {
    // Nothing of it is bought, even when part of it would fit.
    Hide(BuyPnel);
    Show(gm.uiPanel.NoMoreSpace);
    return;
  }
  Pay(gm, item);
  SettingsStore& store = *GetWorld().Settings();
  Hide(BuyPnel);
  MatetotalBuy = MateitemCounter;
  for (int i = 0; i < MateitemCounter && static_cast<std::size_t>(i) < MateLockIndex.size(); ++i) {
    int& lock = MateLockIndex[static_cast<std::size_t>(i)];
    if (lock != 0) continue;
    lock = 1;
    Install(item, MatePosition[static_cast<std::size_t>(i)]);
    store.SetInt(keys::EquipmentPositionIndex(kMatEntry, i), 1);
    store.SetInt(keys::MateTotalBuy, MatetotalBuy);
  }
  Show(gm.uiPanel.BuySuccessfull);
}

void ShopSystem::BuyEquipment(GameManager& gm, const OtherItems& item) {
  itemCounter += Counter;
  Hide(BuyPnel);
  if (itemCounter > static_cast<int>(SpwanPosition.size())) {
    Show(gm.uiPanel.NoMoreSpace);
    return;
  }
  Pay(gm, item);
  SettingsStore& store = *GetWorld().Settings();
  totalBuy = itemCounter;
  // The occupied positions are always the lowest ones, so this fills the old total onwards.
  for (int i = 0; i < itemCounter && static_cast<std::size_t>(i) < LockIndex.size(); ++i) {
    int& lock = LockIndex[static_cast<std::size_t>(i)];
    if (lock != 0) continue;
    lock = 1;
    Install(item, SpwanPosition[static_cast<std::size_t>(i)]);
    store.SetInt(keys::EquipmentPositionIndex(Index, i), 1);
    store.SetInt(keys::EquipmentTotalBuy, totalBuy);
  }
  Show(gm.uiPanel.BuySuccessfull);
}

}  // namespace ih
