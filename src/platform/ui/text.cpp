/*
 * Works out a translated widget's words at every call rather than storing them, with directly set
 * text winning over the term.
 */
#include "platform/ui/text.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/placeholders.h"

namespace ih {

void LocalizedText::SetTerm(std::string value) {
  term = std::move(value);
  // Shown returns text first, so leftover text would hide the new term.
  text.clear();
}

std::string LocalizedText::Shown() const {
  if (!text.empty() || term.empty()) return text;
  Localization* localization = GetObject().GetWorld().GetLocalization();
  const std::string words = localization ? localization->Text(term) : term;
  return values.empty() ? words : FillPlaceholders(words, values);
}

}  // namespace ih
