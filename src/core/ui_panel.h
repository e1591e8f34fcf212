/*
 * Holds the panel handles together and passes each to a visitor under a fixed name, with the two
 * page lists required to have content.
 */
#pragma once
// The screen's panels, filled by the scene and held by the game manager.

#include <vector>

#include "platform/core/object.h"

namespace ih {

struct UIPanel {
  Ref<Object> ComputerOnScreen;
  std::vector<Ref<Object>> ComputerMenuPanels;
  std::vector<Ref<Object>> shopPanel;
  Ref<Object> PausedPanel;
  Ref<Object> NotCashPanel;
  Ref<Object> NoMoreSpace;
  Ref<Object> BuySuccessfull;
  Ref<Object> NotificationImage;
  Ref<Object> TutorialPanel;
  Ref<Object> TrushContainerIndication;
  Ref<Object> ProtenshopPanel;

  void Fields(FieldVisitor& v) {
    v.Visit("ComputerOnScreen", ComputerOnScreen);
    v.Visit("ComputerMenuPanels", ComputerMenuPanels);
    // A rule applies to the field visited just before it, so it has to stay directly below that
    // Visit; one line lower it would land on the next field instead.
    v.Rule(rules::NotEmpty());
    v.Visit("shopPanel", shopPanel);
    v.Rule(rules::NotEmpty());
    v.Visit("PausedPanel", PausedPanel);
    v.Visit("NotCashPanel", NotCashPanel);
    v.Visit("NoMoreSpace", NoMoreSpace);
    v.Visit("BuySuccessfull", BuySuccessfull);
    v.Visit("NotificationImage", NotificationImage);
    v.Visit("TutorialPanel", TutorialPanel);
    v.Visit("TrushContainerIndication", TrushContainerIndication);
    v.Visit("ProtenshopPanel", ProtenshopPanel);
  }
};

}  // namespace ih
