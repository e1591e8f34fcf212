#pragma once
// The protein shop. So far it carries only what the proximity sensor and carrying read: the
// customer waiting at the bar, the products' shelf previews and the two markers.

#include <vector>

#include "platform/core/object.h"

namespace ih {

struct ProtenItem {
  Ref<Object> DummyObject;  // preview of the product on the shelf while a box is carried

  void Fields(FieldVisitor& v) { v.Visit("DummyObject", DummyObject); }
};

class Protenshop : public ComponentOf<Protenshop> {
 public:
  static constexpr const char* kTypeName = "Protenshop";
  std::vector<ProtenItem> PurchasedItem;
  Ref<Object> ShopIndication;
  Ref<Object> Indication;
  Ref<Object> ProtenCustomer;

  void Fields(FieldVisitor& v) override {
    v.Visit("PurchasedItem", PurchasedItem);
    v.Visit("ShopIndication", ShopIndication);
    v.Visit("Indication", Indication);
    v.Visit("ProtenCustomer", ProtenCustomer);
    v.Rule(rules::Optional("the customer waiting at the bar, set at run time"));
  }
};

}  // namespace ih
