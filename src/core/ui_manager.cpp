/*
 * Shows the cash on its labels and switches shop and computer pages by index. CurShopPanel
 * remembers the open shop page between calls, so the next choice knows which one to hide.
 */
#include "core/ui_manager.h"

#include <string>

#include "core/ui_button.h"

namespace ih {

Ref<UIManger> UIManger::_uIManger;

namespace {
void ShowPage(const std::vector<Ref<Object>>& pages, int index, bool shown) {
  if (const Ref<Object>* page = PageAt(pages, index)) SetShown(*page, shown);
}
}  // namespace

void UIManger::OnCreate() {
  // The first instance claims the shared handle; a later one leaves it alone while it is still
  // set.
  if (!_uIManger) _uIManger = this;
  CashUpdate(YourCash);
}

void UIManger::CashUpdate(int Cash) {
  const std::string shown = std::to_string(Cash);
  for (const Ref<Text>& text : CashText) text->SetText(shown);
}

void UIManger::ShopPanelBtn(int index) {
  // Hiding comes before showing, so choosing the page already open leaves it shown. An index
  // outside the list closes the old page and opens none.
  ShowPage(shopPanel, CurShopPanel, false);
  CurShopPanel = index;
  ShowPage(shopPanel, index, true);
}

void UIManger::computerOnBtn() {
  Hide(Computerbtn);
  Show(ComputerOnScreen);
}

void UIManger::ComputerMenuBtn(int index) {
  ShowPage(ComputerMenuPanels, index, true);
}

void UIManger::Fields(FieldVisitor& v) {
  v.Visit("YourCash", YourCash);
  v.Visit("CashText", CashText);
  v.Visit("ComputerOnScreen", ComputerOnScreen);
  v.Visit("ComputerMenuPanels", ComputerMenuPanels);
  v.Visit("shopPanel", shopPanel);
  v.Visit("NotCashPanel", NotCashPanel);
  v.Visit("Computerbtn", Computerbtn);
  v.Visit("PickUpBtn", PickUpBtn);
  v.Visit("CurShopPanel", CurShopPanel);
  v.Rule(rules::AtLeast(0.0f));
  v.Visit("FPSPlayer", FPSPlayer);
  v.Visit("JoyStick", JoyStick);
  v.Visit("slider", slider);
}

}  // namespace ih
