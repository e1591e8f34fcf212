/*
 * Turns script words into numbers and numbers back into text; both parsers accept a word only when
 * it is consumed to its end, and leave the caller's value untouched on failure.
 */
#include "app/script/number_text.h"

#include <charconv>
#include <cmath>

namespace ih {

bool ParseInt(std::string_view text, int& value) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool ParseFloat(std::string_view text, float& value) {
  float parsed = 0.0f;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

std::string FormatFloat(float value) {
  if (value == 0.0f) value = 0.0f;  // -0 reads as 0 to a person
  char buffer[32];
  // This overload picks the shorter of fixed and scientific notation, so 100000 comes out as
  // 1e+05.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace ih
