#include "platform/ui/input_field.h"

#include "platform/core/world.h"
#include "platform/i18n/localization.h"

namespace ih {

namespace {
// Length of the UTF-8 sequence that starts with this byte, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

char32_t Decode(std::string_view sequence) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(sequence[i]));
  };
  switch (sequence.size()) {
    case 1:
      return byte(0);
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
  }
}

// Characters that show nothing of their own but change how the rest is shown: controls, line
// and paragraph breaks, marks that reverse or isolate the writing direction, joiners and
// zero-width spaces. In a name they only hide or scramble it.
bool Unseen(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || c == 0x061C || c == 0x180E ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
         c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}
}  // namespace

std::string SanitizeTyped(std::string_view typed, int limit) {
  std::string kept;
  int count = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    const int length = SequenceLength(lead);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= typed.size();
    for (int k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(typed[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
    if (!valid) {
      ++i;
      continue;
    }
    if (!Unseen(Decode(typed.substr(i, static_cast<std::size_t>(length))))) {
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
