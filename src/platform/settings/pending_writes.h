#pragma once
// What the file store has not yet committed to its file: the writes of the batch still open, and
// any that the disk refused before. At most one erase of every key, which comes first, then each
// key written since, once, in the order of its first write. The value committed for a key is the
// one it holds at the commit, so a key written many times in a frame is saved once.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/settings/setting_value.h"

namespace ih {

class PendingWrites {
 public:
  void Written(std::string_view key);
  // An erase wipes whatever was written before it, so those keys are no longer owed.
  void Erased();
  void Clear();

  bool Empty() const { return !eraseOwed_ && keys_.empty(); }
  bool EraseOwed() const { return eraseOwed_; }
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  bool eraseOwed_ = false;
  std::vector<std::string> keys_;
  std::unordered_set<std::string, SettingKeyHash, std::equal_to<>> owed_;
};

}  // namespace ih
