#pragma once
// A smaller twin of the game manager's panel buttons over references of its own. No component
// calls it; only buttons the scene binds to it reach it.

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ih {

class UIManger : public ComponentOf<UIManger> {
 public:
  static constexpr const char* kTypeName = "UIManger";
  static Ref<UIManger> _uIManger;
  int YourCash = 0;
  std::vector<Ref<Text>> CashText;
  Ref<Object> ComputerOnScreen;
  std::vector<Ref<Object>> ComputerMenuPanels;
  std::vector<Ref<Object>> shopPanel;
  Ref<Object> NotCashPanel;
  Ref<Object> Computerbtn;
  Ref<Object> PickUpBtn;
  int CurShopPanel = 0;
  Ref<Object> FPSPlayer;
  Ref<Object> JoyStick;
  Ref<Image> slider;

  void CashUpdate(int Cash);
  void ShopPanelBtn(int index);
  void computerOnBtn();
  void ComputerMenuBtn(int index);
  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
};

}  // namespace ih
