#pragma once
// What an ads call reports. A network that fails is an everyday outcome (no fill, no connection, an
// expired ad), not a broken program, and game rules never throw, so a failure comes back as a value
// that the caller checks, the way it checks any other answer.

#include <string>

namespace ih {

struct AdResult {
  bool ok = true;
  std::string message;  // why the call failed; empty when it succeeded

  static AdResult Ok() { return {}; }
  static AdResult Error(std::string why) { return {false, std::move(why)}; }
};

}  // namespace ih
