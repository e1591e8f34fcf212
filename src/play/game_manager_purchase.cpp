// The gym's two purchases at their purchase points: the gate, which opens the gym and turns a
// new game into a saved one, and the protein shop. Also the building panel's closing button.
#include <string>
#include <string_view>

#include "ads/ads_manager.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/identifier.h"
#include "core/wallet.h"
#include "customers/customer_manager.h"
#include "decoration/gym_name.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {

// The Buy button's term when it shows the price in its "{0}".
constexpr const char* kBuyForPrice = "Buy for price";
// The shop's button also names the cash it asks to see on hand, which is more than its price:
// without it a player holding the price is refused with no reason given.
constexpr const char* kBuyForPriceWithCash = "Buy for price with cash on hand";
// The gate takes this much and is sold only to a player holding strictly more.
constexpr int kGatePrice = 3000;
// The protein shop opens at this level, needs this much on hand and takes less than that.
constexpr int kShopLevel = 2;
constexpr int kShopCashNeeded = 3000;
constexpr int kShopPrice = 2000;
// Either purchase earns this many points.
constexpr int kPurchasePoints = 10;

constexpr const char* kShopLevelTerm = "Proten shop Unlock Buy Level 2";
constexpr const char* kShopOpenedTerm = "Congratulation! You have successfully unlock proten shop";

void ShowTutorialMessage(GameManager& gm, const char* term) {
  gm.TutorialText->SetTerm(term);
  Show(gm.uiPanel.TutorialPanel);
}

void BuyGate(GameManager& gm, PlayerHold& panelHold) {
  // The gate says nothing of its own about missing cash; the shop's panel says it well.
  if (!wallet::SpendHolding(gm, kGatePrice, kGatePrice + 1, CashKind::Expansion)) return;
  SettingsStore& store = *gm.GetWorld().Settings();
  // The purchase point is the gate's child, so it goes with it and offers no second purchase.
  Hide(gm.BuildGate);
  panelHold.Take(gm, hold::kJoyStick);
  Hide(gm.uiButton.BuyBtn);
  store.SetInt(keys::FirstInstal, 1);
  Show(gm.BlackImage);
  Show(gm.buildingPanel);
  // Opening the gym is worth a whole level by itself, and its points may add another.
  gm.Level = SaturatingAdd(gm.Level, 1);
  store.SetInt(keys::Level, gm.Level);
  gm.Progress(kPurchasePoints);
}

void BuyProteinShop(GameManager& gm) {
  if (gm.Level < kShopLevel) {
    ShowTutorialMessage(gm, kShopLevelTerm);
    return;
  }
  if (!wallet::SpendHolding(gm, kShopPrice, kShopCashNeeded, CashKind::Expansion)) return;
  Hide(gm.uiButton.BuyBtn);
  Hide(gm.shopObject);
  Show(gm.BlackImage);
  gm.Progress(kPurchasePoints);
  gm.GetWorld().Settings()->SetInt(keys::UnlockProtenShop, 1);
  // The ad manager lives only if the menu scene made it.
  if (auto* ads = AdsManager::adsManager.Get()) ads->ShowISAds();
  ShowTutorialMessage(gm, kShopOpenedTerm);
  // The shop's first customer; after a restart the shop sends it at its own start.
  if (CustomerManager* spawner = CustomerManager::_CM.Get()) spawner->ProtenCustomer();
}

}  // namespace

int GameManager::PriceAt(const Object& point) {
  const Identifier* identity = point.Get<Identifier>();
  if (!identity) return 0;
  if (identity->ObjectName == names::Gate) return kGatePrice;
  if (identity->ObjectName == names::Shop) return kShopPrice;
  return 0;
}

void GameManager::OfferPurchase(Object& point) {
  Show(uiButton.BuyBtn);
  BuildObject = &point;
  Button* button = uiButton.BuyBtn ? uiButton.BuyBtn->Get<Button>() : nullptr;
  if (!button) return;
  const int price = PriceAt(point);
  button->labelValues.clear();
  if (price <= 0) {
    button->label = "Buy";
    return;
  }
  button->labelValues.push_back(std::to_string(price));
  const Identifier* identity = point.Get<Identifier>();
  if (identity && identity->ObjectName == names::Shop) {
    button->label = kBuyForPriceWithCash;
    button->labelValues.push_back(std::to_string(kShopCashNeeded));
    return;
  }
  button->label = kBuyForPrice;
}

void GameManager::BuyBuilding() {
  const Object* point = BuildObject.Get();
  const Identifier* identity = point ? point->Get<Identifier>() : nullptr;
  if (!identity) return;
  const std::string_view name = identity->ObjectName;
  if (name == names::Gate) {
    BuyGate(*this, gatePanelHold_);
  } else if (name == names::Shop) {
    BuyProteinShop(*this);
  }
}

void GameManager::BuildingPanelOff() {
  Hide(buildingPanel);
  // The stick goes from the gate's panel to the naming, which gives it back when it ends.
  gatePanelHold_.GiveBack(*this);
  gymName->NamePanelActive();
}

}  // namespace ih
