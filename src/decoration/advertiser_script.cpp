// Index: the start step (restoring rentals); the rental (advertiseSave, the fill); fields.
#include "decoration/advertiser_script.h"

#include "core/game_manager.h"
#include "core/ui_button.h"
#include "core/wallet.h"
#include "decoration/decoration_keys.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {
// On the rent button while the billboard in view is rented already.
constexpr const char* kRentedTerm = "Billboard already rented";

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
  // The rent button says what a rental costs, from the one place that decides it.
  AdvertiseBtn->labelValues = {std::to_string(Price)};
  Lock.assign(Cameras.size(), 0);
  for (int i = 0; i < Count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    Lock[at] = GetWorld().Settings()->GetInt(keys::Banner(i), 0);
    if (Lock[at] == 1 && at < BannerSprites.size()) ShowBanner(BannerSprites[at], sprite);
  }
}

// ---- The rental ------------------------------------------------------------------------------

void AdvertiserScript::advertiseSave() {
  // The button is off while the view flies; a rent is only ever for a billboard in full view.
  if (flight_.running) return;
  // A rented billboard is rented for good: a second rent would buy nothing.
  if (IsRented(counter)) return;
  GameManager& gm = *GameManager::GM;
  if (!wallet::Spend(gm, Price, CashKind::Billboard)) return;
  // The rent goes to the billboard in view when it is paid, and is saved at once: stepping on
  // during the fill, or leaving the scene before it ends, never loses what was paid for.
  index = counter;
  GetWorld().Settings()->SetInt(keys::Banner(index), 1);
  Fill().Start(gm.slider);
  AdvertiseBtn->interactable = false;
}

void AdvertiserScript::OnFrame() {
  if (flight_.running) StepFlight();
  if (Isslider) PlaceBanner();
}

void AdvertiserScript::PlaceBanner() {
  GameManager& gm = *GameManager::GM;
  if (Fill().Advance(gm.slider, Speed, GetWorld().GetTime().SmoothDeltaTime())) return;
  Fill().Stop(gm.slider);
  const auto rented = static_cast<std::size_t>(index);
  // Rented since this rent was paid (by another way than this button, which refuses a rented
  // billboard): the second rent bought nothing, so it goes back.
  if (rented < Lock.size() && Lock[rented] == 1) {
    wallet::Earn(gm, Price, CashKind::Billboard);
    GetWorld().GetLog().Line("billboard " + std::to_string(index) + " was rented already; the rent of " +
                             std::to_string(Price) + " is given back");
  }
  if (rented < Lock.size()) Lock[rented] = 1;
  EnableRent();
  if (rented < BannerSprites.size()) ShowBanner(BannerSprites[rented], sprite);
}

// The rent of a billboard is saved when it is paid, before its fill ends.
bool AdvertiserScript::IsRented(int billboard) const {
  if (billboard < 0 || billboard >= Count()) return false;
  const auto at = static_cast<std::size_t>(billboard);
  return (at < Lock.size() && Lock[at] == 1) ||
         GetWorld().Settings()->GetInt(keys::Banner(billboard), 0) == 1;
}

void AdvertiserScript::EnableRent() {
  const bool rented = IsRented(counter);
  AdvertiseBtn->interactable = !Isslider && !flight_.running && !rented;
  AdvertiseBtn->lockedTerm = rented ? kRentedTerm : "";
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
  v.Visit("FlightCamera", FlightCamera);
  v.Rule(rules::Optional("the glide between billboards; without it the view cuts"));
  v.Visit("flightSeconds", flightSeconds);
  v.Rule(rules::Above(0.0f));
  v.Visit("counter", counter);
  v.Visit("pre", pre);
  v.Visit("index", index);
  v.Visit("Isslider", Isslider);
  v.Visit("targetValue", targetValue);
}

}  // namespace ih
