// Index: the catalogue; start step; restoring the stock (GetValueFromPref); fields.
#include "stock/protein_shop.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "customers/customer_manager.h"
#include "platform/core/world.h"
#include "platform/render/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/settings/settings_store.h"
#include "stock/stock_keys.h"

namespace ih {

// ---- The catalogue ---------------------------------------------------------------------------

void ProteinItem::Fields(FieldVisitor& v) {
  v.Visit("ItemName", ItemName);
  // Rule and Names take no field name, so they follow the Visit of the field they apply to; a
  // Visit put in between would take over the rule.
  v.Rule(rules::NotEmpty());
  v.Visit("DummyObject", DummyObject);
  v.Visit("PlaceItemPositions", PlaceItemPositions);
  v.Rule(rules::NotEmpty());
  v.Visit("Quanity", Quanity);
  v.Rule(rules::Between(0.0f, static_cast<float>(kShelfUnits)));
  v.Visit("Price", Price);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("SellPrice", SellPrice);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("BoxMaterial", BoxMaterial);
  v.Names(AssetKind::Material);
}

// The pointer goes into PurchasedItem itself: a write through it changes the shop's stock, and it
// dangles once the vector grows or is replaced.
ProteinItem* Protenshop::Product(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= PurchasedItem.size()) return nullptr;
  return &PurchasedItem[static_cast<std::size_t>(index)];
}

const ProteinItem* Protenshop::Product(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= PurchasedItem.size()) return nullptr;
  return &PurchasedItem[static_cast<std::size_t>(index)];
}

GameManager* Protenshop::Manager() const {
  return GameManager::GM.Get();
}

// ---- Start step ------------------------------------------------------------------------------

void Protenshop::OnStart() {
  if (GetWorld().Settings()->GetInt(keys::UnlockProtenShop, 0) == 1) {
    if (CustomerManager* spawner = CustomerManager::_CM.Get()) spawner->ProtenCustomer();
  }
  // Paid-for boxes come back at once, where the shop delivers them; the shelf follows later.
  RestoreBoxes();
  // Until this runs, Quanity keeps the scene's value. A box placed sooner is not undone, because
  // ItemPlaceButton saves its units at once and this read starts from the saved number.
  Invoke("GetValueFromPref", kRestoreDelay, [this] { GetValueFromPref(); });
}

// ---- Restoring the stock ---------------------------------------------------------------------

int Protenshop::SaneStock(int product, int stored) {
  const ProteinItem* item = Product(product);
  if (!item) return 0;
  // A shelf with fewer places than kShelfUnits lowers the limit: with 6 places a stored 8 becomes
  // 6, while a stored -3 becomes 0.
  const int most = std::min(ProteinItem::kShelfUnits, static_cast<int>(item->PlaceItemPositions.size()));
  if (stored >= 0 && stored <= most) return stored;
  const int sane = stored < 0 ? 0 : most;
  // Only logged, not written back, so a bad value is reported again at each restore until a sale
  // or a placed box overwrites it.
  GetWorld().GetLog().Line("stored " + keys::Quantity(product) + " = " + std::to_string(stored) +
                           " is outside 0 to " + std::to_string(most) + "; the shelf holds " +
                           std::to_string(sane));
  return sane;
}

void Protenshop::ShowStock(int product) {
  ProteinItem* item = Product(product);
  if (!item) return;
  if (static_cast<std::size_t>(product) < QuanityText.size())
    if (Text* text = QuanityText[static_cast<std::size_t>(product)].Get())
      text->SetText(std::to_string(item->Quanity));
  // Shown units always form a run from the front: with Quanity 3 of 8, units 0 to 2 show and 3 to
  // 7 are hidden. TakeItButton relies on this when it hides the unit at the lowered Quanity.
  for (std::size_t unit = 0; unit < item->PlaceItemPositions.size(); ++unit)
    SetShown(item->PlaceItemPositions[unit], static_cast<int>(unit) < item->Quanity);
}

void Protenshop::GetValueFromPref() {
  const SettingsStore& store = *GetWorld().Settings();
  for (std::size_t i = 0; i < PurchasedItem.size(); ++i) {
    const int product = static_cast<int>(i);
    // Quanity must be set before ShowStock, which reads it for both the text and the units.
    PurchasedItem[i].Quanity = SaneStock(product, store.GetInt(keys::Quantity(product), 0));
    ShowStock(product);
  }
}

// ---- Fields ----------------------------------------------------------------------------------

void Protenshop::Fields(FieldVisitor& v) {
  // button, QuanityText and PurchasedItem are matched by product index, so reordering one list
  // means reordering the others.
  v.Visit("button", button);
  v.Rule(rules::NotEmpty());
  v.Visit("QuanityText", QuanityText);
  v.Rule(rules::NotEmpty());
  v.Visit("PurchasedItem", PurchasedItem);
  v.Rule(rules::NotEmpty());
  v.Visit("CustomerProductImage", CustomerProductImage);
  // CustomerArrived limits its draw by the shorter of this list and PurchasedItem, and uses one
  // index for both.
  v.Visit("ProductsImages", ProductsImages);
  v.Rule(rules::NotEmpty());
  v.Names(AssetKind::Sprite);
  v.Visit("ItemBox", ItemBox);
  v.Visit("BoxPosition", BoxPosition);
  v.Visit("Indication", Indication);
  v.Visit("ShopIndication", ShopIndication);
  v.Visit("Sound", Sound);
  v.Visit("ProtenCustomer", ProtenCustomer);
  v.Rule(rules::Optional("the customer waiting at the bar, set at run time"));
  v.Visit("CustomerPanel", CustomerPanel);
  v.Visit("productIndex", productIndex);
  // callAds counts on from the scene's value: starting at 10, six presses reach 16 and the seventh
  // brings the notice.
  v.Visit("counter", counter);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("CustomerProduct", CustomerProduct);
  v.Rule(rules::Optional("the product shown over the waiting customer in the world"));
  v.Visit("CustomerProductPicture", CustomerProductPicture);
  v.Rule(rules::Optional("the product shown over the waiting customer in the world"));
  // Added to the customer's y position once per arrival, so a change shows from the next customer
  // on.
  v.Visit("CustomerProductHeight", CustomerProductHeight);
  v.Visit("CustomerProductName", CustomerProductName);
  v.Rule(rules::Optional("the name of the product the customer asks for, on the customer panel"));
}

}  // namespace ih
