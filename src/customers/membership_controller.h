#pragma once
// The reception desk, on the desk's trigger volume. A new customer who walks in without a
// membership is offered the plan of the player's level: the hired staff sells it at once and
// the customer walks on, or the membership panel opens and holds the customer until the player
// confirms. Each sale adds the plan's price to the cash and one point. The desk also hires and
// fires the staff member, keeps that choice in the settings store, and counts arrivals for the
// interstitial pacing.
//
// Customers the player serves are served in the order they came: the panel shows the first,
// and a customer who arrives while it is open waits at the desk for its turn. Each waiting
// customer keeps the price of its arrival, and each is paid for exactly once.
//
// The panel is a card at the side of the screen, not a modal panel: the player keeps walking,
// looking and filling a bar while it is up, and sells from it whenever they like. It never lies
// over a panel that holds the player (the store, the pause): while one is open the card steps
// aside and the waiting notice, on the notices' layer, says how many customers wait.
//
// Index: membership_controller.cpp (start, arrivals, the sale, staff, the ad count, fields).

#include <deque>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

class AudioSource;
class Customer;
class GameManager;

// The texts and portrait of the membership panel.
struct MemberShip {
  Ref<Text> MemberShiptext;  // the plan's description; a translation term on a localized text
  Ref<Text> Name;
  Ref<Text> SurName;
  Ref<Text> completeName;  // first name, one space, surname
  Ref<Image> CustomerImage;

  void Fields(FieldVisitor& v) {
    v.Visit("MemberShiptext", MemberShiptext);
    v.Visit("Name", Name);
    v.Visit("SurName", SurName);
    v.Visit("completeName", completeName);
    v.Visit("CustomerImage", CustomerImage);
  }
};

class MemberShipController : public ComponentOf<MemberShipController> {
 public:
  static constexpr const char* kTypeName = "MemberShipController";
  static constexpr int kPlans = 3;
  // Staff is hired from this level on, for this much cash, once.
  static constexpr int kStaffLevel = 2;
  static constexpr int kStaffPrice = 800;
  // Every this many arrivals ask for an interstitial.
  static constexpr int kArrivalsPerAd = 22;
  static constexpr float kCashImageSeconds = 1.0f;

  MemberShip _Member;
  Ref<Object> MemberShipPanel;
  std::vector<std::string> Membership;  // each plan's description, by plan index
  std::vector<Ref<Button>> button;      // each plan's sale button, by plan index
  std::vector<Ref<Object>> Glow;        // each plan button's highlight
  int Cash = 0;                         // price of the plan on offer
  Ref<Object> customer;                 // the customer the panel serves now
  std::vector<int> cash;                // each plan's price, by plan index
  int counter = 0;                      // arrivals since the last interstitial request
  Ref<Object> ComputerScreen;           // shown again as it was when the panel closes
  bool isCompActive = false;
  Ref<Object> StaffObject;
  Ref<AudioSource> CashSound;
  int IsstaffHire = 0;
  // Shown while the card steps aside for an open panel; a scene may leave them out.
  Ref<Object> WaitingNotice;
  Ref<LocalizedText> WaitingText;

  void SaveButton();
  void CallAd();
  void HireStaff();
  void StaffFire();
  void CashImageOff();

  // The plan sold at a level: 0 up to level 1, 1 at level 2, 2 from level 3.
  static int PlanForLevel(int level);
  // Customers held at the desk for the player, the one on the panel first.
  std::vector<Customer*> WaitingCustomers() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnFrame() override;

 private:
  struct Sale {
    Ref<Customer> who;
    int plan = 0;
    int price = 0;
  };

  bool Holds(const Customer& who) const;
  void Arrive(Customer& who);
  void SellByStaff(GameManager& gm, Customer& who, int plan, int price);
  void OfferPlan(int plan);
  void OpenPanelForFirst();
  void ClosePanel();
  // The card is up exactly while someone waits and no panel that holds the player is open.
  void PlaceCard();
  void ShowCard();
  void ShowFirstOrClose();
  void DropGone();
  // The interstitial overlay belongs to the game manager's ad pacing.
  void RequestInterstitial();

  std::deque<Sale> line_;  // the player's customers, first come first; the front is on the panel
};

}  // namespace ih
