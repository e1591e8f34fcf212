/*
 * Copies the text once from left to right and puts values in as it goes; an inserted value is not
 * scanned again, so a "{0}" inside it stays.
 */
#include "platform/i18n/placeholders.h"

#include <cctype>

namespace ih {

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
    // Allows one or two digits: from 0, "{12}" closes at 3 and passes, while "{123}" closes at 4
    // and stays text.
    if (close != std::string_view::npos && close > at + 1 && close - at <= 3) {
      const std::string_view digits = text.substr(at + 1, close - at - 1);
      bool numeric = true;
      std::size_t index = 0;
      for (char c : digits) {
        numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      if (numeric && index < values.size()) {
        filled += values[index];
        at = close + 1;
        continue;
      }
    }
    filled += text[at++];
  }
  return filled;
}

}  // namespace ih
