// The protein shop's data is checked at load for what no single field's rule can say.
#include <gtest/gtest.h>

#include <string>

#include "core/item_box.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/protein_shop_check.h"
#include "stock/protein_shop.h"

namespace ih::test {
namespace {

// Each shape sets the lengths of one shop's lists; the test builds that shop in a fresh world,
// runs CheckProteinShops on it and compares the message it returns. An empty `fault` demands an
// empty message, while any other must appear in the message together with the path to the shop's
// component. The products are all alike, so the shapes differ in nothing but counts and the box's
// contents.
struct ShopShape {
  const char* name;
  int products, buttons, texts, pictures, units;
  bool boxCarriesContents;
  const char* fault;  // a part of the message; empty for a sound shop
};

class ProteinShopCheck : public ::testing::TestWithParam<ShopShape> {};

TEST_P(ProteinShopCheck, RefusesAShopWhoseListsDoNotMatchItsProducts) {
  const ShopShape& shape = GetParam();
  World world;
  MemorySettingsStore store;
  world.SetSettings(&store);
  world.Build([&](World& w) {
    auto& shop = w.Create("ProteinShop").Add<Protenshop>();
    Object& unit = w.Create("Unit");
    for (int p = 0; p < shape.products; ++p) {
      ProteinItem item;
      item.ItemName = "Product";
      // One Unit object fills every slot, and the sound shapes still pass, so entries are counted
      // and not distinct objects.
      item.PlaceItemPositions.assign(static_cast<std::size_t>(shape.units), Ref<Object>(&unit));
      shop.PurchasedItem.push_back(item);
    }
    for (int b = 0; b < shape.buttons; ++b) shop.button.emplace_back(&w.Create("Order").Add<Button>());
    for (int t = 0; t < shape.texts; ++t) shop.QuanityText.emplace_back(&w.Create("Stock").Add<Text>());
    shop.ProductsImages.assign(static_cast<std::size_t>(shape.pictures), "picture");
    Object& box = w.MakeTemplate("Box");
    if (shape.boxCarriesContents) box.Add<ItemBox>();
    shop.ItemBox = &box;
  });
  const std::string fault = CheckProteinShops(world);
  if (std::string(shape.fault).empty()) {
    EXPECT_EQ(fault, "");
  } else {
    // The path and the fault are searched for separately, which leaves the wording between and
    // after them free.
    EXPECT_NE(fault.find("object 'ProteinShop' > Protenshop > "), std::string::npos) << fault;
    EXPECT_NE(fault.find(shape.fault), std::string::npos) << fault;
  }
}

// The limits lie between neighbouring shapes: 8 units pass and 7 do not, while 12 pass, so 8 is a
// minimum. Pictures may be fewer than products but not more. The names become test names, which
// gtest restricts to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProteinShopCheck,
    ::testing::Values(
        ShopShape{"sound", 4, 4, 4, 4, 8, true, ""},
        ShopShape{"fewer_pictures_than_products", 4, 4, 4, 2, 8, true, ""},
        ShopShape{"more_units_than_a_box_brings", 2, 2, 2, 2, 12, true, ""},
        ShopShape{"a_button_missing", 4, 3, 4, 4, 8, true, "button: 3 order buttons for 4 products"},
        ShopShape{"a_text_too_many", 4, 4, 5, 4, 8, true, "QuanityText: 5 stock texts for 4 products"},
        ShopShape{"a_picture_too_many", 4, 4, 4, 5, 8, true, "ProductsImages: 5 pictures for 4 products"},
        ShopShape{"too_few_units", 3, 3, 3, 3, 7, true, "PurchasedItem[0].PlaceItemPositions: 7 units"},
        ShopShape{"a_box_that_holds_nothing", 3, 3, 3, 3, 8, false, "ItemBox: the template 'Box'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test
