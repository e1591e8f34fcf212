/*
 * Finds a key's type by reading it with two different defaults, as int first and then as float,
 * and takes whatever is left as text. The other function turns such a value into words for
 * messages.
 */
#include "app/script/stored_value.h"

#include <cmath>

#include "app/script/number_text.h"

namespace ih {

std::optional<SettingValue> ReadStoredValue(const SettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  const int i = store.GetInt(key, 0);
  if (store.GetInt(key, 1) == i) return SettingValue(i);
  const float f = store.GetFloat(key, 0.0f);
  const float g = store.GetFloat(key, 1.0f);
  // NaN never equals itself, so without the second test a stored NaN would fall through and be
  // read as text.
  if (g == f || (std::isnan(f) && std::isnan(g))) return SettingValue(f);
  return SettingValue(store.GetString(key, ""));
}

std::string DescribeValue(const SettingValue& value) {
  switch (TypeOf(value)) {
    case SettingType::Int:
      return "int " + std::to_string(std::get<int>(value));
    case SettingType::Float:
      return "float " + FormatFloat(std::get<float>(value));
    case SettingType::Text:
      return "text \"" + std::get<std::string>(value) + "\"";
  }
  return {};
}

}  // namespace ih
