#include "platform/ui/button.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"

namespace ih {

std::string Button::ShownLabel() const {
  if (label.empty()) return label;
  Localization* localization = GetWorld().GetLocalization();
  return localization ? localization->Text(label) : label;
}

bool Button::Click() {
  if (!CanClick()) return false;
  // A listener may hide this button or load a scene; run over a copy so none is skipped.
  const std::vector<ClickAction> listeners = listeners_;
  for (const ClickAction& action : listeners) action();
  return true;
}

}  // namespace ih
