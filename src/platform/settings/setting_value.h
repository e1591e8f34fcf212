#pragma once
// One stored setting: the value together with the type it was written with, so that a read of
// another type can tell that the key holds something else and fall back to its default.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/settings/settings_store.h"

namespace ih {

// The alternatives are in the order of SettingType, so index() names the type.
using SettingValue = std::variant<int, float, std::string>;

inline SettingType TypeOf(const SettingValue& value) {
  return static_cast<SettingType>(value.index());
}

// Lets the maps look keys up by string_view, so a read or an overwrite allocates nothing.
struct SettingKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using SettingMap = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;

}  // namespace ih
