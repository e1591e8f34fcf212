#pragma once
// What a life will find in the data directory, checked on a copy of the store's files so that
// the directory itself stays exactly as the kill left it: SQLite's integrity check, whether the
// game's store opens it with every row readable, the state's digest and the invariants.

#include <filesystem>
#include <string>
#include <vector>

#include "kill_campaign/state_digest.h"

namespace ih::campaign {

struct StoreCheck {
  std::string problem;  // empty when the store is sound and opens
  StateDigest digest;
  std::vector<std::string> brokenInvariants;
};

// scratch is emptied and used for the copy.
StoreCheck CheckStore(const std::filesystem::path& dataDir, const std::filesystem::path& scratch);

}  // namespace ih::campaign
