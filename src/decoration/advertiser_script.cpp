// Index: the start step (restoring rentals); the view (OpenView, UpBtn, DownBtn, BackBtn); the
// rental (advertiseSave, the fill); fields.
#include "decoration/advertiser_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/ui_button.h"
#include "decoration/decoration_keys.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {
// The computer menu's billboard page, which the view closes again.
constexpr int kBillboardPage = 2;

void ShowBanner(const Ref<SpriteRenderer>& face, const std::string& banner) {
  if (!face) return;
  face->sprite = banner;
  face->GetObject().SetActive(true);
}
}  // namespace

// ---- Start step ------------------------------------------------------------------------------

void AdvertiserScript::OnStart() {
  if (BannerSprites.size() != Cameras.size())
    GetWorld().GetLog().Line("AdvertiserScript: " + std::to_string(Cameras.size()) + " cameras but " +
                             std::to_string(BannerSprites.size()) + " billboard faces");
  Lock.assign(Cameras.size(), 0);
  for (int i = 0; i < Count(); ++i) {
    Lock[static_cast<std::size_t>(i)] = GetWorld().Settings()->GetInt(keys::Banner(i), 0);
    if (Lock[static_cast<std::size_t>(i)] == 1 && static_cast<std::size_t>(i) < BannerSprites.size())
      ShowBanner(BannerSprites[static_cast<std::size_t>(i)], sprite);
  }
}

// ---- The view --------------------------------------------------------------------------------

void AdvertiserScript::OpenView() {
  for (const Ref<Object>& camera : Cameras) Hide(camera);
  counter = 0;
  pre = 0;
  UpButtton->interactable = true;
  DownButton->interactable = true;
  Show(Cameras[0]);
}

void AdvertiserScript::ShowCamera(int billboard) {
  Hide(Cameras[static_cast<std::size_t>(pre)]);
  pre = billboard;
  Show(Cameras[static_cast<std::size_t>(billboard)]);
}

void AdvertiserScript::UpBtn() {
  ++counter;
  if (counter < Count()) {
    ShowCamera(counter);
    return;
  }
  counter = Count() - 1;
  UpButtton->interactable = false;
  DownButton->interactable = true;
}

void AdvertiserScript::DownBtn() {
  --counter;
  if (counter < 0) {
    counter = 0;
    UpButtton->interactable = true;
    DownButton->interactable = false;
    return;
  }
  ShowCamera(counter);
}

void AdvertiserScript::BackBtn() {
  GameManager& gm = *GameManager::GM;
  Show(gm.FPSPlayer);
  Show(gm.uiPanel.ComputerOnScreen);
  Show(gm.JoyStick);
  if (const Ref<Object>* page = PageAt(gm.uiPanel.ComputerMenuPanels, kBillboardPage)) Hide(*page);
  for (const Ref<Object>& camera : Cameras) Hide(camera);
}

// ---- The rental ------------------------------------------------------------------------------

void AdvertiserScript::advertiseSave() {
  GameManager& gm = *GameManager::GM;
  if (gm.YourCash < Price) {
    Show(gm.uiPanel.NotCashPanel);
    return;
  }
  gm.YourCash -= Price;
  gm.CashUpdate(gm.YourCash);
  // The rent goes to the billboard in view when it is paid, and is saved at once: stepping on
  // during the fill, or leaving the scene before it ends, never loses what was paid for.
  index = counter;
  GetWorld().Settings()->SetInt(keys::Banner(index), 1);
  targetValue = 0.0f;
  Isslider = true;
  Show(&gm.slider->GetObject());
  AdvertiseBtn->interactable = false;
}

void AdvertiserScript::OnFrame() {
  if (Isslider) PlaceBanner();
}

void AdvertiserScript::PlaceBanner() {
  GameManager& gm = *GameManager::GM;
  if (targetValue < 1.0f) {
    targetValue += Speed * GetWorld().GetTime().SmoothDeltaTime();
    gm.slider->SetFill(targetValue);
    return;
  }
  AdvertiseBtn->interactable = true;
  Hide(&gm.slider->GetObject());
  Isslider = false;
  Lock[static_cast<std::size_t>(index)] = 1;
  if (static_cast<std::size_t>(index) < BannerSprites.size())
    ShowBanner(BannerSprites[static_cast<std::size_t>(index)], sprite);
}

// ---- Fields ----------------------------------------------------------------------------------

void AdvertiserScript::Fields(FieldVisitor& v) {
  v.Visit("Cameras", Cameras);
  v.Rule(rules::NotEmpty());
  v.Visit("BannerSprites", BannerSprites);
  v.Rule(rules::NotEmpty());
  v.Visit("Lock", Lock);
  v.Visit("Price", Price);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("sprite", sprite);
  v.Names(AssetKind::Sprite);
  v.Visit("UpButtton", UpButtton);
  v.Visit("DownButton", DownButton);
  v.Visit("AdvertiseBtn", AdvertiseBtn);
  v.Visit("Speed", Speed);
  v.Rule(rules::Above(0.0f));
  v.Visit("counter", counter);
  v.Visit("pre", pre);
  v.Visit("index", index);
  v.Visit("Isslider", Isslider);
  v.Visit("targetValue", targetValue);
}

}  // namespace ih
