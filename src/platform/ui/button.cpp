/*
 * Decides whether a click counts and which words a button shows. Click relies on CanClick, which
 * adds the interactable flag to TakesInput. Both texts are looked up through the world's
 * Localization, and the raw term stands in when there is none.
 */
#include "platform/ui/button.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/placeholders.h"
#include "platform/ui/ui_layer.h"

namespace ih {

bool Button::TakesInput() const {
  return IsActiveAndEnabled() && GetWorld().Ui().TakesInput(GetObject());
}

bool Button::CanClick() const {
  return interactable && TakesInput();
}

std::string Button::LockedReason() const {
  if (interactable || lockedTerm.empty()) return {};
  Localization* localization = GetWorld().GetLocalization();
  return localization ? localization->Text(lockedTerm) : lockedTerm;
}

std::string Button::ShownLabel() const {
  if (label.empty()) return label;
  Localization* localization = GetWorld().GetLocalization();
  const std::string words = localization ? localization->Text(label) : label;
  // Values go in after translation, so each language's text can put "{0}" where its word order
  // needs it.
  return labelValues.empty() ? words : FillPlaceholders(words, labelValues);
}

bool Button::Click() {
  if (!CanClick()) return false;
  // A listener may hide this button or load a scene; run over a copy so none is skipped.
  const std::vector<ClickAction> listeners = listeners_;
  for (const ClickAction& action : listeners) action();
  // Also true when no listener is registered.
  return true;
}

}  // namespace ih
