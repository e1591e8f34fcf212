#pragma once
// The protein shop. At its counter computer the player orders boxes of a product; a delivered
// box is carried to the shelf and placed there, which fills the product's shelf to 8 units.
// Protein customers come one at a time, stop at the bar and ask for one product, shown above
// them; the player sells them a unit or sends them away. Stock is saved at every change and put
// back on the shelf 1 s after each start of the game scene; boxes paid for but not yet placed
// are saved too and delivered again at the start.
//
// Index of the operations and the files that hold them:
//   protein_shop.cpp            start step, GetValueFromPref, the catalogue, fields
//   protein_shop_orders.cpp     ItemButton, BackButton, ItemPlaceButton, delivered boxes
//   protein_shop_customers.cpp  CustomerArrived, CustomerButton, TakeItButton, DeclineButton,
//                               callAds, ImgeOff

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

class AudioSource;
class GameManager;
class SpriteRenderer;

// One product of the shop, filled by the scene except its stock.
struct ProteinItem {
  // The most units a shelf holds, and what one box brings.
  static constexpr int kShelfUnits = 8;

  std::string ItemName;                         // a translation term, shown on the order panel
  Ref<Object> DummyObject;                      // preview of the filled shelf while a box is carried
  std::vector<Ref<Object>> PlaceItemPositions;  // the units on the shelf; the first Quanity shown
  int Quanity = 0;                              // units on the shelf, saved as "Quantity" + index
  int Price = 0;                                // of one box of 8 units
  int SellPrice = 0;                            // cash for one unit sold; a sale gives no points
  std::string BoxMaterial;                      // how a box of this product looks

  void Fields(FieldVisitor& v);
};

class Protenshop : public ComponentOf<Protenshop> {
 public:
  static constexpr const char* kTypeName = "Protenshop";
  // The stock is put back this long after the start step.
  static constexpr float kRestoreDelay = 1.0f;
  // The cash picture of a sale goes after this long.
  static constexpr float kCashPictureTime = 1.0f;
  // Presses of sell or decline between two ad notices, the notice press not counted.
  static constexpr int kPressesPerAd = 16;
  // At a start, at most this many boxes of one product are put at the delivery point; the rest
  // of the boxes paid for come one at a time as boxes are placed.
  static constexpr int kMostRestoredBoxes = 24;

  std::vector<Ref<Button>> button;
  std::vector<Ref<Text>> QuanityText;
  std::vector<ProteinItem> PurchasedItem;
  Ref<Image> CustomerProductImage;
  std::vector<std::string> ProductsImages;
  Ref<Object> ItemBox;
  Ref<Object> BoxPosition;
  Ref<Object> Indication;
  Ref<Object> ShopIndication;
  Ref<AudioSource> Sound;
  Ref<Object> ProtenCustomer;
  Ref<Object> CustomerPanel;
  int productIndex = 0;
  int counter = 0;
  // Floats over the waiting customer, this high above its feet, with the picture of the product
  // it asks for; and the product's name on the customer panel.
  Ref<Object> CustomerProduct;
  Ref<SpriteRenderer> CustomerProductPicture;
  float CustomerProductHeight = 2.3f;
  Ref<LocalizedText> CustomerProductName;

  void GetValueFromPref();
  void ItemButton(int Index);
  void BackButton();
  void ItemPlaceButton();
  void CustomerButton();
  void TakeItButton();
  void DeclineButton();
  void callAds();
  void ImgeOff();

  // A protein customer has stopped at the bar: it waits here, asking for one product, drawn now
  // and kept until it is served or sent away.
  void CustomerArrived(Object& customer);
  // The product at `index`, or null when the catalogue has none there.
  ProteinItem* Product(int index);
  const ProteinItem* Product(int index) const;
  // The stock a stored value stands for: within 0 to the shelf's units, else clamped and logged.
  int SaneStock(int product, int stored);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;

 private:
  GameManager* Manager() const;
  void ShowStock(int product);
  void DeliverBox(int product);
  void RestoreBoxes();
  void DeliverOwedBox(int product);
  void PointAtWaitingBox();
  void CountDelivered(int product, int change);
  void LetCustomerGo();
};

}  // namespace ih
