/*
 * Filters typed bytes into the text a field stores. SetText replaces the whole text with what
 * SanitizeTyped keeps, and that walks the input one UTF-8 sequence at a time, sized by
 * SequenceLength from its first byte.
 */
#include "platform/ui/input_field.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"

namespace ih {

namespace {
// Length of the UTF-8 sequence that starts with this byte, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII characters.
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}
}  // namespace

std::string SanitizeTyped(std::string_view typed, int limit) {
  std::string kept;
  int count = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    const int length = SequenceLength(lead);
    // A sequence cut short by the end of the input fails here, before the loop below could read
    // past it.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= typed.size();
    for (int k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(typed[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
    if (!valid) {
      // Skip one byte only, so the bytes C3 41 lose C3 but keep the "A".
      ++i;
      continue;
    }
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
    if (!control) {
      if (limit > 0 && count >= limit) break;
      kept.append(typed.substr(i, static_cast<std::size_t>(length)));
      ++count;
    }
    i += static_cast<std::size_t>(length);
  }
  return kept;
}

void InputField::SetText(std::string_view typed) {
  text = SanitizeTyped(typed, characterLimit);
}

std::string InputField::ShownPlaceholder() const {
  if (placeholder.empty()) return placeholder;
  Localization* localization = GetWorld().GetLocalization();
  return localization ? localization->Text(placeholder) : placeholder;
}

}  // namespace ih
