#pragma once
// A stock box delivered by the protein shop: which product it holds and how many units.

#include <string>

#include "platform/core/object.h"

namespace ih {

class ItemBox : public ComponentOf<ItemBox> {
 public:
  static constexpr const char* kTypeName = "ItemBox";
  std::string ItemName;  // the template's own label; nothing reads it
  int ItemIndex = 0;     // the product, an index into Protenshop::PurchasedItem
  int ItemQuantity = 0;  // units in the box; the protein shop fills it when it delivers

  void Fields(FieldVisitor& v) override {
    v.Visit("ItemName", ItemName);
    v.Visit("ItemIndex", ItemIndex);
    v.Rule(rules::AtLeast(0.0f));
    v.Visit("ItemQuantity", ItemQuantity);
    v.Rule(rules::AtLeast(0.0f));
  }
};

}  // namespace ih
