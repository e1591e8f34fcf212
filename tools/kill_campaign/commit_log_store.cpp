/*
 * Passes writes on to the file store and, when the outermost batch closes with a write in it,
 * checks the new state and logs its digest before the commit goes ahead. Single writes take the
 * same path through Logged, so EndBatch alone decides when a record is due.
 */
#include "kill_campaign/commit_log_store.h"

#include "kill_campaign/campaign_invariants.h"

namespace ih::campaign {

// Reading *file beside std::move(file) works because the target takes an rvalue reference: the
// pointer is still full until the base is initialised.
CommitLogStore::CommitLogStore(std::unique_ptr<SqliteSettingsStore> file, const CommitLogWriter& log,
                               int life, std::function<void(const std::string&)> failed)
    : CommitLogStore(*file, std::move(file), log, life, std::move(failed)) {}

// The base owns the store; file_ keeps its real type, for its values.
CommitLogStore::CommitLogStore(const SqliteSettingsStore& fileView,
                               std::unique_ptr<SqliteSettingsStore>&& file, const CommitLogWriter& log,
                               int life, std::function<void(const std::string&)> failed)
    : ForwardingSettingsStore(std::move(file)),
      file_(fileView),
      log_(log),
      life_(life),
      failed_(std::move(failed)),
      earned_(EarningsOf(*this)) {}

template <typename Write>
void CommitLogStore::Logged(Write write) {
  // Inside a frame's batch this only takes the depth from 1 to 2 and back, so nothing is logged
  // until the frame's own EndBatch.
  BeginBatch();
  write();
  changed_ = true;
  EndBatch();
}

void CommitLogStore::SetInt(std::string_view key, int value) {
  Logged([&] { ForwardingSettingsStore::SetInt(key, value); });
}

void CommitLogStore::SetFloat(std::string_view key, float value) {
  Logged([&] { ForwardingSettingsStore::SetFloat(key, value); });
}

void CommitLogStore::SetString(std::string_view key, std::string_view value) {
  Logged([&] { ForwardingSettingsStore::SetString(key, value); });
}

void CommitLogStore::DeleteAll() {
  // Set before Logged, whose EndBatch may already run BeforeCommit and read it.
  erased_ = true;
  Logged([&] { ForwardingSettingsStore::DeleteAll(); });
}

void CommitLogStore::BeginBatch() {
  ++depth_;
  ForwardingSettingsStore::BeginBatch();
}

void CommitLogStore::EndBatch() {
  // Record first, commit second: a kill between the two leaves the store one frame behind the log,
  // which the campaign accepts, instead of holding a state never logged.
  if (--depth_ == 0 && changed_) BeforeCommit();
  ForwardingSettingsStore::EndBatch();
  if (depth_ == 0 && !LastError().empty()) failed_("the store refused a commit: " + LastError());
}

void CommitLogStore::BeforeCommit() {
  changed_ = false;
  const long long frame = frame_ ? frame_() : 0;
  for (const std::string& broken : BrokenInvariants(*this))
    failed_("frame " + std::to_string(frame) + ": " + broken);
  // A new game's cash is its own start, not an earning.
  const Earnings now = EarningsOf(*this);
  if (earned_ && !erased_)
    if (std::string broken = BrokenEarning(*earned_, now); !broken.empty())
      failed_("frame " + std::to_string(frame) + ": " + broken);
  earned_ = now;
  erased_ = false;
  const LogRecord record{'C', life_, frame, DigestOf(file_.Values().All()), {}};
  if (!log_.Write(record)) failed_("cannot write the campaign log");
}

}  // namespace ih::campaign
