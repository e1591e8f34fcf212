/*
 * Compares the lists of each protein shop in a loaded world with its number of products and
 * reports the first fault as text. CheckProteinShops walks the objects and hands each shop to
 * CheckShop; an empty text means that nothing was found. FromFile in game_scenes.cpp turns any
 * other text into a failed load.
 */
#include "scenes/protein_shop_check.h"

#include <cstddef>
#include <string>

#include "core/item_box.h"
#include "stock/protein_shop.h"

namespace ih {

namespace {

std::string Count(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what;
}

std::string CheckShop(const Protenshop& shop) {
  const std::string where = "object '" + shop.GetObject().name + "' > Protenshop > ";
  const std::size_t products = shop.PurchasedItem.size();
  const std::string forProducts = " for " + Count(products, "products");
  if (shop.button.size() != products)
    return where + "button: " + Count(shop.button.size(), "order buttons") + forProducts +
           "; give one per product";
  if (shop.QuanityText.size() != products)
    return where + "QuanityText: " + Count(shop.QuanityText.size(), "stock texts") + forProducts +
           "; give one per product";
  // Fewer pictures are accepted: with 4 products, 3 pictures pass and 5 are a fault.
  if (shop.ProductsImages.size() > products)
    return where + "ProductsImages: " + Count(shop.ProductsImages.size(), "pictures") + forProducts +
           "; a customer would ask for a product the shop does not sell";
  for (std::size_t i = 0; i < products; ++i) {
    const std::size_t units = shop.PurchasedItem[i].PlaceItemPositions.size();
    // Only a shortage is a fault; positions beyond kShelfUnits pass.
    if (units < static_cast<std::size_t>(ProteinItem::kShelfUnits))
      return where + "PurchasedItem[" + std::to_string(i) + "].PlaceItemPositions: " + Count(units, "units") +
             ", but a box fills the shelf with " + std::to_string(ProteinItem::kShelfUnits);
  }
  // An unset template passes here; only one that is set but lacks the component is reported.
  if (const Object* box = shop.ItemBox.Get(); box && !box->Has<ItemBox>())
    return where + "ItemBox: the template '" + box->name + "' has no ItemBox component to hold the product";
  return {};
}

}  // namespace

std::string CheckProteinShops(const World& world) {
  for (const auto& object : world.Objects()) {
    if (object->IsTemplate()) continue;
    if (const Protenshop* shop = object->Get<Protenshop>())
      if (std::string fault = CheckShop(*shop); !fault.empty()) return fault;
  }
  return {};
}

}  // namespace ih
