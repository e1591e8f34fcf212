// Index: PaintBtn() (painting the wall last stood at); the per-frame fill and its two ends;
// ComputerScreenOn; ApplyAdvertiseImage.
#include "core/core_keys.h"
#include "core/game_manager.h"
#include "core/ui_button.h"
#include "decoration/advertise_banner.h"
#include "decoration/decoration_keys.h"
#include "decoration/paint_inventory.h"
#include "decoration/wallcolor_change.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/button.h"
#include "stock/shop_system.h"

namespace ih {

namespace {
// The floor camera stays on the new floor this long after it is laid.
constexpr float kFloorViewSeconds = 1.0f;
// The wall's button, as it reads before and after a paint is bought.
constexpr const char* kPaintLabel = "Paint";
constexpr const char* kPaintFirstLabel = "Buy paint at the computer";
}  // namespace

// ---- Painting a wall -------------------------------------------------------------------------

void PaintInventery::PaintBtn() {
  if (GetWorld().Settings()->GetInt(keys::IspurchasedPaint, 0) != 1) {
    Show(Warring);
    return;
  }
  Fill().Start(GM->slider);
}

void PaintInventery::LabelPaintButton(Object* button) const {
  Button* paint = button ? button->Get<Button>() : nullptr;
  if (!paint) return;
  const SettingsStore* store = GetWorld().Settings();
  const bool owned = store && store->GetInt(keys::IspurchasedPaint, 0) == 1;
  paint->label = owned ? kPaintLabel : kPaintFirstLabel;
}

// ---- The fill --------------------------------------------------------------------------------

void PaintInventery::OnFrame() {
  if (!Isslider) return;
  if (isGrounded) {
    GroundTexture();
  } else {
    ChangePaint();
  }
}

// One step of a running fill; false once it is full, on the frame after it got there.
bool PaintInventery::AdvanceFill() {
  return Fill().Advance(GM->slider, Speed, GetWorld().GetTime().SmoothDeltaTime());
}

void PaintInventery::EndFill() {
  Fill().Stop(GM->slider);
  // A wall's fill took nothing; the floor's gives the stick back now and the player once the
  // new floor has been seen.
  floorHold_.GiveBack(*GM, hold::kJoyStick);
}

void PaintInventery::ChangePaint() {
  if (AdvanceFill()) return;
  EndFill();
  // The wall painted is the one last stood at, even if the player has walked away since.
  if (!WallObject) return;
  if (auto* wall = WallObject->Get<WallcolorChange>()) wall->changMaterial(paintIndex);
}

void PaintInventery::GroundTexture() {
  if (AdvanceFill()) return;
  EndFill();
  isGrounded = false;
  ShowFloor(GroundIndex);
  Show(GM->uiPanel.BuySuccessfull);
  Invoke("ComputerScreenOn", kFloorViewSeconds, [this] { ComputerScreenOn(); });
}

void PaintInventery::ComputerScreenOn() {
  Show(GM->uiPanel.ComputerOnScreen);
  floorHold_.GiveBack(*GM, hold::kPlayer);
  Hide(GM->uiButton.Computerbtn);
  Hide(Camera);
}

// ---- The in-gym advertising boards -----------------------------------------------------------

void PaintInventery::ApplyAdvertiseImage() {
  if (!AdvertiseBoard) return;
  auto* board = AdvertiseBoard->Get<AdvertiseBanner>();
  if (!board) return;
  if (!Pay(kAdvertPrice)) return;
  board->ApplyImage();
  ShopSystem* store = GM->InventeryStore.Get();
  if (!store) return;
  // Customers arrive at this period from the next start on; however many boards are bought it
  // stays at or above the store's floor, so what is saved is what the store will use.
  store->CustomerSpwnTimer = ShopSystem::SaneCustomerInterval(store->CustomerSpwnTimer - kAdvertIntervalCut);
  GetWorld().Settings()->SetFloat(keys::CustomerSpwnTimer, store->CustomerSpwnTimer);
}

}  // namespace ih
