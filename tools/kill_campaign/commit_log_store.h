#pragma once
// The store as the game in a campaign life sees it: the real file store, which logs the state
// that each frame is about to commit, just before the commit, so that the log always holds the
// state of the last frame that may have reached the file. Every committed state is also checked
// against the invariants, and what each commit did to the cash against the way the game earns
// it; a broken one ends the life with an "E" record.

#include <functional>
#include <memory>
#include <optional>

#include "kill_campaign/campaign_invariants.h"

#include "kill_campaign/commit_log.h"
#include "platform/settings/forwarding_settings_store.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih::campaign {

class CommitLogStore final : public ForwardingSettingsStore {
 public:
  // failed is called with a message when the life cannot go on; it does not return.
  CommitLogStore(std::unique_ptr<SqliteSettingsStore> file, const CommitLogWriter& log, int life,
                 std::function<void(const std::string&)> failed);

  // The frame number that commit records carry.
  void SetFrameSource(std::function<long long()> frame) { frame_ = std::move(frame); }

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;
  void BeginBatch() override;
  void EndBatch() override;

 private:
  CommitLogStore(const SqliteSettingsStore& fileView, std::unique_ptr<SqliteSettingsStore>&& file,
                 const CommitLogWriter& log, int life, std::function<void(const std::string&)> failed);
  // A write outside any batch commits at once, so it is logged as a batch of its own.
  template <typename Write>
  void Logged(Write write);
  void BeforeCommit();

  const SqliteSettingsStore& file_;
  const CommitLogWriter& log_;
  int life_;
  std::function<void(const std::string&)> failed_;
  std::function<long long()> frame_;
  int depth_ = 0;
  bool changed_ = false;
  bool erased_ = false;             // the batch began a new game
  std::optional<Earnings> earned_;  // as of the last commit of this life
};

}  // namespace ih::campaign
