#pragma once
// A disk that a script can make refuse the game's writes, so the refused-write notice and what
// the game does meanwhile can be played and pictured without filling a real disk. It stands in
// front of the session's store and keeps that store's contract: while it refuses, every value
// stays readable in memory, LastError() says what failed, and the writes owed are paid, in
// order, at the first write after it takes writes again. Only scripted runs put one in.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/settings/memory_settings_store.h"
#include "platform/settings/settings_store.h"

namespace ih {

class SimulatedDisk final : public SettingsStore {
 public:
  explicit SimulatedDisk(std::unique_ptr<SettingsStore> store);

  // From now on the disk refuses writes, or takes them again.
  void Refuse(bool refuse) { refusing_ = refuse; }
  bool Refusing() const { return refusing_; }
  // Writes refused while the script had the disk refuse them, not yet paid.
  bool Owes() const { return eraseOwed_ || !owed_.empty(); }

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;

  // The frame's batch is the store's: what reaches it inside one, paid debts included, commits
  // with the rest of the frame.
  void BeginBatch() override { store_->BeginBatch(); }
  void EndBatch() override { store_->EndBatch(); }

  const std::string& LastError() const override;
  std::string Unsaved() const override;

 private:
  // The store the value is read from: the owed copy, or the one behind.
  const SettingsStore& Holder(std::string_view key) const;
  void Written(std::string_view key);
  void PayWhatIsOwed();

  std::unique_ptr<SettingsStore> store_;
  MemorySettingsStore owedValues_;
  std::set<std::string, std::less<>> owed_;
  bool eraseOwed_ = false;
  bool refusing_ = false;
  std::string error_;
};

}  // namespace ih
