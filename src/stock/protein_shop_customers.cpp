// Serving the protein customer who waits at the bar: what it asks for, the sale of one unit,
// sending it away, and the ad notice that every 17th press of sell or decline brings.
//
// Index: the waiting customer; CustomerArrived; CustomerButton; TakeItButton; DeclineButton;
// callAds and ImgeOff.
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/amount_popups.h"
#include "core/game_manager.h"
#include "core/gym_report.h"
#include "core/wallet.h"
#include "customers/customer.h"
#include "platform/core/world.h"
#include "platform/render/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/settings/settings_store.h"
#include "stock/protein_shop.h"
#include "stock/stock_keys.h"

namespace ih {

namespace {

constexpr const char* kOutOfStockTerm = "Out Off stack this Product";

// The waiting customer's own component, while it is still in the scene.
Customer* WaitingCustomer(const Ref<Object>& waiting) {
  Object* object = waiting.Get();
  if (!object || object->IsDestroyed()) return nullptr;
  return object->Get<Customer>();
}

}  // namespace

// ---- CustomerArrived -------------------------------------------------------------------------

void Protenshop::CustomerArrived(Object& customer) {
  ProtenCustomer = &customer;
  // Drawn once, here: opening the customer panel again shows the same wish.
  const std::size_t wishes = std::min(ProductsImages.size(), PurchasedItem.size());
  productIndex = wishes > 0 ? GetWorld().Random().Range(0, static_cast<int>(wishes)) : 0;
  const std::string picture = static_cast<std::size_t>(productIndex) < ProductsImages.size()
                                  ? ProductsImages[productIndex]
                                  : std::string();
  if (CustomerProductImage) CustomerProductImage->sprite = picture;
  if (CustomerProductPicture) CustomerProductPicture->sprite = picture;
  if (const ProteinItem* wish = Product(productIndex); wish && CustomerProductName)
    CustomerProductName->SetTerm(wish->ItemName);
  // The customer stands still while it waits, so the bubble is put over it once.
  if (Object* bubble = CustomerProduct.Get()) {
    bubble->SetPosition(customer.Position() + glm::vec3(0.0f, CustomerProductHeight, 0.0f));
    bubble->SetActive(true);
  }
}

// ---- CustomerButton --------------------------------------------------------------------------

void Protenshop::CustomerButton() {
  GameManager* gm = Manager();
  if (!gm || !WaitingCustomer(ProtenCustomer)) return;
  Show(CustomerPanel);
  Hide(gm->uiButton.ProtenCustomerButton);
}

// ---- Selling and sending away ----------------------------------------------------------------

void Protenshop::LetCustomerGo() {
  if (GameManager* gm = Manager()) Hide(gm->uiButton.ProtenCustomerButton);
  if (Customer* customer = WaitingCustomer(ProtenCustomer)) customer->ProtenCustomer();
  Hide(CustomerPanel);
  ProtenCustomer.Reset();
  Hide(CustomerProduct);
}

void Protenshop::TakeItButton() {
  GameManager* gm = Manager();
  // With nobody waiting (the panel outlived its customer) there is no one to sell to.
  if (!gm || !WaitingCustomer(ProtenCustomer)) {
    Hide(CustomerPanel);
    return;
  }
  ProteinItem* item = Product(productIndex);
  if (!item || item->Quanity < 1) {
    gm->TutorialText->SetTerm(kOutOfStockTerm);
    Show(gm->uiPanel.TutorialPanel);
    callAds();
    return;
  }
  // The amount rises where the customer stood to buy.
  const glm::vec3 soldAt = WaitingCustomer(ProtenCustomer)->GetObject().Position();
  LetCustomerGo();
  wallet::Earn(*gm, item->SellPrice, CashKind::ProteinSale);
  GymReport::RecordProteinSale();
  AmountPopups::Rise(soldAt, item->SellPrice);
  Show(gm->CashImage);
  item->Quanity -= 1;
  if (static_cast<std::size_t>(productIndex) < QuanityText.size())
    if (Text* text = QuanityText[static_cast<std::size_t>(productIndex)].Get())
      text->SetText(std::to_string(item->Quanity));
  GetWorld().Settings()->SetInt(keys::Quantity(productIndex), item->Quanity);
  // The last unit shown is the one that goes.
  if (static_cast<std::size_t>(item->Quanity) < item->PlaceItemPositions.size())
    Hide(item->PlaceItemPositions[static_cast<std::size_t>(item->Quanity)]);
  Invoke("ImgeOff", kCashPictureTime, [this] { ImgeOff(); });
  if (Sound) Sound->Play();
  callAds();
}

void Protenshop::DeclineButton() {
  if (!WaitingCustomer(ProtenCustomer)) {
    Hide(CustomerPanel);
    return;
  }
  LetCustomerGo();
  callAds();
}

// ---- callAds and ImgeOff ---------------------------------------------------------------------

void Protenshop::callAds() {
  if (counter < kPressesPerAd) {
    ++counter;
    return;
  }
  if (GameManager* gm = Manager()) gm->loadadNotification();
  counter = 0;
}

void Protenshop::ImgeOff() {
  if (GameManager* gm = Manager()) Hide(gm->CashImage);
}

}  // namespace ih
