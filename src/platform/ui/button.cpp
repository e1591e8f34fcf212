#include "platform/ui/button.h"

namespace ih {

bool Button::Click() {
  if (!CanClick()) return false;
  // A listener may hide this button or load a scene; run over a copy so none is skipped.
  const std::vector<ClickAction> listeners = listeners_;
  for (const ClickAction& action : listeners) action();
  return true;
}

}  // namespace ih
