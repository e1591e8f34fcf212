#pragma once
// Reads a settings-store key together with the type it was written with, through the store's
// own interface: a read of another type gives its default, so a key answers two different
// defaults with the same value exactly when it holds that type.

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/setting_value.h"
#include "platform/settings/settings_store.h"

namespace ih {

// The stored value, or nothing when the key is absent.
std::optional<SettingValue> ReadStoredValue(const SettingsStore& store, std::string_view key);

// "int 5", "float 20", "text \"Iron Hall\"": how a stored value reads in the runner's messages.
std::string DescribeValue(const SettingValue& value);

}  // namespace ih
