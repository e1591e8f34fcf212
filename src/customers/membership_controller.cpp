// Index: start; arrivals; the offer and the panel; the sale; staff; the ad count; fields.
#include "customers/membership_controller.h"

#include <algorithm>
#include <cstddef>

#include "core/amount_popups.h"
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/gym_report.h"
#include "core/wallet.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/customers_keys.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/audio_source.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_layer.h"

namespace ih {

namespace {

// A localized widget translates the words; a plain one shows them as they stand.
void ShowWords(const Ref<Text>& text, const std::string& words) {
  if (auto* localized = dynamic_cast<LocalizedText*>(text.Get())) {
    localized->SetTerm(words);
  } else {
    text->SetText(words);
  }
}

void ShowPlain(const Ref<Text>& text, std::string words) {
  text->SetText(std::move(words));
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- Start -----------------------------------------------------------------------------------

void MemberShipController::OnStart() {
  IsstaffHire = GetWorld().Settings()->GetInt(keys::kHireStaff, 0);
  if (IsstaffHire != 1) return;
  Show(StaffObject);
  if (GameManager* gm = GameManager::GM.Get(); gm && gm->uiButton.StaffButton)
    gm->uiButton.StaffButton->interactable = false;
}

// ---- Arrivals --------------------------------------------------------------------------------

int MemberShipController::PlanForLevel(int level) {
  // Below level 1 there is no plan of its own; the first plan is offered all the same, so a
  // customer the player serves can always be served and never stands at the desk for good.
  if (level <= 1) return 0;
  return level == 2 ? 1 : 2;
}

bool MemberShipController::Holds(const Customer& who) const {
  return std::any_of(line_.begin(), line_.end(), [&](const Sale& sale) { return sale.who.Get() == &who; });
}

void MemberShipController::OnTriggerEnter(Collider& other) {
  Object& object = other.GetObject();
  if (object.tag != tags::Customer) return;
  Customer* who = object.Get<Customer>();
  // Only a new customer before its sale buys here: members who walk past (coming back from a
  // workout, on the way to the bar) are neither sold a second membership nor held.
  if (!who || who->IsMembershipCustomer || who->IsRegister) return;
  // A customer already waiting here that touches the volume again is the same arrival.
  if (Holds(*who)) return;
  Arrive(*who);
}

void MemberShipController::Arrive(Customer& who) {
  if (CustomerManager* spawner = CustomerManager::_CM.Get(); spawner && spawner->RegisterMember >= 0)
    --spawner->RegisterMember;
  GameManager* gm = GameManager::GM.Get();
  const int plan = PlanForLevel(gm ? gm->Level : 0);
  const int* price = At(cash, plan);
  const int planPrice = price ? *price : Cash;
  if (IsstaffHire != 0 && gm) {
    // The staff's sale never touches the player's line; the panel keeps what it shows.
    if (line_.empty()) {
      OfferPlan(plan);
      Cash = planPrice;
    }
    SellByStaff(*gm, who, plan, planPrice);
  } else {
    line_.push_back(Sale{&who, plan, planPrice});
    who.WaitAtDesk();
    if (line_.size() == 1) OpenPanelForFirst();
  }
  CashSound->Play();
  CallAd();
}

void MemberShipController::SellByStaff(GameManager& gm, Customer& who, int plan, int price) {
  wallet::Earn(gm, price, CashKind::Membership);
  GymReport::RecordPlan(plan);
  gm.Progress(1);
  who.MembershipOk();
  AmountPopups::Rise(GetObject().Position(), price);
  Show(gm.CashImage);
  Invoke("CashImageOff", kCashImageSeconds, [this] { CashImageOff(); });
}

// ---- The offer and the panel -----------------------------------------------------------------

void MemberShipController::OfferPlan(int plan) {
  for (const Ref<Button>& each : button)
    if (each) each->interactable = false;
  for (const Ref<Object>& glow : Glow) Hide(glow);
  if (const int* price = At(cash, plan)) Cash = *price;
  if (const Ref<Button>* chosen = At(button, plan); chosen && *chosen) (*chosen)->interactable = true;
  if (const Ref<Object>* glow = At(Glow, plan)) Show(*glow);
  if (const std::string* words = At(Membership, plan)) ShowWords(_Member.MemberShiptext, *words);
}

void MemberShipController::OpenPanelForFirst() {
  const Sale& sale = line_.front();
  Customer& who = *sale.who;
  customer = &who.GetObject();
  OfferPlan(sale.plan);
  Cash = sale.price;
  if (GameManager* gm = GameManager::GM.Get()) {
    Show(gm->uiPanel.NotificationImage);
    if (gm->Notificationtext) gm->Notificationtext->SetTerm(std::string(keys::kTermCustomerWaiting));
  }
  ShowPlain(_Member.Name, who.Name);
  ShowPlain(_Member.SurName, who.SurName);
  ShowPlain(_Member.completeName, who.Name + " " + who.SurName);
  _Member.CustomerImage->sprite = who.Sprite;
  PlaceCard();
}

void MemberShipController::ShowCard() {
  // The screen's state is taken when the card comes up, not when it moves on to the next.
  if (!MemberShipPanel || !MemberShipPanel->ActiveInScene())
    isCompActive = ComputerScreen && ComputerScreen->ActiveInScene();
  Show(MemberShipPanel);
}

void MemberShipController::PlaceCard() {
  const bool panelOpen = GetWorld().Ui().TopModal() != nullptr;
  if (line_.empty()) {
    Hide(WaitingNotice);
    return;
  }
  if (panelOpen) {
    Hide(MemberShipPanel);
  } else {
    ShowCard();
  }
  SetShown(WaitingNotice, panelOpen);
  if (!panelOpen || !WaitingText) return;
  const std::string term(keys::kTermCustomersWaiting);
  if (WaitingText->Term() != term) WaitingText->SetTerm(term);
  WaitingText->values = {std::to_string(line_.size())};
}

void MemberShipController::OnFrame() {
  // A waiting customer the game removed in the meantime is no longer served.
  if (!line_.empty() && !line_.front().who) {
    DropGone();
    ShowFirstOrClose();
    return;
  }
  PlaceCard();
}

void MemberShipController::ClosePanel() {
  customer.Reset();
  Hide(MemberShipPanel);
  Hide(WaitingNotice);
  if (GameManager* gm = GameManager::GM.Get()) Hide(gm->uiPanel.NotificationImage);
  SetShown(ComputerScreen, isCompActive);
}

void MemberShipController::DropGone() {
  std::erase_if(line_, [](const Sale& sale) { return !sale.who; });
}

void MemberShipController::ShowFirstOrClose() {
  if (line_.empty()) {
    ClosePanel();
  } else {
    OpenPanelForFirst();
  }
}

// ---- The sale --------------------------------------------------------------------------------

void MemberShipController::SaveButton() {
  GameManager* gm = GameManager::GM.Get();
  // Nobody on offer, or a second press for a sale already made: nothing is paid.
  if (line_.empty() || !gm) return;
  if (!line_.front().who) {
    // The customer on the panel is gone; the next one is shown instead of sold unseen.
    DropGone();
    ShowFirstOrClose();
    return;
  }
  const Sale sale = line_.front();
  line_.pop_front();
  wallet::Earn(*gm, sale.price, CashKind::Membership);
  GymReport::RecordPlan(sale.plan);
  AmountPopups::Rise(GetObject().Position(), sale.price);
  sale.who->MembershipOk();
  sale.who->LeaveDesk();
  gm->Progress(1);
  DropGone();
  ShowFirstOrClose();
}

std::vector<Customer*> MemberShipController::WaitingCustomers() const {
  std::vector<Customer*> waiting;
  for (const Sale& sale : line_)
    if (Customer* who = sale.who.Get()) waiting.push_back(who);
  return waiting;
}

// ---- Staff -----------------------------------------------------------------------------------

void MemberShipController::HireStaff() {
  GameManager* gm = GameManager::GM.Get();
  // Hired once: a second press must not take the price again.
  if (!gm || IsstaffHire != 0) return;
  if (gm->Level < kStaffLevel) {
    if (gm->TutorialText) gm->TutorialText->SetTerm(std::string(keys::kTermHireStaffLevel));
    Show(gm->uiPanel.TutorialPanel);
    return;
  }
  if (!wallet::Spend(*gm, kStaffPrice, CashKind::Staff)) return;
  IsstaffHire = 1;
  GetWorld().Settings()->SetInt(keys::kHireStaff, 1);
  Show(StaffObject);
  if (gm->uiButton.StaffButton) gm->uiButton.StaffButton->interactable = false;
}

void MemberShipController::StaffFire() {
  IsstaffHire = 0;
  GetWorld().Settings()->SetInt(keys::kHireStaff, 0);
  Hide(StaffObject);
}

void MemberShipController::CashImageOff() {
  if (GameManager* gm = GameManager::GM.Get()) Hide(gm->CashImage);
}

// ---- The ad count ----------------------------------------------------------------------------

void MemberShipController::CallAd() {
  if (counter < kArrivalsPerAd - 1) {
    ++counter;
    return;
  }
  RequestInterstitial();
  counter = 0;
}

void MemberShipController::RequestInterstitial() {
  // The game manager's loading overlay announces the interstitial and asks for it.
  GameManager::GM->loadadNotification();
}

// ---- Fields ----------------------------------------------------------------------------------

void MemberShipController::Fields(FieldVisitor& v) {
  v.Visit("_Member", _Member);
  v.Visit("MemberShipPanel", MemberShipPanel);
  v.Visit("Membership", Membership);
  v.Rule(rules::NotEmpty());
  v.Visit("button", button);
  v.Rule(rules::NotEmpty());
  v.Visit("Glow", Glow);
  v.Rule(rules::NotEmpty());
  v.Visit("Cash", Cash);
  v.Visit("customer", customer);
  v.Rule(rules::Optional("the customer the panel serves; set by the desk"));
  v.Visit("cash", cash);
  v.Rule(rules::NotEmpty());
  v.Visit("counter", counter);
  v.Visit("ComputerScreen", ComputerScreen);
  v.Visit("isCompActive", isCompActive);
  v.Visit("StaffObject", StaffObject);
  v.Visit("CashSound", CashSound);
  v.Visit("IsstaffHire", IsstaffHire);
  v.Visit("WaitingNotice", WaitingNotice);
  v.Rule(rules::Optional("the notice that customers wait while a panel is open"));
  v.Visit("WaitingText", WaitingText);
  v.Rule(rules::Optional("the waiting notice's text"));
}

}  // namespace ih
