#include "decoration/decoration_interactions.h"

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "decoration/paint_inventory.h"

namespace ih {

namespace {

void StayAtBillboard(const Reach& at) {
  Show(at.gm.uiButton.BoardBannerApplyBtn);
  if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard = &at.object;
}

void LeaveBillboard(const Reach& at) {
  Hide(at.gm.uiButton.BoardBannerApplyBtn);
  if (auto* paint = PaintInventery::paintInventery.Get()) paint->AdvertiseBoard.Reset();
}

void StayAtWall(const Reach& at) {
  if (at.gm.IsPickup) return;
  at.sensor.Outline(at.object, true);
  Show(at.gm.uiButton.PaintButton);
  // Never cleared on leaving: a fill under way paints the wall last stood at, even once the
  // player has walked away from it.
  if (auto* paint = PaintInventery::paintInventery.Get()) {
    paint->WallObject = &at.object;
    paint->LabelPaintButton(at.gm.uiButton.PaintButton.Get());
  }
}

void LeaveWall(const Reach& at) {
  Hide(at.gm.uiButton.PaintButton);
  at.sensor.Outline(at.object, false);
}

}  // namespace

Interactions DecorationInteractions() {
  static const Interaction kOffers[] = {
      {tags::Trigger, names::AdvertiseBoard, nullptr, &StayAtBillboard, &LeaveBillboard},
      {tags::Wall, {}, nullptr, &StayAtWall, &LeaveWall},
  };
  return kOffers;
}

}  // namespace ih
