#include "platform/settings/pending_writes.h"

namespace ih {

void PendingWrites::Written(std::string_view key) {
  // The common case is a key already owed this frame (cash, points): found without a copy.
  if (owed_.find(key) != owed_.end()) return;
  owed_.emplace(key);
  keys_.emplace_back(key);
}

void PendingWrites::Erased() {
  keys_.clear();
  owed_.clear();
  eraseOwed_ = true;
}

void PendingWrites::Clear() {
  keys_.clear();
  owed_.clear();
  eraseOwed_ = false;
}

}  // namespace ih
