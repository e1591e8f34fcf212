#pragma once
// A short fingerprint of a whole saved state: every key with its type and value, in key order.
// The kill campaign logs the fingerprint of the state each frame commits, and compares the
// store it finds after a kill with those, so "exactly the state at the end of a frame" is one
// comparison.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/setting_value.h"

namespace ih::campaign {

struct StateDigest {
  std::uint64_t hash = 0;
  std::size_t keys = 0;

  bool operator==(const StateDigest&) const = default;
  // "<16 hex digits>/<keys>", as it stands in the log.
  std::string Text() const;
  static std::optional<StateDigest> Parse(std::string_view text);
};

StateDigest DigestOf(const SettingMap& values);

}  // namespace ih::campaign
