#pragma once
// The equipment store on the office computer. The player picks a catalogue entry and a
// quantity and confirms; the bought items stand at once at the next free positions of their
// kind and are never removed. Every occupied position is saved, and the store rebuilds the
// gym's equipment from those keys at each start of the game scene.
//
// The store also paces the workout customers: a repeating request asks the customer spawner
// for a customer on the path of an occupied position, alternating between the equipment and
// the mats, so customers come only for what has been bought.
//
// Catalogue entry 2 is the mat: mats have their own positions, lock list, saved total and the
// ten customer paths 32 to 41. Every other entry shares the equipment positions, whose path
// index is the position's own index.
//
// Index of the operations and the files that hold them:
//   shop_system.cpp            start step, restore (GetValueFref), fields
//   shop_system_panel.cpp      Itembtn, up, Down, Buy_Confrim
//   shop_system_customers.cpp  SpwanCustomer, continueSpwn

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace ih {

class GameManager;

// One entry of the catalogue, filled by the scene.
struct OtherItems {
  std::string ObjectName;  // shown in the purchase panel; a translation term on a localized text
  int Price = 0;           // of one unit
  Ref<Object> Prefab;      // the template installed at a position
  int point = 0;           // granted once per confirmed purchase, whatever the quantity

  void Fields(FieldVisitor& v) {
    v.Visit("ObjectName", ObjectName);
    v.Visit("Price", Price);
    v.Rule(rules::AtLeast(0.0f));
    v.Visit("Prefab", Prefab);
    v.Visit("point", point);
    v.Rule(rules::AtLeast(0.0f));
  }
};

class ShopSystem : public ComponentOf<ShopSystem> {
 public:
  static constexpr const char* kTypeName = "ShopSystem";
  // The catalogue entry that is the mat.
  static constexpr int kMatEntry = 2;
  // The first customer request comes this long after the start step.
  static constexpr float kFirstRequestDelay = 5.0f;
  // The request interval never drops below this, whatever the store holds: a stored 0 or a
  // negative (billboard rentals keep lowering it) would otherwise ask for a customer every
  // physics step.
  static constexpr float kMinCustomerInterval = 1.0f;
  // And never rises above this: the game writes at most 20 s, and a stored infinity or 1e30
  // would put the next request past the end of any game.
  static constexpr float kMaxCustomerInterval = 600.0f;
  static constexpr float kDefaultCustomerInterval = 15.0f;

  Ref<Text> CounterText;
  Ref<Text> ObjectNameText;
  Ref<Text> TotalPricetext;
  int itemCounter = 0;
  int totalBuy = 0;
  std::vector<OtherItems> OtherItem;
  std::vector<Ref<Object>> SpwanPosition;
  std::vector<int> LockIndex;
  std::vector<Ref<Object>> MatePosition;
  std::vector<int> MateLockIndex;
  int MateitemCounter = 0;
  int MatetotalBuy = 0;
  int Counter = 0;
  int price = 0;
  int Index = 0;
  Ref<Object> selectQuantity;
  Ref<Object> BuyPnel;
  Ref<GameManager> GM;
  float CustomerSpwnTimer = kDefaultCustomerInterval;
  bool IsEquip = false;

  void GetValueFref(int entry);
  void Itembtn(int index);
  void up();
  void Down();
  void Buy_Confrim();
  void SpwanCustomer();
  void continueSpwn();

  // What the catalogue calls something it installed (a translation term): the entry whose
  // template carries the same name; the object's own name when no entry does.
  std::string TitleOf(const Object& installed) const;

  // The interval the start step takes from what the store holds.
  static float SaneCustomerInterval(float stored);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;

 private:
  bool IsMat() const { return Index == kMatEntry; }
  const OtherItems* Entry(int index) const;
  // Positions of the open entry's kind: the cap of `up`.
  int PlacesOfOpenKind() const;
  void ShowSelection();
  void BuyMats(GameManager& gm, const OtherItems& item);
  void BuyEquipment(GameManager& gm, const OtherItems& item);
  void Pay(GameManager& gm, const OtherItems& item);
  void Install(const OtherItems& item, const Ref<Object>& place);
  void RequestEquipmentCustomer();
  void RequestMatCustomer();
  GameManager* Manager() const;
};

}  // namespace ih
