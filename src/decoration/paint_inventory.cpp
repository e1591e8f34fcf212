// Index: creation and start steps (with the prices the page shows); restoring frames and floor;
// the paint, floor and frame purchases; fields.
#include "decoration/paint_inventory.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/ui_button.h"
#include "core/wallet.h"
#include "decoration/decoration_keys.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/settings/settings_store.h"

namespace ih {

Ref<PaintInventery> PaintInventery::paintInventery;

namespace {
constexpr const char* kGoPaintTerm = "Now go near walls for paint";
}  // namespace

// ---- Creation and start steps ----------------------------------------------------------------

void PaintInventery::OnCreate() {
  if (!paintInventery) paintInventery = this;
}

void PaintInventery::OnStart() {
  GM = GameManager::GM;
  ShowPrices();
  frameUpdate();
  GtextureUpdate();
  paintIndex = StoredIndex(keys::PaintIndex, static_cast<int>(colorMaterial.size()), keys::PaintIndex);
}

// A saved index is read from a file outside the game's hands; one that names nothing in the
// catalogue is brought inside it and said so, never used as it stands.
int PaintInventery::StoredIndex(std::string_view key, int size, std::string_view what) {
  const int stored = GetWorld().Settings()->GetInt(key, 0);
  const int kept = std::clamp(stored, 0, std::max(size - 1, 0));
  if (kept != stored)
    GetWorld().GetLog().Line(std::string(what) + " " + std::to_string(stored) +
                             " in the store is outside 0 to " + std::to_string(size - 1) + "; " +
                             std::to_string(kept) + " is used");
  return kept;
}

int PaintInventery::ColourInRange(int index, std::string_view what) {
  const int size = static_cast<int>(colorMaterial.size());
  if (index >= 0 && index < size) return index;
  GetWorld().GetLog().Line(std::string(what) + " " + std::to_string(index) +
                           " in the store is outside 0 to " + std::to_string(size - 1) + "; 0 is used");
  return 0;
}

void PaintInventery::ShowPrices() {
  if (paintPriceLabel) paintPriceLabel->values = {std::to_string(kPaintPrice)};
  if (floorPriceLabel) floorPriceLabel->values = {std::to_string(Groundprice)};
  for (std::size_t i = 0; i < framePriceTexts.size() && i < _frame.size(); ++i)
    if (framePriceTexts[i]) framePriceTexts[i]->SetText(std::to_string(_frame[i].price));
}

// ---- Restoring -------------------------------------------------------------------------------

void PaintInventery::frameUpdate() {
  const int slots = static_cast<int>(SpriteReneder.size());
  const int stored = GetWorld().Settings()->GetInt(keys::FrameCounter, 0);
  frameCounter = std::clamp(stored, 0, slots);
  if (frameCounter != stored)
    GetWorld().GetLog().Line("frameCounter " + std::to_string(stored) + " in the store is outside 0 to " +
                             std::to_string(slots) + "; " + std::to_string(frameCounter) + " is used");
  const int pictures = static_cast<int>(_frame.size());
  for (int slot = 0; slot < frameCounter; ++slot) {
    const int picture = StoredIndex(keys::FrameIndex(slot), pictures, keys::FrameIndex(slot));
    SpriteRenderer& hung = *SpriteReneder[static_cast<std::size_t>(slot)];
    hung.sprite = _frame[static_cast<std::size_t>(picture)].frameObject;
    hung.GetObject().SetActive(true);
  }
}

void PaintInventery::GtextureUpdate() {
  if (GetWorld().Settings()->GetInt(keys::Gcounter, 0) <= 0) return;
  GroundIndex = StoredIndex(keys::Gtexture, static_cast<int>(Groundtextue.size()), keys::Gtexture);
  ShowFloor(GroundIndex);
}

void PaintInventery::ShowFloor(int index) {
  GetWorld().Materials().Get(GroundMaterial)->mainTexture = Groundtextue[static_cast<std::size_t>(index)];
}

// ---- Purchases -------------------------------------------------------------------------------

// Takes the price, or shows that the cash does not reach it and takes nothing.
bool PaintInventery::Pay(int price) {
  return wallet::Spend(*GM, price, CashKind::Decoration);
}

void PaintInventery::PaintBtn(int index) {
  if (index < 0 || index >= static_cast<int>(colorMaterial.size())) return;  // a wiring fault
  if (!Pay(kPaintPrice)) return;
  paintIndex = index;
  SettingsStore& store = *GetWorld().Settings();
  store.SetInt(keys::IspurchasedPaint, 1);
  store.SetInt(keys::PaintIndex, index);
  Show(GM->uiPanel.BuySuccessfull);
  Show(GM->uiPanel.NotificationImage);
  GM->Notificationtext->SetTerm(kGoPaintTerm);
}

void PaintInventery::Groundtexture(int index) {
  if (index < 0 || index >= static_cast<int>(Groundtextue.size())) return;  // a wiring fault
  if (!Pay(Groundprice)) return;
  isGrounded = true;
  GetWorld().GetLog().Line("working......");
  GroundIndex = index;
  Fill().Start(GM->slider);
  // The floor is saved as soon as it is paid for: a scene left during the fill comes back with
  // the floor bought, so no cash goes for nothing. The fill only shows it being laid.
  SettingsStore& store = *GetWorld().Settings();
  store.SetInt(keys::Gtexture, GroundIndex);
  store.SetInt(keys::Gcounter, 1);
  Show(Camera);
  Hide(GM->uiPanel.ComputerOnScreen);
  floorHold_.Take(*GM, hold::kJoyStick | hold::kPlayer);
  GM->Progress(kFloorPoints);
}

void PaintInventery::decrationBTN(int index) {
  if (frameCounter >= static_cast<int>(SpriteReneder.size())) return;
  if (index < 0 || index >= static_cast<int>(_frame.size())) return;  // a wiring fault
  const frame& picture = _frame[static_cast<std::size_t>(index)];
  // Short of cash is said as for every other purchase; "no more space" would send the player
  // looking for a wall that is not full.
  if (!Pay(picture.price)) return;
  SettingsStore& store = *GetWorld().Settings();
  store.SetInt(keys::FrameIndex(frameCounter), index);
  SpriteRenderer& slot = *SpriteReneder[static_cast<std::size_t>(frameCounter)];
  slot.sprite = picture.frameObject;
  slot.GetObject().SetActive(true);
  ++frameCounter;
  store.SetInt(keys::FrameCounter, frameCounter);
  Show(GM->uiPanel.BuySuccessfull);
  GM->Progress(kFramePoints);
}

// ---- Fields ----------------------------------------------------------------------------------

void PaintInventery::Fields(FieldVisitor& v) {
  v.Visit("colorMaterial", colorMaterial);
  v.Names(AssetKind::Material);
  v.Rule(rules::NotEmpty());
  v.Visit("Groundtextue", Groundtextue);
  v.Names(AssetKind::Texture);
  v.Rule(rules::NotEmpty());
  v.Visit("GroundMaterial", GroundMaterial);
  v.Names(AssetKind::Material);
  v.Visit("Groundprice", Groundprice);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("_frame", _frame);
  v.Rule(rules::NotEmpty());
  v.Visit("SpriteReneder", SpriteReneder);
  v.Visit("Speed", Speed);
  v.Rule(rules::Above(0.0f));
  v.Visit("Camera", Camera);
  v.Visit("Warring", Warring);
  v.Visit("AdvertiseSprite", AdvertiseSprite);
  v.Names(AssetKind::Sprite);
  v.Visit("paintPriceLabel", paintPriceLabel);
  v.Rule(rules::Optional("the paint's price on the decoration page"));
  v.Visit("floorPriceLabel", floorPriceLabel);
  v.Rule(rules::Optional("the floor's price on the decoration page"));
  v.Visit("framePriceTexts", framePriceTexts);
  v.Rule(rules::Optional("the frames' prices on the decoration page"));
  v.Visit("GM", GM);
  v.Rule(rules::Optional("taken from the game manager at start"));
  v.Visit("paintIndex", paintIndex);
  v.Visit("WallObject", WallObject);
  v.Rule(rules::Optional("the wall the player last stood at, set during play"));
  v.Visit("GroundIndex", GroundIndex);
  v.Visit("frameCounter", frameCounter);
  v.Visit("Isslider", Isslider);
  v.Visit("isGrounded", isGrounded);
  v.Visit("targetValue", targetValue);
  v.Visit("AdvertiseBoard", AdvertiseBoard);
  v.Rule(rules::Optional("the advertising board the player stands at, set during play"));
}

}  // namespace ih
