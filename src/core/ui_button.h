#pragma once
// The context buttons that appear next to what the player can use. Most are shown and hidden;
// JymButton, AdvertiseButton and StaffButton stay visible and switch their interactable flag.

#include <cstddef>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace ih {

struct UIButton {
  Ref<Object> Computerbtn;
  Ref<Object> PickUpBtn;
  Ref<Object> DropBtn;
  Ref<Object> BuyBtn;
  Ref<Object> WindowBtn;
  Ref<Object> TrushBtn;
  Ref<Object> TrushBinBtn;
  Ref<Object> DustbinDeactiveBtn;
  Ref<Button> JymButton;
  Ref<Button> AdvertiseButton;
  Ref<Object> BoardBannerApplyBtn;
  Ref<Object> PaintButton;
  Ref<Object> sprayBtn;
  Ref<Object> sprayBottleBtn;
  Ref<Object> RepairButton;
  Ref<Button> StaffButton;
  Ref<Object> ObjectPlaceButton;
  Ref<Object> ProtenCustomerButton;

  void Fields(FieldVisitor& v) {
    v.Visit("Computerbtn", Computerbtn);
    v.Visit("PickUpBtn", PickUpBtn);
    v.Visit("DropBtn", DropBtn);
    v.Visit("BuyBtn", BuyBtn);
    v.Visit("WindowBtn", WindowBtn);
    v.Visit("TrushBtn", TrushBtn);
    v.Visit("TrushBinBtn", TrushBinBtn);
    v.Visit("DustbinDeactiveBtn", DustbinDeactiveBtn);
    v.Visit("JymButton", JymButton);
    v.Visit("AdvertiseButton", AdvertiseButton);
    v.Visit("BoardBannerApplyBtn", BoardBannerApplyBtn);
    v.Visit("PaintButton", PaintButton);
    v.Visit("sprayBtn", sprayBtn);
    v.Visit("sprayBottleBtn", sprayBottleBtn);
    v.Visit("RepairButton", RepairButton);
    v.Visit("StaffButton", StaffButton);
    v.Visit("ObjectPlaceButton", ObjectPlaceButton);
    v.Visit("ProtenCustomerButton", ProtenCustomerButton);
  }
};

// Showing and hiding through handles. The loader sees that required references are set; an
// empty handle here is an optional part the scene does not have yet, which is skipped.
inline void Show(const Ref<Object>& object) {
  if (object) object->SetActive(true);
}
inline void Hide(const Ref<Object>& object) {
  if (object) object->SetActive(false);
}
inline void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A page of a list the scene fills. An index the scene does not have is a wiring fault, not a
// reason to crash: it names no page.
inline const Ref<Object>* PageAt(const std::vector<Ref<Object>>& pages, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return nullptr;
  return &pages[static_cast<std::size_t>(index)];
}

}  // namespace ih
