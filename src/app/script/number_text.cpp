#include "app/script/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

namespace ih {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips a run of digits from `at`; says how many there were.
std::size_t Digits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// -12, 0.5, .5, 3., 1e-3: what a script may write for a number, and nothing else (no '+', no
// spaces, no hexadecimal, no words), checked before the stream reads it.
bool IsDecimal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t mantissa = Digits(text, at);
  if (at < text.size() && text[at] == '.') mantissa += Digits(text, ++at);
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (Digits(text, at) == 0) return false;
  }
  return at == text.size();
}

// The value with `significant` digits, as "d.ddde+XX", read and written in the classic locale.
std::string Scientific(float value, int significant) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::scientific << std::setprecision(significant - 1) << value;
  return out.str();
}

bool ReadFloat(const std::string& text, float& value) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  return !in.fail();
}

// The value written without an exponent, from the digits of "d.ddde+XX": 1.5e+02 is 150,
// 1.5e-02 is 0.015. A whole number is written whole, every digit exact: 2.4082347e+08 is
// 240823472, the float itself, not 240823470.
std::string Fixed(float value, const std::string& scientific) {
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(0) << std::fabs(value);
    fixed = out.str();
  } else {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  return negative ? "-" + fixed : fixed;
}

}  // namespace

bool ParseInt(std::string_view text, int& value) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool ParseFloat(std::string_view text, float& value) {
  float parsed = 0.0f;
  if (!IsDecimal(text) || !ReadFloat(std::string(text), parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// The fewest significant digits that read back as the same float, written without an exponent
// unless the exponent makes it shorter (a tie keeps the plain form).
std::string FormatFloat(float value) {
  if (value == 0.0f) return "0";  // -0 reads as 0 to a person
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  std::string scientific;
  for (int significant = 1; significant <= 9; ++significant) {
    scientific = Scientific(value, significant);
    float back = 0.0f;
    if (ReadFloat(scientific, back) && back == value) break;
  }
  const std::string fixed = Fixed(value, scientific);
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace ih
